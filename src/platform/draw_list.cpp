#include "platform/draw_list.h"

#include <png.h>

#include <atomic>

#include "platform/log.h"

namespace qv {
namespace {

constexpr png_uint_32 kLongestSide = 16384;

}  // namespace

// Straight into the bitmap: a second copy of an atlas would cost 64 MB.
Bitmap DecodePng(std::string_view bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) &&
      image.width <= kLongestSide && image.height <= kLongestSide) {
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height),
                  std::vector<Color>(image.width * image.height)};
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return bitmap;
  }
  png_image_free(&image);
  throw FatalError(fmt::format("One of the game's pictures is damaged ({}).", image.message));
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    throw FatalError(fmt::format("Cannot write the picture {}: {}.", file, image.message));
  }
}

std::uint64_t NewTextureId() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace qv

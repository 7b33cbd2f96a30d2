/*
 * Turns PNG bytes into plain pixels and back through libpng, and hands out the numbers that tell
 * textures apart.
 */
#include "platform/draw_list.h"

#include <png.h>

#include <atomic>

#include "platform/log.h"
#include "platform/png_reader.h"

namespace qv {

Bitmap DecodePng(std::string_view bytes) {
  PngReader reader(bytes);
  Bitmap bitmap{reader.width(), reader.height()};
  // Read fills pixels that are already there, so they must be sized first.
  bitmap.pixels.resize(bitmap.width * bitmap.height);
  reader.Read(bitmap.pixels);
  return bitmap;
}

void SavePng(const Bitmap& bitmap, const std::string& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width),
                  .height = static_cast<png_uint_32>(bitmap.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // A row stride of 0 tells libpng that the rows lie packed from the top, as Bitmap keeps them.
  if (!png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr)) {
    throw FatalError(fmt::format("Cannot write the picture {}: {}.", file, image.message));
  }
}

std::uint64_t NewTextureId() {
  // Counting starts at 1, and the atomic keeps ids distinct across threads.
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace qv

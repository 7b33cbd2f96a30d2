#include "platform/png_reader.h"

#include <csetjmp>

#include "platform/log.h"

namespace qv {
namespace {

constexpr png_uint_32 kLongestSide = 16384;

void Jump(png_struct* png, const char*) { png_longjmp(png, 1); }

void Ignore(png_struct*, const char*) {}

// libpng fails by longjmp, so `step` must own nothing that has a destructor.
void Guarded(png_struct* png, const auto& step) {
  if (setjmp(png_jmpbuf(png))) {
    throw FatalError("One of the game's pictures is damaged. Build or install the game again.");
  }
  step();
}

void Feed(png_struct* png, png_byte* out, size_t count) {
  auto& unread = *static_cast<std::string_view*>(png_get_io_ptr(png));
  if (count > unread.size()) png_error(png, "cut short");
  unread.remove_prefix(unread.copy(reinterpret_cast<char*>(out), count));
}

}  // namespace

PngReader::State::State()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Jump, Ignore)),
      info(png_create_info_struct(png)) {}

PngReader::PngReader(std::string_view bytes) : unread_(bytes) {
  Guarded(state_.png, [this, png = state_.png, info = state_.info] {
    png_set_read_fn(png, &unread_, Feed);
    // The bundle has compared its checksum of every byte, and decoding needs a third of the time
    // without libpng's own.
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_set_user_limits(png, kLongestSide, kLongestSide);
    png_read_info(png, info);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "interlaced");
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
  });
}

void PngReader::Read(std::span<Color> rows) {
  Guarded(state_.png, [&] {
    for (size_t first = 0; first < rows.size(); first += width()) {
      png_read_row(state_.png, reinterpret_cast<png_byte*>(&rows[first]), nullptr);
    }
  });
}

}  // namespace qv

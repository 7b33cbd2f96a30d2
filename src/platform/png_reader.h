// Decodes a PNG a few rows at a time, so that a large picture need never be in memory whole. The
// bytes are those of a bundle, which has checked them already.
#pragma once

#include <png.h>

#include <span>
#include <string_view>

#include "platform/geometry.h"

namespace qv {

// Throws FatalError when the picture is damaged.
class PngReader {
 public:
  explicit PngReader(std::string_view bytes);

  int width() const { return png_get_image_width(state_.png, state_.info); }
  int height() const { return png_get_image_height(state_.png, state_.info); }

  // Fills `rows`, a whole number of them, with the next ones from the top.
  void Read(std::span<Color> rows);

 private:
  struct State {
    State();
    State(const State&) = delete;
    ~State() { png_destroy_read_struct(&png, &info, nullptr); }

    png_struct* png;
    png_info* info;
  };

  std::string_view unread_;
  State state_;
};

}  // namespace qv

// Breaks a text into lines that fit a box, at the largest size that allows it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/font.h"

namespace qv {

struct TextStyle {
  float size = 40;
  // Best fit: the text shrinks down to this size when it must. 0 means two thirds of `size`.
  float minSize = 0;
  // 0.7 sets lines comfortably close.
  float lineSpacing = 0.7f;
  bool wrap = true;
  Vec2 alignment{0.5f, 0.5f};  // an Anchor

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  struct Letter {
    char32_t code;
    Vec2 pen;
  };

  // A box with no width, or no height, sets no limit on that axis.
  void Arrange(const Font& font, std::string_view text, const TextStyle& style, const Rect& box);

  const std::vector<Letter>& letters() const { return letters_; }
  float fontSize() const { return fontSize_; }
  Vec2 extent() const { return extent_; }
  // The pen after the last letter.
  Vec2 end() const { return end_; }
  // Even at the smallest size it is too long for the box, or a word had to be cut.
  bool overflows() const { return overflows_; }

 private:
  struct Line {
    std::size_t first;
    std::size_t last;
    float width;
  };

  // Works in ems. False when a word is longer than a line.
  bool Break(const Font& font, float maxWidth);
  void Place(const Font& font, const TextStyle& style, const Rect& box);

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  float fontSize_ = 0;
  Vec2 extent_{0, 0};
  Vec2 end_{0, 0};
  bool overflows_ = false;
};

}  // namespace qv

/*
 * Tries font sizes from the wanted one downwards until the broken lines fit the box, then places
 * the letters. Break works in ems and leaves each pen's x relative to its line; Place turns these
 * into positions in the box, so it must run once, after the last Break. Lines refer to letters by
 * index, which is why spaces and line breaks stay in the list until everything is placed.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/utf8.h"

namespace qv {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kLinePitch = 1.8f;  // ems at a line spacing of 1
constexpr float kShrinkStep = 0.96f;

}  // namespace

void TextLayout::Arrange(const Font& font, std::string_view text, const TextStyle& style,
                         const Rect& box) {
  letters_.clear();
  while (!text.empty()) letters_.push_back({Utf8::TakeFirst(text)});

  const auto limit = [](float length) { return length > 0 ? length : kUnlimited; };
  const Vec2 room(limit(box.size().x), limit(box.size().y));
  const float smallest = style.minSize > 0 ? style.minSize : style.size * 2 / 3;
  // With size 40 and no minSize this tries 40, 38.4, 36.9 and so on, and ends with exactly two
  // thirds, 26.7.
  for (fontSize_ = style.size;; fontSize_ = std::max(smallest, fontSize_ * kShrinkStep)) {
    const bool wordsWhole = Break(font, style.wrap ? room.x / fontSize_ : kUnlimited);
    // The first line takes 1 em and each further one 1.8 * lineSpacing: three lines at 0.7 take 2
    // * 1.26 + 1 = 3.52 ems.
    const float gaps = static_cast<float>(lines_.size() - 1) * kLinePitch * style.lineSpacing;
    extent_ = Vec2(std::ranges::max(lines_, {}, &Line::width).width, gaps + 1) * fontSize_;
    overflows_ = !wordsWhole || extent_.x > room.x + 0.01f || extent_.y > room.y + 0.01f;
    if (!overflows_ || fontSize_ <= smallest) break;
  }
  Place(font, style, box);
}

bool TextLayout::Break(const Font& font, float maxWidth) {
  lines_.clear();
  bool wordsWhole = true;
  Line line{0, 0, 0};
  Line upToLastGap = line;
  std::size_t i = 0;
  const auto endLine = [&](Line ended, std::size_t next) {
    lines_.push_back(ended);
    i = next;
    upToLastGap = line = {next, next, 0};
  };
  while (i < letters_.size()) {
    const char32_t code = letters_[i].code;
    if (code == '\n') {
      endLine(line, i + 1);
      continue;
    }
    const float pen = line.width + (i > line.first ? font.Kerning(letters_[i - 1].code, code) : 0);
    const float width = pen + font.Advance(code);
    if (code == ' ') upToLastGap = line;
    // The first letter of a line is accepted however wide it is, so each line takes at least one
    // and the loop ends.
    if (width > maxWidth && i > line.first) {
      const bool hasGap = upToLastGap.last > line.first;
      wordsWhole = wordsWhole && hasGap;
      const Line ended = hasGap ? upToLastGap : line;
      // Goes back to the letter after the break, whose pens are then set anew for the next line.
      // The space at the break belongs to neither line.
      endLine(ended, ended.last + (letters_[ended.last].code == ' ' ? 1 : 0));
      continue;
    }
    letters_[i].pen.x = pen;
    line = {line.first, ++i, width};
    // A line may also break after a hyphen, but not after one that opens it, so "-5" at the start
    // of a line stays whole.
    if (code == '-' && i > line.first + 1) upToLastGap = line;
  }
  // Runs even for an empty text, so there is always a line for Arrange to measure.
  lines_.push_back(line);
  return wordsWhole;
}

void TextLayout::Place(const Font& font, const TextStyle& style, const Rect& box) {
  // Capitals sit in the middle of their line's em, which is what looks centred.
  const float top = box.max.y - (box.size().y - extent_.y) * (1 - style.alignment.y);
  // With a cap height of 0.7 the baseline is 0.85 em below the top, leaving 0.15 em above and
  // below the capitals.
  float baseline = top - (1 + font.capHeight()) / 2 * fontSize_;
  for (const Line& line : lines_) {
    const float left = box.min.x + (box.size().x - line.width * fontSize_) * style.alignment.x;
    for (std::size_t i = line.first; i < line.last; ++i) {
      letters_[i].pen = {left + letters_[i].pen.x * fontSize_, baseline};
    }
    end_ = {left + line.width * fontSize_, baseline};
    baseline -= kLinePitch * style.lineSpacing * fontSize_;
  }
  std::erase_if(letters_, [](const Letter& letter) { return letter.code <= ' '; });
}

}  // namespace qv

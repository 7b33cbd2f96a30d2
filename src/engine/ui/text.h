// A text in its object's rectangle, wrapped and shrunk as needed to fit it.
#pragma once

#include <string>

#include "engine/graphic.h"
#include "engine/ui/text_layout.h"

namespace qv {

class Text : public Graphic {
 public:
  explicit Text(std::string_view content = "", float size = 40, Color ink = {0, 0, 0})
      : text(content), style{.size = size} {
    color = ink;
  }

  std::string text;
  TextStyle style;
  // None is the game's own.
  const Font* font = nullptr;

  // Up to date with the text, the style and the rectangle.
  const TextLayout& Layout() { return LayoutIn(object().rect()); }

 private:
  void Paint(Painter& painter, const Placement& at) override;
  const TextLayout& LayoutIn(const Rect& box);

  TextLayout layout_;
  std::string arrangedText_;
  TextStyle arrangedStyle_{.size = 0};
  const Font* arrangedFont_ = nullptr;
  Rect arrangedBox_;
};

}  // namespace qv

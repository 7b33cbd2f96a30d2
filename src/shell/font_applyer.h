// The game's fonts, and the rules by which a text takes its words, its size and its margins from
// where it sits in a scene.
#pragma once

#include <array>
#include <string>

#include "engine/component.h"

namespace qv {

class Font;

// Kept for the whole run. The game has one typeface, which fills both entries.
class FontController : public SingletonComponent<FontController> {
 public:
  std::array<const Font*, 2> gameFont{};

  // Entry 1, as every text has.
  const Font* getFont() const { return getFont(1); }
  const Font* getFont(int index) const { return gameFont.at(index); }

 private:
  void Awake() override;
};

// Keeps its object's Text showing the text of a key in the current language, in the size of its
// place: a dialogue's speaker plate, a dialog's button, a world's label and so on.
class FontApplyer : public Component {
 public:
  explicit FontApplyer(std::string_view key) : textKey(key) {}

  std::string textKey;

  void SetKey(std::string_view key);
  void UpdateFont();

  // One edge of the rectangle, as an inset from the edge of its anchors.
  static void SetLeft(Object& rect, float left);
  static void SetRight(Object& rect, float right);
  static void SetTop(Object& rect, float top);
  static void SetBottom(Object& rect, float bottom);

 private:
  void OnEnable() override;

  bool raised_ = false;  // a world's label, once
};

}  // namespace qv

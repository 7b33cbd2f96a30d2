// The "sprites" bundle and what is made from it: sprites by name, the parts and clips of drawings,
// and the font. docs/assets.md tells how they are named. Asking for what is not there logs a
// "Missing ..." error, which the tests treat as a failure.
#pragma once

#include <deque>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>

#include "engine/clip.h"
#include "platform/bundle.h"
#include "platform/draw_list.h"
#include "platform/font.h"
#include "platform/singleton.h"

namespace qv {

// Lengths are the drawing's units, from the middle of its frame.
struct Sprite {
  std::string name;
  const Texture* texture = nullptr;
  Rect uv;  // of the ink: min is its top left corner
  Vec2 size;
  Rect ink;
  Vec2 pivot;
  Vec2 borderMin;  // left and bottom slice
  Vec2 borderMax;  // right and top slice
  std::string parent;
  const Sprite* accent = nullptr;

  // The name without its path.
  std::string_view id() const { return std::string_view(name).substr(name.rfind('/') + 1); }
};

class Assets : public Singleton<Assets> {
 public:
  explicit Assets(const std::string& bundleFile);

  const Bundle& bundle() const { return bundle_; }
  const Font& font() const { return font_; }

  // Null, and no error, when there is none.
  const Sprite* FindSprite(std::string_view name) const;
  // The sprites of one file, in its order, without their accents.
  std::span<const Sprite* const> Parts(std::string_view drawing) const;
  // Empty for a drawing that has none.
  std::span<const Clip> Clips(std::string_view drawing);

 private:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  void ReadIndex(const nlohmann::ordered_json& index);

  Bundle bundle_;
  Font font_;
  std::deque<Texture> textures_;
  ByName<Sprite> sprites_;
  ByName<std::vector<const Sprite*>> drawings_;
  ByName<std::vector<Clip>> clips_;
};

// The sprite lives as long as the game. Null when it is missing.
const Sprite* LoadSprite(std::string_view name);

}  // namespace qv

// Cuts an SVG file into its sprites, or renders it as a picture, by the rules of docs/assets.md.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qv::bake {

// The transparent border of a part's image, which lies outside its `ink` and keeps neighbours on
// an atlas page apart. Pictures have none.
inline constexpr int kGutter = 4;

// Lengths are SVG units from the middle of the frame, y up.
struct Sprite {
  std::string id;  // A picture's is its whole name.
  std::string parent;
  std::array<double, 2> frame{};
  std::array<double, 4> ink{};
  std::array<double, 2> pivot{};
  std::array<double, 4> slice{};
  int width = 0, height = 0;  // Of the image, in pixels.
  std::string png;
};

struct Artwork {
  std::string name, atlas;  // Empty unless the file chooses its own.
  std::vector<Sprite> parts;
  std::vector<Sprite> pictures;
};

Artwork Cut(const std::string& svg);

}  // namespace qv::bake

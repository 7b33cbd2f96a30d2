// One frame as plain data: batches of textured quads. The engine fills it and a Display shows it,
// so nothing above this floor ever touches the graphics card.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace qv {

// Rows from the top, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color> pixels;
};

// Both throw FatalError.
Bitmap DecodePng(std::string_view bytes);
void SavePng(const Bitmap& bitmap, const std::string& file);

std::uint64_t NewTextureId();

// A display asks for the pixels when it first draws a texture and again when `revision` changes,
// and lets its copy go once the texture has been out of use for a while.
struct Texture {
  std::function<std::shared_ptr<const Bitmap>()> pixels;
  // In place of `pixels`: decoded straight onto the card, with no bitmap in between.
  std::function<std::string()> png;
  bool mipmaps = true;
  // Never shown larger than on a canvas 1080 wide, so a small screen needs only half of it.
  bool halvable = false;
  int revision = 0;
  std::uint64_t id = NewTextureId();  // unlike an address, never that of an earlier texture
};

// Positions are viewport pixels from the top left corner; texture coordinates run from 0 to 1.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;

  bool operator==(const Vertex&) const = default;
};

struct Batch {
  const Texture* texture = nullptr;  // null for plain colour
  int revision = 0;
  Rect clip;
  int firstQuad = 0;
  int quadCount = 0;

  bool operator==(const Batch&) const = default;
};

struct DrawList {
  Color background;
  std::vector<Vertex> vertices;  // four to a quad, in order around it
  std::vector<Batch> batches;
  // The pictures of what lies under something that covers the whole screen, not drawn but soon
  // to be shown, so that a display may load them ahead.
  std::vector<const Texture*> hidden;

  bool operator==(const DrawList&) const = default;
};

}  // namespace qv

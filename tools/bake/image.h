// Pixels, and what is done to them between the SVG renderer and a texture:
// the hand-drawn wobble, trimming, straight alpha, and PNG.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qv::bake {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

// In pixels, y down.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;

  int right() const { return x + width; }
  int bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  Box Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  Box Union(const Box& other) const;
  Box Intersection(const Box& other) const;
};

struct Image {
  Image(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

  Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }
  Box box() const { return {0, 0, width, height}; }

  int width, height;
  std::vector<Pixel> pixels;
};

// The smallest box around all that is not transparent; empty if nothing is.
Box InkBox(const Image& image);

// What falls outside either image is left out.
void Paste(const Image& from, Image& onto, int x, int y);
Image Crop(const Image& image, const Box& box);

// Displaces premultiplied pixels by a smooth noise that is fixed to the point (`origin_x`,
// `origin_y`) of the image. Whatever shares that point wobbles together.
Image Wobble(const Image& image, double origin_x, double origin_y, double pixels_per_unit);

void Multiply(Image& image, Pixel colour);

// Turns premultiplied alpha into straight, and gives the transparent pixels near ink its colour,
// since filtering and mipmaps blend them in.
void StraightenAndBleed(Image& image);

std::string EncodePng(const Image& image);
Image DecodePng(std::string_view png);

}  // namespace qv::bake

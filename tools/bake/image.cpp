/*
 * Works on images as flat rows of RGBA pixels, from trimming and pasting to noise, alpha and PNG.
 * Wobble shifts the point that each pixel is read from, by way of LatticeSteps, NoiseRow and
 * Sample, and blends premultiplied colours. StraightenAndBleed divides the alpha out and then lets
 * Bleed spread colour outwards, so it comes after Wobble. The box methods carry the trimming and
 * pasting, where an empty box stands for no ink or no overlap.
 */
#include "image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qv::bake {
namespace {

constexpr double kWobbleSpacing = 45;
constexpr double kWobbleAmplitude = 1.3;
constexpr int kBleedReach = 9;
constexpr int kSubpixels = 256;

// A repeatable value from -1 to 1 for each point of the lattice.
float Lattice(int x, int y, uint32_t seed) {
  // Unsigned arithmetic wraps, so negative cells work too. The top 16 bits of the result, 0 to
  // 65535, become -1 to just under 1.
  uint32_t hash = uint32_t(x) * 0x9e3779b1u ^ uint32_t(y) * 0x85ebca77u ^ seed * 0xc2b2ae3du;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  hash = (hash ^ hash >> 12) * 0x297a2d39u;
  return float(hash >> 16) / 0x8000 - 1;
}

struct LatticeStep {
  int cell;
  float blend;
};

// Where each row or column of pixels falls on the lattice.
std::vector<LatticeStep> LatticeSteps(int count, double origin, double pixels_per_unit) {
  std::vector<LatticeStep> steps;
  for (int i = 0; i < count; ++i) {
    // Pixels are measured at their middle. With an origin of 45 and one pixel per unit, pixel 22
    // lies at -0.5: floor gives cell -1, and t is 0.5.
    const double at = (i + 0.5 - origin) / pixels_per_unit / kWobbleSpacing;
    const double t = at - std::floor(at);
    // The curve is flat at both ends, so the noise has no creases at the lattice points.
    steps.push_back({int(std::floor(at)), float(t * t * (3 - 2 * t))});
  }
  return steps;
}

// Blends down the lattice once per knot and then across once per pixel, which saves hashing four
// corners for each pixel. The columns must not be empty. The knots go one past the last cell,
// because a pixel also reads the knot to its right.
std::vector<float> NoiseRow(const std::vector<LatticeStep>& columns, LatticeStep row,
                            uint32_t seed) {
  const int first = columns.front().cell;
  std::vector<float> knots;
  for (int x = first; x <= columns.back().cell + 1; ++x) {
    knots.push_back(
        std::lerp(Lattice(x, row.cell, seed), Lattice(x, row.cell + 1, seed), row.blend));
  }
  std::vector<float> noise;
  noise.reserve(columns.size());
  for (const auto [cell, blend] : columns) {
    noise.push_back(knots[cell - first] * (1 - blend) + knots[cell - first + 1] * blend);
  }
  return noise;
}

// In subpixels. The edge repeats, so a picture that fills its frame still fills it.
Pixel Sample(const Image& image, int x, int y) {
  // Both count 1/256 of a pixel: an x of 640 is halfway between columns 2 and 3.
  x = std::clamp(x, 0, (image.width - 1) * kSubpixels);
  y = std::clamp(y, 0, (image.height - 1) * kSubpixels);
  const int left = x / kSubpixels, right = std::min(left + 1, image.width - 1);
  const int top = y / kSubpixels, bottom = std::min(top + 1, image.height - 1);
  const Pixel a = image.at(left, top), b = image.at(right, top);
  const Pixel c = image.at(left, bottom), d = image.at(right, bottom);
  if (a == b && a == c && a == d) return a;
  const int u = x % kSubpixels, v = y % kSubpixels;
  const auto blend = [&](uint8_t Pixel::*channel) {
    const int upper = a.*channel * (kSubpixels - u) + b.*channel * u;
    const int lower = c.*channel * (kSubpixels - u) + d.*channel * u;
    constexpr int kWhole = kSubpixels * kSubpixels;
    return uint8_t((upper * (kSubpixels - v) + lower * v + kWhole / 2) / kWhole);
  };
  return {blend(&Pixel::r), blend(&Pixel::g), blend(&Pixel::b), blend(&Pixel::a)};
}

// Two sweeps carry each colour to the transparent pixels that it is nearest to.
void Bleed(Image& image) {
  constexpr int kUnreached = kBleedReach + 1;
  // A faint pixel's colour is mostly rounding error, so it yields to firmer ink close by.
  constexpr int kFaintAlpha = 12, kFaintDistance = 3;
  // Steps to where the colour came from, a diagonal counting as one. Transparent pixels start at
  // 10 and can take colour over up to 9 steps; faint ones start at 3 and yield within 2.
  std::vector<uint8_t> distances(image.pixels.size());
  std::ranges::transform(image.pixels, distances.begin(), [](Pixel pixel) {
    return pixel.a > kFaintAlpha ? 0 : pixel.a ? kFaintDistance : kUnreached;
  });
  // The first sweep looks left and up, the second right and down, so each reads neighbours that it
  // has already passed. Alpha stays as it was.
  for (const int step : {1, -1}) {
    for (int y = step > 0 ? 0 : image.height - 1; y >= 0 && y < image.height; y += step) {
      for (int x = step > 0 ? 0 : image.width - 1; x >= 0 && x < image.width; x += step) {
        uint8_t& distance = distances[y * image.width + x];
        if (distance == 0) continue;
        const auto take = [&](int from_x, int from_y) {
          if (from_x < 0 || from_x >= image.width || from_y < 0 || from_y >= image.height) return;
          const int through = distances[from_y * image.width + from_x] + 1;
          if (through >= distance) return;
          distance = through;
          const Pixel from = image.at(from_x, from_y);
          image.at(x, y) = {from.r, from.g, from.b, image.at(x, y).a};
        };
        take(x - step, y);
        take(x, y - step);
        take(x - 1, y - step);
        take(x + 1, y - step);
      }
    }
  }
}

}  // namespace

Box Box::Union(const Box& other) const {
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

// Boxes that lie apart give a negative width or height, which empty() reports: columns 0 to 10 and
// 15 to 20 give a width of -5.
Box Box::Intersection(const Box& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  return {left, top, std::min(right(), other.right()) - left,
          std::min(bottom(), other.bottom()) - top};
}

Box InkBox(const Image& image) {
  Box ink;
  for (int y = 0; y < image.height; ++y) {
    int left = 0, right = image.width;
    while (left < right && !image.at(left, y).a) ++left;
    while (left < right && !image.at(right - 1, y).a) --right;
    const Box row{left, y, right - left, 1};
    // Empty boxes stay out of the union, since their corners would still stretch it.
    if (!row.empty()) ink = ink.empty() ? row : ink.Union(row);
  }
  return ink;
}

void Paste(const Image& from, Image& onto, int x, int y) {
  const Box shared = onto.box().Intersection({x, y, from.width, from.height});
  if (shared.empty()) return;
  for (int row = shared.y; row < shared.bottom(); ++row) {
    std::copy_n(&from.at(shared.x - x, row - y), shared.width, &onto.at(shared.x, row));
  }
}

// The box may reach past the image; the pixels out there stay transparent.
Image Crop(const Image& image, const Box& box) {
  Image cropped(box.width, box.height);
  Paste(image, cropped, -box.x, -box.y);
  return cropped;
}

Image Wobble(const Image& image, double origin_x, double origin_y, double pixels_per_unit) {
  const auto columns = LatticeSteps(image.width, origin_x, pixels_per_unit);
  const auto rows = LatticeSteps(image.height, origin_y, pixels_per_unit);
  // The largest shift, in subpixels: at 2 pixels per unit it is 665.6, or 2.6 pixels.
  const float reach = kWobbleAmplitude * pixels_per_unit * kSubpixels;
  Image wobbled(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    // Different seeds give the sideways and the downward shifts patterns of their own.
    const auto across = NoiseRow(columns, rows[y], 1), down = NoiseRow(columns, rows[y], 2);
    for (int x = 0; x < image.width; ++x) {
      wobbled.at(x, y) = Sample(image, x * kSubpixels + int(across[x] * reach),
                                y * kSubpixels + int(down[x] * reach));
    }
  }
  return wobbled;
}

void Multiply(Image& image, Pixel colour) {
  const auto times = [](int a, int b) { return uint8_t((a * b + 127) / 255); };
  for (Pixel& p : image.pixels) {
    p = {times(p.r, colour.r), times(p.g, colour.g), times(p.b, colour.b), p.a};
  }
}

void StraightenAndBleed(Image& image) {
  for (Pixel& p : image.pixels) {
    // Zero alpha would divide by zero, and full alpha changes nothing.
    if (p.a == 0 || p.a == 255) continue;
    // A premultiplied 64 at alpha 128 becomes 128. The cap keeps a colour that exceeds its alpha
    // from wrapping around.
    const auto divide = [&](int c) { return uint8_t(std::min((c * 255 + p.a / 2) / p.a, 255)); };
    p = {divide(p.r), divide(p.g), divide(p.b), p.a};
  }
  // Bleed copies colour without its alpha, so it needs straight colours.
  Bleed(image);
}

std::string EncodePng(const Image& image) {
  // The fast flag leaves rows unfiltered, which is the quickest to decode as well.
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = png_uint_32(image.width),
                .height = png_uint_32(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the file; the write sets `size` to the bytes it used, and the rest is cut
  // off below.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return bytes.substr(0, size);
}

Image DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    throw std::runtime_error(png.message);
  }
  // Set between the two calls, this makes libpng convert what the file holds to RGBA.
  png.format = PNG_FORMAT_RGBA;
  Image image(png.width, png.height);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(png.message);
  }
  return image;
}

}  // namespace qv::bake

/*
 * Turns one SVG text into a list of parts or, if data-picture is set, into one or two pictures.
 * Both ways render, wobble while alpha is still premultiplied, then straighten and bleed, and
 * encode to PNG last. A part is also trimmed to its ink and given a pivot, while a picture keeps
 * its whole frame and is tinted by a paper colour. Faults are thrown as exceptions, and those of a
 * part gain its id on the way out.
 */
#include "cutter.h"

#include <algorithm>

#include "svg.h"

namespace qv::bake {
namespace {

constexpr double kOverhang = 64;
// Transparent pixels kept around ink, so that its edge is filtered and not cut.
constexpr int kMargin = 2;
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kLightPaper{240, 240, 215, 255};
constexpr Pixel kDarkPaper{146, 146, 131, 255};

// The node's own data-wobble goes before the root's, and without either the drawing wobbles.
bool Wobbles(const Svg& svg, pugi::xml_node node) {
  return Number(node, "data-wobble", Number(svg.root(), "data-wobble", 1)) != 0;
}

Area CellFrame(pugi::xml_node cell) {
  const Area frame{Number(cell, "x", 0), Number(cell, "y", 0), Number(cell, "width", 0),
                   Number(cell, "height", 0)};
  // ChosenPivot divides by these sizes when the cell has no view box of its own, so they must be
  // above zero.
  if (frame.width <= 0 || frame.height <= 0) {
    throw std::runtime_error("a cell needs a width and a height");
  }
  return frame;
}

// `own` is the frame in the coordinates that the part is drawn in.
std::optional<std::array<double, 2>> ChosenPivot(pugi::xml_node part, const Area& frame,
                                                 const Area& own) {
  const auto point = Numbers<2>(part, "data-pivot");
  if (!point) return std::nullopt;
  // The smaller ratio fits the whole view box into the frame, centred. A 100 by 100 box at (0, 0)
  // in a 200 by 300 frame gives a zoom of 2, so the point (75, 25) becomes (50, 50).
  const double zoom = std::min(frame.width / own.width, frame.height / own.height);
  return std::array{((*point)[0] - own.x - own.width / 2) * zoom,
                    (own.y + own.height / 2 - (*point)[1]) * zoom};
}

void SetImage(Sprite& sprite, const Image& image) {
  sprite.width = image.width;
  sprite.height = image.height;
  sprite.png = EncodePng(image);
}

Sprite CutPart(const Svg& svg, pugi::xml_node part, double scale) {
  const bool is_cell = part.name() == std::string_view("svg");
  const Area frame = is_cell ? CellFrame(part) : svg.view_box();
  const Area own = is_cell ? ViewBox(part).value_or(Area{0, 0, frame.width, frame.height}) : frame;
  Sprite sprite{.id = part.attribute("id").value(),
                .parent = part.attribute("data-parent").value(),
                .frame = {frame.width, frame.height}};

  // Whole pixels of border keep the frame's corner on the pixel grid.
  const int border = PixelsFor(kOverhang, scale) + kMargin;
  const double reach = border / scale;
  Image image = svg.RenderPart(
      part, {frame.x - reach, frame.y - reach, frame.width + 2 * reach, frame.height + 2 * reach},
      scale);
  const double middle_x = border + frame.width * scale / 2;
  const double middle_y = border + frame.height * scale / 2;
  if (Wobbles(svg, part)) image = Wobble(image, middle_x, middle_y, scale);

  Box kept = InkBox(image);
  // A part with no ink still serves as a joint or an anchor.
  if (kept.empty()) kept = {int(middle_x), int(middle_y), 0, 0};
  // A part with no ink grows to 4 by 4 pixels here, and to 12 by 12 with the gutter.
  kept = kept.Grown(kMargin);
  if (const auto slice = Numbers<4>(part, "data-slice")) {
    const auto [left, top, right, bottom] = *slice;
    if (std::ranges::min(*slice) < 0 || left + right > frame.width || top + bottom > frame.height) {
      throw std::runtime_error("data-slice does not fit in the frame");
    }
    sprite.slice = *slice;
    // A sliced part keeps its whole frame, since the slice is measured against the frame and not
    // the ink.
    kept =
        kept.Union({border, border, PixelsFor(frame.width, scale), PixelsFor(frame.height, scale)});
  }
  // Left, bottom, right, top. Image rows run down and sprite lengths run up, so the edge is
  // subtracted from the middle: at scale 2 with middle_y 100, a bottom of 140 gives -20.
  sprite.ink = {(kept.x - middle_x) / scale, (middle_y - kept.bottom()) / scale,
                (kept.right() - middle_x) / scale, (middle_y - kept.y) / scale};
  // A cell without data-pivot keeps (0, 0), the middle of its frame; another part takes the middle
  // of its ink.
  if (const auto pivot = ChosenPivot(part, frame, own)) {
    sprite.pivot = *pivot;
  } else if (!is_cell) {
    sprite.pivot = {(sprite.ink[0] + sprite.ink[2]) / 2, (sprite.ink[1] + sprite.ink[3]) / 2};
  }

  // Cropping comes before the bleed, so that the new gutter gets the colour of the ink beside it.
  image = Crop(image, kept.Grown(kGutter));
  StraightenAndBleed(image);
  SetImage(sprite, image);
  return sprite;
}

std::vector<Sprite> CutParts(const Svg& svg, double scale) {
  std::vector<Sprite> parts;
  const auto is_cut = [&](const std::string& id) {
    return std::ranges::count(parts, id, &Sprite::id) > 0;
  };
  for (const pugi::xml_node node : svg.Parts()) {
    try {
      Sprite part = CutPart(svg, node, scale);
      if (is_cut(part.id)) throw std::runtime_error("two parts have this id");
      // The list holds just the parts cut so far, so a parent must stand before its children and a
      // part cannot be its own parent.
      if (!part.parent.empty() && !is_cut(part.parent)) {
        throw std::runtime_error("its parent " + part.parent + " is not an earlier part");
      }
      parts.push_back(std::move(part));
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string(node.attribute("id").value()) + ": " + error.what());
    }
  }
  if (parts.empty()) throw std::runtime_error("no child of the root has an id");
  return parts;
}

Sprite Picture(const Svg& svg, const std::string& name, const std::string& hidden_class,
               Pixel paper, double scale) {
  const double width = svg.view_box().width, height = svg.view_box().height;
  Image image = svg.RenderWithout(hidden_class, scale);
  if (Wobbles(svg, svg.root())) image = Wobble(image, width * scale / 2, height * scale / 2, scale);
  StraightenAndBleed(image);
  Multiply(image, paper);
  Sprite sprite{.id = name,
                .frame = {width, height},
                .ink = {-width / 2, -height / 2, width / 2, height / 2}};
  SetImage(sprite, image);
  return sprite;
}

}  // namespace

Artwork Cut(const std::string& text) {
  const Svg svg(text);
  const auto option = [&](const char* name) -> std::string {
    return svg.root().attribute(name).value();
  };
  const double scale = Number(svg.root(), "data-scale", 1);
  if (scale <= 0) throw std::runtime_error("data-scale must be above 0");

  Artwork artwork{.name = option("data-name"), .atlas = option("data-atlas")};
  const std::string light = option("data-picture"), dark = option("data-dark");
  if (light.empty()) {
    if (!dark.empty()) throw std::runtime_error("data-dark needs data-picture");
    artwork.parts = CutParts(svg, scale);
  } else if (dark.empty()) {
    // White paper multiplies by 255/255 and leaves the colours as they are.
    artwork.pictures = {Picture(svg, light, "night", kWhite, scale)};
  } else {
    artwork.pictures = {Picture(svg, light, "night", kLightPaper, scale),
                        Picture(svg, dark, "day", kDarkPaper, scale)};
  }
  return artwork;
}

}  // namespace qv::bake

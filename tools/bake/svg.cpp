/*
 * Parses a drawing once and rasterizes chosen pieces of it with librsvg. The constructor checks
 * the text and notes which drawable children something may refer to. RenderPart and RenderWithout
 * then each build a throwaway document from StartCopy, copy in the children they need and pass it
 * to Render, which prints it, draws it with cairo and reorders the channels. The parsed document
 * is not changed after loading, so node handles into it hold for as long as the Svg lives.
 */
#include "svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <set>

#include "packer.h"

namespace qv::bake {
namespace {

// These draw nothing by themselves. RenderPart copies them beside whichever part it draws, and
// Parts leaves them out even if they have an id.
constexpr std::string_view kDefinitions[] = {
    "defs",    "style",    "linearGradient", "radialGradient", "filter",
    "pattern", "clipPath", "mask",           "marker",         "symbol"};

bool IsDefinition(pugi::xml_node node) { return std::ranges::count(kDefinitions, node.name()); }

// Every word that follows a '#': the ids that are referred to, and some harmless colours.
std::set<std::string> Fragments(const std::string& text) {
  std::set<std::string> words;
  for (size_t at = text.find('#'); at != text.npos; at = text.find('#', at + 1)) {
    // `url(#glow)` gives "glow" and `'#f00'` gives "f00". With no closing character the length is
    // huge, and substr stops at the end of the text.
    words.insert(text.substr(at + 1, text.find_first_of("\"') ", at) - at - 1));
  }
  return words;
}

// Reuses an attribute that StartCopy has already copied from the root, since a second one of the
// same name would make the printed XML malformed.
pugi::xml_attribute Attribute(pugi::xml_node node, const char* name) {
  return node.attribute(name) ? node.attribute(name) : node.append_attribute(name);
}

[[noreturn]] void Throw(GError* error) {
  // Takes ownership of the error. The exception copies the message before unwinding frees it.
  const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, g_error_free);
  throw std::runtime_error(error->message);
}

// The drawing is nested in a root of the image's size, since the renderer clips filters and
// translucent groups to its root and spends time on all of it.
Image Render(const pugi::xml_document& document, const Area& area, double scale) {
  const int width = PixelsFor(area.width, scale), height = PixelsFor(area.height, scale);
  if (std::max(width, height) > kLargestTexture) {
    throw std::runtime_error(fmt::format("{} by {} pixels is too large", width, height));
  }
  std::ostringstream stream;
  // The size is worked back from the whole pixels, so that one unit stays exactly `scale` pixels:
  // 10.3 units at scale 2 take 21 pixels, and the box becomes 10.5 wide. With 10.3 the drawing
  // would be fitted to the image at a slightly different scale.
  stream << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}">)", area.x,
                        area.y, width / scale, height / scale);
  document.document_element().print(stream, "", pugi::format_raw);
  stream << "</svg>";
  const std::string_view text = stream.view();

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  if (!handle) Throw(error);

  Image image(width, height);
  // Cairo draws straight into the image's own memory, so the surface has to be finished before the
  // pixels are read, and the image must not be resized until then.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height,
      width * sizeof(Pixel));
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, double(width), double(height)};
  const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  if (!drawn) Throw(error);

  for (Pixel& pixel : image.pixels) {
    // Cairo's format is a native-endian word with alpha in the top byte, so shifting works in any
    // byte order: 0x80402010 becomes red 0x40, green 0x20, blue 0x10, alpha 0x80.
    const auto argb = std::bit_cast<uint32_t>(pixel);
    pixel = {uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
  }
  return image;
}

}  // namespace

Svg::Svg(const std::string& text) {
  const auto parsed =
      document_.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) {
    const auto before = std::string_view(text).substr(0, parsed.offset);
    throw std::runtime_error(
        fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, parsed.description()));
  }
  const auto view_box = ViewBox(root());
  if (!view_box) throw std::runtime_error("the root needs a viewBox");
  view_box_ = *view_box;

  const auto fragments = Fragments(text);
  const auto is_named = [&](pugi::xml_node node) {
    return node.attribute("id") && fragments.contains(node.attribute("id").value());
  };
  for (const pugi::xml_node child : root().children()) {
    if (IsDefinition(child)) continue;
    // find_node looks only below the child, so the child itself is tested separately. A false
    // match, such as an id that equals a colour, costs only an extra unseen copy.
    if (is_named(child) || child.find_node(is_named)) referenced_.push_back(child);
  }
}

std::vector<pugi::xml_node> Svg::Parts() const {
  std::vector<pugi::xml_node> parts;
  for (const pugi::xml_node child : root().children()) {
    if (child.attribute("id") && !IsDefinition(child)) parts.push_back(child);
  }
  return parts;
}

Image Svg::RenderPart(pugi::xml_node part, const Area& area, double scale) const {
  pugi::xml_document document;
  pugi::xml_node copy = StartCopy(document);
  for (const pugi::xml_node child : root().children()) {
    if (IsDefinition(child)) copy.append_copy(child);
  }
  pugi::xml_node unseen = copy.append_child("defs");
  // Elements inside `defs` are not drawn but can still be reached by `use`. The part itself is
  // left out, or its id would occur twice.
  for (const pugi::xml_node other : referenced_) {
    if (other != part) unseen.append_copy(other);
  }
  copy.append_copy(part);
  return Render(document, area, scale);
}

Image Svg::RenderWithout(const std::string& hidden_class, double scale) const {
  pugi::xml_document document;
  pugi::xml_node copy = StartCopy(document);
  for (const pugi::xml_node child : root().children()) copy.append_copy(child);
  // `!important` lets this rule win over ordinary display settings in the drawing's own styles and
  // attributes.
  copy.append_child("style").text() = ("." + hidden_class + "{display:none!important}").c_str();
  return Render(document, view_box_, scale);
}

pugi::xml_node Svg::StartCopy(pugi::xml_document& document) const {
  pugi::xml_node copy = document.append_child("svg");
  for (const pugi::xml_attribute attribute : root().attributes()) copy.append_copy(attribute);
  // Placing the nested root at its own viewBox, at the same size, makes its units coincide with
  // those of the outer root. Visible overflow keeps ink that lies outside the viewBox.
  Attribute(copy, "x") = view_box_.x;
  Attribute(copy, "y") = view_box_.y;
  Attribute(copy, "width") = view_box_.width;
  Attribute(copy, "height") = view_box_.height;
  Attribute(copy, "overflow") = "visible";
  return copy;
}

int PixelsFor(double units, double scale) {
  // Without this, 0.07 * 100, which comes to slightly more than 7 in floating point, would take 8
  // pixels.
  constexpr double kRoundingError = 1e-6;
  return std::ceil(units * scale - kRoundingError);
}

double Number(pugi::xml_node node, const std::string& name, double otherwise) {
  // The fallback is for an absent attribute only; a malformed one throws in Numbers.
  return Numbers<1>(node, name).value_or(std::array{otherwise})[0];
}

std::optional<Area> ViewBox(pugi::xml_node node) {
  const auto numbers = Numbers<4>(node, "viewBox");
  if (!numbers) return std::nullopt;
  const auto [x, y, width, height] = *numbers;
  if (width <= 0 || height <= 0) throw std::runtime_error("viewBox is empty");
  return Area{x, y, width, height};
}

}  // namespace qv::bake

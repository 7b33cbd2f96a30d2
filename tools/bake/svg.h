// An SVG file whose top-level elements can be rendered one at a time, and the attribute readers
// that go with it.
#pragma once

#include <array>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "image.h"

namespace qv::bake {

// In SVG units, y down.
struct Area {
  double x = 0, y = 0, width = 0, height = 0;
};

class Svg {
 public:
  explicit Svg(const std::string& text);

  pugi::xml_node root() const { return document_.document_element(); }
  const Area& view_box() const { return view_box_; }
  // The children of the root that have an id and draw something.
  std::vector<pugi::xml_node> Parts() const;

  // Both give premultiplied pixels, with the corner of `area` at the corner of the image.
  Image RenderPart(pugi::xml_node part, const Area& area, double scale) const;
  Image RenderWithout(const std::string& hidden_class, double scale) const;

 private:
  pugi::xml_node StartCopy(pugi::xml_document& copy) const;

  pugi::xml_document document_;
  Area view_box_;
  std::vector<pugi::xml_node> referenced_;
};

// The whole pixels that it takes to cover a length.
int PixelsFor(double units, double scale);

// Nothing if the attribute is absent; throws if it holds anything but N numbers.
template <size_t N>
std::optional<std::array<double, N>> Numbers(pugi::xml_node node, const std::string& name) {
  const pugi::xml_attribute attribute = node.attribute(name.c_str());
  if (!attribute) return std::nullopt;
  std::string text = attribute.value();
  for (char& c : text) c = c == ',' ? ' ' : c;
  std::istringstream stream(text);
  std::array<double, N> numbers{};
  for (double& number : numbers) stream >> number;
  if (std::string rest; !stream || stream >> rest) {
    throw std::runtime_error(name + " must be " + std::to_string(N) + " number(s)");
  }
  return numbers;
}

double Number(pugi::xml_node node, const std::string& name, double otherwise);
std::optional<Area> ViewBox(pugi::xml_node node);

}  // namespace qv::bake

// The 33 kinds of obstacle as they are drawn: which drawing, which of its parts stand for the
// layers, which take the layer's colour, and what the kind does while it waits.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qv {

// A drawing has parts for so many layers; a taller run looks no different.
inline constexpr int kTopDisplayLevel = 5;

// Lists of parts and clips are names with spaces between them.
struct ViewKind {
  // A pupil that wanders by code, and how far in cells.
  struct Pupil {
    std::string_view part;
    float radius = 0;
  };

  int code;  // the TileCode of the kind
  std::string_view name;
  std::string_view file;
  std::string_view rootPart;
  // What display levels 2, 3, 4 and 5 each add.
  std::array<std::string_view, kTopDisplayLevel - 1> levelParts;
  std::string_view colorParts;
  std::string_view clips;
  std::array<Pupil, 3> pupils;

  std::string drawing() const { return "board/views/" + std::string(file); }
  bool IsColored(std::string_view part) const;
  // The display level that a part stands for, or 0 for a part of the body.
  int LevelOf(std::string_view part) const;
  bool Shows(std::string_view part, int displayLevel) const;
};

std::span<const ViewKind> AllViewKinds();
// By super type; null for a code that has no view.
const ViewKind* FindViewKind(int kind);

}  // namespace qv

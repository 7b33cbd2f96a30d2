/*
 * Builds one SVG string by appending shapes, where later ones cover earlier ones. DrawSheet loads
 * and starts each board, then places a frame with its title, the drawing from DrawBoard and the
 * racks from DrawRacks. Coordinates are in cells throughout, and the outermost element alone turns
 * them into pixels.
 */
#include "workshop/sheet.h"

#include <fmt/core.h>

#include "workshop/arena.h"
#include "workshop/referee.h"

namespace qv::workshop {
namespace {

// One unit is one cell.
constexpr int kBoardsAcross = 8;
// Walls are not drawn, so a walled board of kMaxCols columns fits: centring shifts it left by half
// a cell and leaves half a cell free on either side.
constexpr int kFrameWidth = kMaxCols - 1;
// The extra row makes room for the supply counts, which DrawRacks writes below the bombs.
constexpr int kFrameHeight = kMaxRows + 1;
constexpr int kPixelsPerCell = 25;

// Indexed by Color, so the order matters. A colour added without an ink would find a null pointer
// here.
constexpr std::array<const char*, kColors> kInks{"#8a8878", "#55524a", "#d22a22", "#17a04b",
                                                 "#1a8bd6", "#ee7d12", "#8550b0"};
constexpr const char* kPaper = "#f6f5e1";
constexpr const char* kFloor = "#dddcc2";

std::string Box(double x, double y, double width, double height, double radius, const char* fill,
                double opacity = 1) {
  return fmt::format(
      R"(<rect x="{:.2f}" y="{:.2f}" width="{:.2f}" height="{:.2f}" rx="{}" fill="{}" opacity="{}"/>)",
      x, y, width, height, radius, fill, opacity);
}

// SVG places text by its baseline; the 0.2 lowers it so that the letters look centred on y. The
// text goes in as it stands and must hold no XML markup.
std::string Label(double x, double y, const std::string& text, const char* fill) {
  return fmt::format(R"(<text x="{:.2f}" y="{:.2f}" fill="{}">{}</text>)", x, y + 0.2, fill, text);
}

// Plain obstacles are square and characters round. Dots show the layers of a stack of mixed
// colours.
std::string DrawStack(const Arena& arena, int cell, Stack stack) {
  const Util::Size size = Util::GetObstacleSize(arena.bigKind[cell]);
  // The cell is the obstacle's lower left corner, while a box is drawn from its upper left: two
  // rows high at row 5, it starts at y 4.
  const double x = ColOf(cell), y = RowOf(cell) + 1 - size.sizeX;
  std::string svg = Box(x + 0.07, y + 0.07, size.sizeY - 0.14, size.sizeX - 0.14,
                        stack.Top() == kPlain ? 0.1 : 0.43, kInks[stack.Top()]);
  if (stack.Height() > 1)
    svg += Label(x + size.sizeY / 2., y + size.sizeX / 2., std::to_string(stack.Height()), kPaper);
  // A stack of one colour is fully told by its box and number, so it gets no dots.
  if (stack.Count(stack.Top()) == stack.Height()) return svg;
  svg += Box(x, RowOf(cell) + 0.72, 0.2 * stack.Height() + 0.06, 0.28, 0.1, kPaper);
  // The dots run from At(0) at the left to the top layer at the right.
  for (int layer = 0; layer < stack.Height(); ++layer) {
    svg += Box(x + 0.03 + 0.2 * layer, RowOf(cell) + 0.76, 0.2, 0.2, 0.1, kInks[stack.At(layer)]);
  }
  return svg;
}

std::string DrawBoard(const StartingBoard& start) {
  const auto [arena, stacks] = Pack(start.boardMatrix);
  std::string svg;
  for (int cell = 0; cell < kCells; ++cell) {
    const Terrain terrain = arena.terrain[cell];
    if (terrain == Terrain::Edge || terrain == Terrain::Wall) continue;
    svg += Box(ColOf(cell), RowOf(cell), 0.98, 0.98, 0, kFloor);
    if (terrain == Terrain::Deco)
      svg += Box(ColOf(cell) + 0.33, RowOf(cell) + 0.1, 0.34, 0.8, 0, kInks[kBare]);
  }
  // The marks are tinted over the floor but go below the stacks, which are drawn later.
  for (const Hint& mark : start.hintsForTiles) {
    svg += Box(mark.col, mark.row, 0.98, 0.98, 0, kInks[ColorOfBomb(mark.bombType)], 0.18);
  }
  // Stacks need a pass of their own: a big obstacle reaches over cells to its right, whose floor
  // would otherwise be painted over it.
  for (const int cell : arena.floor) {
    if (!stacks[cell].Empty()) svg += DrawStack(arena, cell, stacks[cell]);
  }
  return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg",
                     (kFrameWidth - arena.cols) / 2., (kMaxRows - arena.rows) / 2., svg);
}

std::string DrawRacks(const std::vector<Bomb>& racks) {
  constexpr std::string_view kInitials = "DGSFA";  // of BombTypeCode::AllModifiers
  std::string svg;
  double x = 0.4;
  for (const Bomb& rack : racks) {
    // An empty rack does not advance x, so the row has no gaps.
    if (rack.supply < 1) continue;
    const auto& modifiers = BombTypeCode::AllModifiers;
    // For a bomb that is no modifier the search ends at the list's size, and the face shows its
    // strength instead of a letter.
    const std::size_t modifier = std::ranges::find(modifiers, rack.bombtype) - modifiers.begin();
    const std::string face = modifier < modifiers.size() ? std::string(1, kInitials[modifier])
                                                         : std::to_string(rack.strength);
    svg += Box(x, kMaxRows - 0.8, 0.7, 0.7, 0.35, kInks[ColorOfBomb(rack.bombtype)]);
    svg += Label(x + 0.35, kMaxRows - 0.45, face, kPaper);
    svg += Label(x + 0.35, kMaxRows + 0.25, std::to_string(rack.supply), kInks[kBare]);
    x += 0.75;
  }
  return svg;
}

}  // namespace

std::string DrawSheet(const std::string& folder, const std::vector<BoardId>& boards,
                      int difficulty) {
  const int count = static_cast<int>(boards.size());
  const int width = kBoardsAcross * kFrameWidth;
  // Rounds up to whole rows: 17 boards at eight across need three.
  const int height = (count + kBoardsAcross - 1) / kBoardsAcross * kFrameHeight;
  std::string svg = Box(0, 0, width, height, 0, kPaper);
  for (int i = 0; i < count; ++i) {
    const Level level = LoadBoard(folder, boards[i]);
    const StartingBoard start = Start(level, boards[i], difficulty);
    std::string title = fmt::format("{}, {} throws", boards[i].Name(), CountThrows(start.hints));
    if (level.hasLimitedTime()) title += fmt::format(", {} s", level.limitedTimeValue);
    // Board 10, counted from 0, lands in column 2 of row 1.
    svg += fmt::format("<g transform=\"translate({} {})\">{}{}{}</g>\n",
                       i % kBoardsAcross * kFrameWidth, i / kBoardsAcross * kFrameHeight,
                       Label(kFrameWidth / 2., 0.5, title, kInks[kPlain]), DrawBoard(start),
                       DrawRacks(start.boardAmmo));
  }
  // The viewBox keeps the units in cells while width and height are in pixels, so kPixelsPerCell
  // rescales the whole sheet without touching any drawing code.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}" )"
      R"(font-family="sans-serif" font-size="0.56" font-weight="bold" text-anchor="middle">{}</svg>)",
      width * kPixelsPerCell, height * kPixelsPerCell, width, height, svg);
}

}  // namespace qv::workshop

// The level file. Each record lists its keys once, and both the reader and the writer follow them.
#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "model/level.h"
#include "platform/document.h"
#include "platform/log.h"

namespace qv {
namespace {

using Document::Expect;
using Document::Json;

// The limits that CheckRecords sets for racks and, for the strength, also for hints.
constexpr int kMaxStrength = 99;
constexpr int kMaxSupply = 9999;

// One cell of the board as the file lists it. Here x is the row and y the column.
struct BoardMatrixCell {
  int x = 0;
  int y = 0;
  CellStack values;
};

// The root of the file. Keys puts the level's fields and the list of cells side by side in one
// JSON object.
struct LevelJson {
  Level level;
  std::vector<BoardMatrixCell> boardMatrixJson;
};

// The field's name becomes the key, so renaming a field changes the file format.
#define QV_KEY(owner, name) visit(#name, owner.name)

void Keys(Bomb& bomb, auto visit) {
  QV_KEY(bomb, supply);
  QV_KEY(bomb, bombtype);
  QV_KEY(bomb, strength);
}

void Keys(SolutionPair& pair, auto visit) {
  QV_KEY(pair, bomb);
  QV_KEY(pair, position);
}

void Keys(Hint& hint, auto visit) {
  QV_KEY(hint, bombType);
  QV_KEY(hint, bombStrength);
  QV_KEY(hint, row);
  QV_KEY(hint, col);
  QV_KEY(hint, positionX);
  QV_KEY(hint, positionY);
  QV_KEY(hint, autoEasy);
  QV_KEY(hint, autoNormal);
  QV_KEY(hint, autoHard);
}

void Keys(AutoObject& change, auto visit) {
  QV_KEY(change, autoObjectBeforeOrAfter);
  QV_KEY(change, autoObjectType);
  QV_KEY(change, autoObjectRow);
  QV_KEY(change, autoObjectCol);
  QV_KEY(change, autoObjectZ);
  QV_KEY(change, autoObjectForEasy);
  QV_KEY(change, autoObjectForNormal);
  QV_KEY(change, autoObjectForHard);
}

void Keys(PanelPosition& position, auto visit) {
  QV_KEY(position, x);
  QV_KEY(position, y);
  QV_KEY(position, z);
}

void Keys(BoardMatrixCell& cell, auto visit) {
  QV_KEY(cell, x);
  QV_KEY(cell, y);
  QV_KEY(cell, values);
}

// A field missing from this list is neither read nor written, as with the level's creator.
void Keys(LevelJson& file, auto visit) {
  QV_KEY(file.level, rows);
  QV_KEY(file.level, cols);
  QV_KEY(file.level, bombs);
  QV_KEY(file.level, solution);
  QV_KEY(file.level, hints);
  QV_KEY(file.level, autoObjects);
  QV_KEY(file.level, leaderboardId);
  QV_KEY(file.level, limitedTimeValue);
  QV_KEY(file.level, positionSolution);
  QV_KEY(file.level, positionCellValues);
  QV_KEY(file.level, positionInputStrings);
  QV_KEY(file, boardMatrixJson);
}

#undef QV_KEY

// Whatever is neither Scalar nor List is taken for a record and needs a Keys overload.
template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;

// A key that is absent leaves its field as it was.
template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (Scalar<T>) {
    Document::Read(json, value);
  } else if constexpr (List<T>) {
    // Each element starts from its defaults: a rack with only "supply": 3 becomes a plain bomb of
    // strength 1 with a supply of 3.
    for (const Json& element : Document::AsArray(json)) FromJson(element, value.emplace_back());
  } else {
    // Only listed keys are looked up, so others in the text are passed over.
    Keys(value, [&](const char* key, auto& field) {
      if (const Json* found = Document::Find(json, key)) FromJson(*found, field);
    });
  }
}

// Takes a non-const reference because Keys, shared with the reader, hands out fields that can be
// written.
template <class T>
Json ToJson(T& value) {
  if constexpr (std::is_same_v<T, float>) {
    // By way of its shortest text, or 0.1 would be written as 0.10000000149011612.
    const std::string text = fmt::format("{}", value);
    double shortest = 0;
    std::from_chars(text.data(), text.data() + text.size(), shortest);
    return shortest;
  } else if constexpr (Scalar<T>) {
    return value;
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    Json object = Json::object();
    Keys(value, [&](const char* key, auto& field) { object[key] = ToJson(field); });
    return object;
  }
}

bool IsWithin(int value, int least, int most) { return value >= least && value <= most; }

BoardMatrix BoardOf(const LevelJson& file) {
  const int rows = file.level.rows;
  const int cols = file.level.cols;
  // Comes before the board is made, so that a wild size in the file allocates nothing.
  Expect(IsWithin(rows, 1, Level::kMaxSize) && IsWithin(cols, 1, Level::kMaxSize),
         "its size is out of range");
  // Each cell starts as an empty stack, which is how the last check finds the cells that the file
  // left out. A 3 by 3 board with 8 different cells listed is refused.
  BoardMatrix board(rows, cols, {});
  for (const BoardMatrixCell& cell : file.boardMatrixJson) {
    Expect(board.Contains(cell.x, cell.y), "a cell is off the board");
    // When a cell is listed twice, the later one wins.
    board(cell.x, cell.y) = cell.values;
  }
  Expect(std::ranges::none_of(board, &CellStack::empty), "a cell is missing or empty");
  return board;
}

// Needs the level's board in place, since hints and automatic objects are checked against its
// size.
void CheckRecords(const Level& level) {
  const BoardMatrix& board = level.GetBoard();
  for (const Bomb& bomb : level.bombs) {
    Expect(IsWithin(bomb.supply, 0, kMaxSupply) && IsWithin(bomb.strength, 0, kMaxStrength),
           "a rack's supply or strength is out of range");
  }
  for (const Hint& hint : level.hints) {
    Expect(board.Contains(hint.row, hint.col), "a hint is off the board");
    Expect(IsWithin(hint.bombStrength, 0, kMaxStrength), "a hint's strength is out of range");
  }
  for (const AutoObject& change : level.autoObjects) {
    Expect(board.Contains(change.autoObjectRow, change.autoObjectCol) && change.autoObjectZ >= 0,
           "an automatic object is off the board");
  }
}

}  // namespace

std::string Level::SaveToString() const {
  LevelJson file{.level = *this};
  // The size comes from the board itself, as the public rows and cols could have been changed
  // apart from it.
  file.level.rows = board_.rows();
  file.level.cols = board_.cols();
  for (int x = 0; x < board_.rows(); ++x) {
    // Row by row: a board of 2 rows and 3 columns gives (0, 0), (0, 1), (0, 2), (1, 0) and so on,
    // six cells in all.
    for (int y = 0; y < board_.cols(); ++y) file.boardMatrixJson.push_back({x, y, board_(x, y)});
  }
  return Document::Write(ToJson(file));
}

// Everything is read and checked in a local record, and this level is assigned only at the end, so
// a fault on the way leaves it whole. Keys that the text lacks get the defaults, not this level's
// earlier values.
bool Level::CreateFromJSON(std::string_view text) {
  try {
    LevelJson file;
    FromJson(Document::Parse(text), file);
    // Must come before CheckRecords, which reads the board.
    file.level.board_ = BoardOf(file);
    CheckRecords(file.level);
    // The parse's records are this level's own: nothing else holds them.
    *this = std::move(file.level);
    return true;
  } catch (const Document::BadDocument& fault) {
    LogError("A level file cannot be read: {}.", fault.what());
    return false;
  }
}

}  // namespace qv

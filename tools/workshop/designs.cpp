/*
 * Reads the design files line by line into drawn puzzles and recipes. The first word of a line
 * tells Reader::Take what to do, and `picture_`, `puzzle_` and `world_` remember what the
 * following lines belong to. The tables of Names turn words into codes or into pointers to the
 * member that a setting fills. Whatever goes wrong further down is thrown, and Read puts the path
 * and line number in front. Finish joins the pictures to their puzzles, so it must run after the
 * last file.
 */
#include "workshop/designs.h"

#include <fmt/core.h>

#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

namespace qv::workshop {
namespace {

using Words = std::vector<std::string>;
// A brace list does not let T be deduced, so a call with a list written in place has to name it.
template <typename T>
using Names = std::initializer_list<std::pair<std::string_view, T>>;

const Names<int> kKinds{{"geometric", TileCode::GeometricShape},
                        {"bulls_eye", TileCode::BullsEye},
                        {"wilson", TileCode::Wilson},
                        {"tooth", TileCode::Tooth},
                        {"astronaut", TileCode::Astronaut},
                        {"snail", TileCode::Snail},
                        {"pipe", TileCode::Pipe},
                        {"clouds", TileCode::Clouds},
                        {"ladder", TileCode::Ladder},
                        {"antenna", TileCode::Antenna},
                        {"vase", TileCode::ThreeEyedVase},
                        {"coconut", TileCode::Coconut},
                        {"tunnel", TileCode::Tunnel},
                        {"cone", TileCode::Cone},
                        {"engine", TileCode::Engine},
                        {"gate", TileCode::Gate},
                        {"cannon", TileCode::Cannon},
                        {"shield", TileCode::Shield},
                        {"gun", TileCode::Gun},
                        {"tube", TileCode::Tube},
                        {"boiler", TileCode::Boiler},
                        {"sphere", TileCode::Sphere},
                        {"station", TileCode::Station},
                        {"big_boss", TileCode::BigBoss}};
const Names<int> kDecos{{"greek", TileCode::DecoGreek},     {"volcano", TileCode::DecoVolcano},
                        {"cove", TileCode::DecoCove},       {"park", TileCode::DecoPark},
                        {"space", TileCode::DecoSpace},     {"snail", TileCode::DecoSnail},
                        {"factory", TileCode::DecoFactory}, {"clouds", TileCode::DecoClouds}};
const Names<int> kModifiers{{"double", BombTypeCode::Double},
                            {"ghost", BombTypeCode::Ghost},
                            {"supply", BombTypeCode::Supply},
                            {"fly", BombTypeCode::Fly},
                            {"angle", BombTypeCode::Angle}};
const Names<Symmetry> kSymmetries{{"none", Symmetry::None},
                                  {"mirror", Symmetry::Mirror},
                                  {"turn", Symmetry::Turn},
                                  {"quarters", Symmetry::Quarters}};
// Settings written as a bare word, without '='; Apply sets the member to true.
const Names<bool Recipe::*> kFlags{{"swapped", &Recipe::swapped},
                                   {"loose", &Recipe::loose},
                                   {"combined", &Recipe::combined},
                                   {"timed", &Recipe::timed}};
// Settings written as name=number.
const Names<int Recipe::*> kNumbers{{"throws", &Recipe::throws},
                                    {"strength", &Recipe::strength},
                                    {"hidden", &Recipe::hidden},
                                    {"seed", &Recipe::seed}};

// Being [[noreturn]], it can end a function that otherwise returns a value, as in Lookup.
[[noreturn]] void Reject(std::string_view what) { throw std::runtime_error(std::string(what)); }

template <typename T>
T Lookup(Names<T> names, std::string_view name) {
  for (const auto& [known, value] : names) {
    if (known == name) return value;
  }
  Reject(fmt::format("unknown word '{}'", name));
}

Words Split(std::string text, char separator = ' ') {
  // With the separator made a space, the stream splits on any run of white space. Empty parts
  // vanish: "a,,b" gives two words, and an empty text none.
  std::ranges::replace(text, separator, ' ');
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

std::vector<int> LookupAll(Names<int> names, const std::string& list) {
  std::vector<int> values;
  for (const std::string& name : Split(list, ',')) values.push_back(Lookup(names, name));
  return values;
}

Color ToColor(char letter) {
  // The search starts at kPlain, so '.' is refused as a colour. 'r' is found at 2, its index in
  // kBombTypes as well.
  const std::size_t index = kColorLetters.find(letter, kPlain);
  if (index == std::string_view::npos) Reject(fmt::format("unknown colour '{}'", letter));
  return static_cast<Color>(index);
}

BoardId ToBoardId(const std::string& name) {
  for (const BoardId id : AllBoards()) {
    if (id.Name() == name) return id;
  }
  Reject("the game has no board " + name);
}

// "r2"
Throw ToBomb(const std::string& word) {
  // A missing or unreadable number makes std::stoi throw, which Read reports with the line.
  return {.color = ToColor(word[0]), .strength = std::stoi(word.substr(1))};
}

// "2", "r2" or "r2+1"
Stack ToStack(const std::string& word) {
  Stack stack;
  for (const std::string& part : Split(word, '+')) {
    // A part that starts with a digit is plain, so "2" is read as "k2". The Throw serves only as a
    // colour and a count.
    const Throw layers = ToBomb(std::isdigit(part[0]) ? kColorLetters[kPlain] + part : part);
    // The first part is the lowest: "r2+1" pushes red, red and then plain, which ends on top.
    for (int i = 0; i < layers.strength; ++i) stack.Push(layers.color);
  }
  return stack;
}

// The rows of an outline or of a drawn board.
struct Picture {
  // Starts with the two rows of the ring, above and below the drawn ones.
  Position position{.arena{.rows = 2}};
  std::map<char, int> anchors;  // of the footprints drawn in capitals

  void AddRow(std::span<const std::string> cells) {
    Arena& arena = position.arena;
    // The first drawn row gets index 1 and leaves `rows` at 3. The 2 added to the width is the
    // ring's left and right columns.
    const int row = arena.rows++ - 1, cols = static_cast<int>(cells.size()) + 2;
    // The first row sets the width that later ones must match.
    if (row > 1 && cols != arena.cols) Reject("the rows differ in length");
    arena.cols = cols;
    // Checked before any cell is written, as a cell index beyond the limits would run past the
    // arrays. Inside the ring there is room for 11 rows of 9.
    if (arena.rows > kMaxRows || cols > kMaxCols) Reject("the board is too large");

    int cell = CellAt(row, 0);
    for (const std::string& word : cells) {
      // `cell` begins on the ring and is stepped first, so the ring keeps its Edge.
      arena.SetTerrain(++cell, word == "#"   ? Terrain::Wall
                               : word == "*" ? Terrain::Deco
                                             : Terrain::Floor);
      if (std::isupper(word[0])) {
        // A letter not met before starts at cell 0, in row 0, so its first cell is taken. Later
        // rows replace it, but later cells of the same row do not, which leaves the leftmost cell
        // of the lowest row: the anchor.
        if (RowOf(anchors[word[0]]) < row) anchors[word[0]] = cell;
      } else if (std::isalnum(word[0])) {
        // Other marks, such as '.', leave the floor bare.
        position.stacks[cell] = ToStack(word);
      }
    }
  }

  int PlaceBig(char letter, int kind) {
    // The letter is tested first, because operator[] would add an unknown one at cell 0.
    if (!anchors.contains(letter) || !position.arena.PlaceBig(anchors[letter], kind)) {
      Reject(fmt::format("footprint {} does not fit its obstacle", letter));
    }
    return anchors[letter];
  }
};

class Reader {
 public:
  void Read(const std::string& path) {
    std::istringstream text(ReadText(path));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
      ++number;
      try {
        // "#" as the first word makes the line a remark. A wall is also "#", but comes after the
        // "|" that opens a row.
        if (const Words words = Split(line); !words.empty() && words[0] != "#") Take(words);
      } catch (const std::exception& error) {
        Reject(fmt::format("{}:{}: {}", path, number, error.what()));
      }
    }
  }

  Designs Finish() {
    for (auto& [id, puzzle] : designs_.drawn) {
      // Copied only now, because the rows and the big obstacles are read after the puzzle has been
      // opened.
      puzzle.start = pictures_[id.Name()].position;
      for (int* left : {&puzzle.easyThrows, &puzzle.normalThrows}) {
        // A count still at 0 was not given, and then stands for the whole solution.
        if (*left == 0) *left = static_cast<int>(puzzle.throws.size());
      }
    }
    return designs_;
  }

 private:
  void Take(const Words& words) {
    const std::string& key = words[0];
    const std::span rest = std::span(words).subspan(1);
    if (key == "outline" || key == "level") {
      Open(key == "level", words.at(1));
    } else if (key == "|" && picture_) {
      picture_->AddRow(rest);
    } else if (key == "world") {
      // Cleared first, so that nothing carries over from the world before.
      world_ = {};
      for (const std::string& setting : rest) Apply(world_, setting);
    } else if (key == "recipe") {
      AddRecipe(words);
    } else if (puzzle_) {
      Describe(*puzzle_, words);
    } else {
      Reject("unexpected " + key);
    }
  }

  void Open(bool isLevel, const std::string& name) {
    // Must come before operator[], which creates the entry.
    if (pictures_.contains(name)) Reject(name + " is drawn twice");
    // A std::map does not move its elements, so the pointer stays good as more pictures are added.
    picture_ = &pictures_[name];
    puzzle_ = isLevel ? &designs_.drawn[ToBoardId(name)] : nullptr;
    if (!puzzle_) return;
    puzzle_->id = ToBoardId(name);
    puzzle_->cast.fill(TileCode::GeometricShape);
  }

  void Describe(Puzzle& puzzle, const Words& words) {
    const std::string &key = words[0], &value = words.at(1);
    if (key == "throw") {
      Throw& shot = puzzle.throws.emplace_back(ToBomb(value));
      // Row and column count the ring, so the first drawn cell is 1 1. "throw r2 3 4 ghost" is a
      // red bomb of strength 2 on cell 3 * 11 + 4 = 37.
      shot.cell = CellAt(std::stoi(words.at(2)), std::stoi(words.at(3)));
      for (const std::string& name : std::span(words).subspan(4))
        shot.modifiers.Set(Lookup(kModifiers, name));
    } else if (key == "big") {
      // The rows must have been read by now, since the footprint is looked for in them.
      const int anchor = picture_->PlaceBig(value[0], Lookup(kKinds, words.at(2)));
      // Lowest layer first: "rrg" has green on top. All of it goes into the anchor's stack.
      for (const char letter : words.at(3)) picture_->position.stacks[anchor].Push(ToColor(letter));
    } else if (key == "spare") {
      puzzle.spares.push_back(ToBomb(value));
    } else if (key == "cast") {
      puzzle.cast.fill(Lookup(kKinds, value));
    } else if (key == "deco") {
      puzzle.deco = Lookup(kDecos, value);
    } else {
      // Any other key must be one of these three numbers; Lookup rejects the rest and gives the
      // member to assign to.
      puzzle.*Lookup<int Puzzle::*>({{"easy", &Puzzle::easyThrows},
                                     {"normal", &Puzzle::normalThrows},
                                     {"seconds", &Puzzle::seconds}},
                                    key) = std::stoi(value);
    }
  }

  void AddRecipe(const Words& words) {
    // A copy of the world's settings, which the recipe's own then override.
    Recipe recipe = world_;
    recipe.id = ToBoardId(words.at(1));
    if (!pictures_.contains(words.at(2))) Reject("there is no outline " + words[2]);
    // Copied, because placing obstacles changes the arena, and other recipes may use the same
    // outline.
    Picture outline = pictures_[words[2]];
    for (const std::string& setting : std::span(words).subspan(3)) {
      // A capital names a footprint of the outline, as in "A=gate"; the other settings are in
      // lower case.
      if (std::isupper(setting[0])) {
        outline.PlaceBig(setting[0], Lookup(kKinds, Split(setting, '=').at(1)));
      } else {
        Apply(recipe, setting);
      }
    }
    // Only the ground is kept; layers drawn in the outline are dropped.
    recipe.arena = outline.position.arena;
    // The annealer picks from the colours and ToPuzzle divides by the size of the cast, so neither
    // may be empty.
    if (recipe.colors.empty() || recipe.cast.empty()) Reject("a recipe needs colors and a cast");
    if (!designs_.recipes.emplace(recipe.id, recipe).second) Reject(words[1] + " has two recipes");
  }

  static void Apply(Recipe& recipe, const std::string& setting) {
    const Words sides = Split(setting, '=');
    // For a bare word, key and value are the same string.
    const std::string &key = sides.at(0), &value = sides.back();
    if (sides.size() == 1) {
      recipe.*Lookup(kFlags, key) = true;
    } else if (key == "colors") {
      // Emptied first, so that a recipe's colours replace those of its world and do not add to
      // them.
      recipe.colors.clear();
      for (const char letter : value) recipe.colors.push_back(ToColor(letter));
    } else if (key == "symmetry") {
      recipe.symmetry = Lookup(kSymmetries, value);
    } else if (key == "cast") {
      recipe.cast = LookupAll(kKinds, value);
    } else if (key == "big") {
      recipe.bigs = LookupAll(kKinds, value);
    } else if (key == "with") {
      recipe.modifiers = LookupAll(kModifiers, value);
    } else if (key == "deco") {
      recipe.deco = Lookup(kDecos, value);
    } else {
      // The last resort, so a misspelt key ends here and is rejected as an unknown word.
      recipe.*Lookup(kNumbers, key) = std::stoi(value);
    }
  }

  Designs designs_;
  std::map<std::string, Picture> pictures_;
  Picture* picture_ = nullptr;  // the one being drawn
  Puzzle* puzzle_ = nullptr;    // the one being described
  Recipe world_;                // what the recipes of the current world start from
};

}  // namespace

Designs ReadDesigns(const std::string& folder) {
  Reader reader;
  // Recipes come last because they look up their outlines by name. One Reader takes all four
  // files, so a recipe can use a picture from any of them, and no name may be drawn twice.
  for (const char* file : {"drawn", "outlines", "arenas", "recipes"}) {
    reader.Read(fmt::format("{}/{}.txt", folder, file));
  }
  return reader.Finish();
}

}  // namespace qv::workshop

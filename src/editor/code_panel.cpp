/*
 * Builds the tabbed panel of codes and racks. The CodePanel constructor makes each page once, the
 * code pages from kTabs and then the rack page, and SetActivePanel shows one and hides the rest.
 * worldButtons and worldPanels grow together, so one index names a tab and its page. The rack rows
 * are filled by ShowRacks from the racks that EditorController has counted, and an edit in a row
 * makes the editor count and show them again.
 */
#include "editor/code_panel.h"

#include <fmt/core.h>

#include <charconv>

#include "editor/code_buttons.h"
#include "editor/editor_controller.h"
#include "editor/level_draft.h"
#include "editor/name_tables.h"

namespace qv {
namespace {

using namespace TileCode;

constexpr Vec2 kPanelSize{1080, 364};
constexpr ui::Box kPage{0, -28, 1036, 264};
constexpr float kTabLine = 133;
constexpr float kGap = 6;
constexpr int kRackColumns = 3;
constexpr int kStrongestBomb = 8;

struct Tab {
  const char* title;
  std::array<int, 12> codes;  // padded with zeros
};
constexpr Tab kTabs[] = {
    {"Basics",
     {Floor, Wall, Book, Box, Barrel, JackInTheBox, Cargo, Crate, Gas, Bucket, Ladder, Antenna}},
    {"Small", {GeometricShape, BullsEye, Wilson, Tooth, Astronaut, Snail, Pipe, Clouds}},
    {"Large", {Cannon, Sphere, Tunnel, Shield, Engine, Station, Tube, Gun}},
    {"Bosses", {ThreeEyedVase, Coconut, Cone, Gate, Boiler, BigBoss}},
    {"Deco",
     {DecoGreek, DecoVolcano, DecoCove, DecoPark, DecoSpace, DecoSnail, DecoFactory, DecoClouds}}};

// The place of item `index` when the page is cut into so many columns and rows.
ui::Box Slot(int index, int columns, int rows) {
  const Vec2 pitch = Vec2(kPage.width, kPage.height) / Vec2(columns, rows);
  // Steps are counted from the middle of the page, and y is negated below so that later rows lie
  // lower. Item 5 of 4 columns and 2 rows is in column 1, row 1: its steps are (-0.5, 0.5), its
  // pitch 259 by 132, and its box is centred on (-129.5, -66) and is 253 by 126.
  const Vec2 steps = Vec2(index % columns, index / columns) - Vec2(columns - 1, rows - 1) / 2.0f;
  return {steps.x * pitch.x, -steps.y * pitch.y, pitch.x - kGap, pitch.y - kGap};
}

}  // namespace

InputBombController::InputBombController(Object& row)
    : inputBombType(editor::Field(row, "Type", {-40, 0, 176, 36}, 12, "type")),
      inputBombRange(editor::Field(row, "Range", {80, 0, 48, 36}, 1, "1-8")),
      inputBombSupply(editor::Field(row, "Supply", {136, 0, 56, 36}, 2, "x")),
      picture_(ui::Picture(row, "Picture", "", {-150, 0, 38, 38})) {
  for (InputField* field : {&inputBombType, &inputBombRange, &inputBombSupply}) {
    field->EditEnded.Bind([this] { EndEdit(); });
  }
}

Bomb InputBombController::getValues() const {
  // Reads the number that the text starts with, so "3x" gives 3. When there is none, or it is too
  // big for an int, from_chars leaves the 0 in place.
  const auto number = [](const InputField& field) {
    int value = 0;
    const std::string& text = field.text();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  return {number(inputBombRange), Const::constToInt(UpperCase(inputBombType.text())).value_or(0),
          number(inputBombSupply)};
}

void InputBombController::setValues(const Bomb& inputBomb) {
  picture_.sprite = ui::BombSprite(inputBomb.bombtype, inputBomb.strength);
  ui::Recolor(picture_, inputBomb.bombtype);
  inputBombType.SetText(Const::intToConst(inputBomb.bombtype));
  inputBombRange.SetText(std::to_string(inputBomb.strength));
  inputBombSupply.SetText(std::to_string(inputBomb.supply));
}

bool InputBombController::hasValidInput() const {
  const Bomb bomb = getValues();
  return bomb.strength >= 1 && bomb.strength <= kStrongestBomb && bomb.supply >= 1 &&
         !ValidatedType(UpperCase(inputBombType.text())).empty();
}

std::string InputBombController::ValidatedType(const std::string& bombType) {
  return Const::constToInt(bombType) ? bombType : "";
}

void InputBombController::EndEdit() {
  inputBombType.SetText(ValidatedType(UpperCase(inputBombType.text())));
  // Nothing typed in the row is stored. This call reads the level again, and ReadLevel ends in
  // ShowRacks, which writes the solution's racks over the rows.
  EditorController::instance->SaveDataToOutputStructures();
}

CodePanel& CodePanel::Create(Object& canvas) {
  auto& panel = editor::Panel::Create(canvas, "CodePanel", kPanelSize, {-540, -596}, {-40, -660});
  return panel.object().Add<CodePanel>(panel);
}

CodePanel::CodePanel(editor::Panel& sheet) : panel(sheet) {
  for (const auto& [title, codes] : kTabs) {
    Object& page = AddTab(title);
    // The first zero ends the list. "Small" stops at 8, while "Basics" has no padding, so the
    // search runs to the end and gives 12.
    const int count = static_cast<int>(std::ranges::find(codes, 0) - codes.begin());
    for (int i = 0; i < count; ++i) {
      // Half the codes go in each of two rows, so a tab needs an even number of them: 7 would make
      // 3 columns and push the last card into a third row.
      Object& card = ui::Group(page, "Card", Slot(i, count / 2, 2));
      if (IsColorable(codes[i])) {
        card.Add<InputStringsButtonColorsController>(card, codes[i]);
      } else {
        card.Add<InputStringsPanelButtonController>(card, codes[i]);
      }
    }
  }
  Object& page = AddTab("Racks");
  for (int i = 0; i < LevelDraft::kMostRacks; ++i) {
    // kMostRacks must be a multiple of kRackColumns, or the whole-number division loses a row and
    // the last racks fall below the page.
    const ui::Box slot = Slot(i, kRackColumns, LevelDraft::kMostRacks / kRackColumns);
    Object& row = ui::Group(page, fmt::format("Rack{}", i), slot);
    inputBombs.push_back(&row.Add<InputBombController>(row));
  }
  noRacks_ = &editor::Caption(page, "NoRacks",
                              "Every move of the solution adds a bomb to its rack.\n"
                              "Bombs: W, R, G, B, O or V and a strength from 1 to 8, as in R3.\n"
                              "Modifiers: BD double, BG ghost, BS supply, BF fly, BA angle.",
                              {0, 0, kPage.width, kPage.height}, 28)
                  .object();
  noRacks_->Get<Text>()->style.lineSpacing = 1.1f;
}

Object& CodePanel::AddTab(std::string_view title) {
  // Taken before the page is added, so it is the place that the page is about to get, and the
  // click can keep it.
  const int index = static_cast<int>(worldPanels.size());
  // One slot more than kTabs has entries, for the racks. Only the slot's x and width are used, as
  // the tabs have a line of their own.
  const ui::Box slot = Slot(index, static_cast<int>(std::size(kTabs)) + 1, 1);
  worldButtons.push_back(&editor::TextKey(panel.object(), fmt::format("Tab{}", title), title,
                                          {slot.x, kTabLine, slot.width, 50},
                                          [this, index] { SetActivePanel(index); }));
  return *worldPanels.emplace_back(&ui::Group(panel.object(), title, kPage));
}

// The constructor picks no tab, so this has to be called before the panel is first seen, as
// EditorController::Open does.
void CodePanel::SetActivePanel(int world) {
  for (int i = 0; i < std::ssize(worldPanels); ++i) {
    worldPanels[i]->SetActive(i == world);
    editor::Retint(*worldButtons[i], i == world ? Tint(ColorCode::Orange) : ui::kSheet);
  }
}

void CodePanel::ShowRacks(const std::vector<Bomb>& racks) {
  noRacks_->SetActive(racks.empty());
  // Goes by the rows and not by the racks, so racks beyond the last row are not listed.
  // EditorController::CheckRacks reports such a level.
  for (std::size_t i = 0; i < inputBombs.size(); ++i) {
    inputBombs[i]->object().SetActive(i < racks.size());
    if (i < racks.size()) inputBombs[i]->setValues(racks[i]);
  }
}

}  // namespace qv

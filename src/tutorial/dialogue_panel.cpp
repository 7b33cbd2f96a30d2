/*
 * Builds the objects that show a dialogue and returns pointers to the parts that its owner changes
 * later. AddDialoguePanel chooses the shape by the number of buttons: a sheet that dims the scene,
 * through BuildSheet, or a bubble, through BuildTip. Both take the speaker and portrait from one
 * row of the layout table and get their places from the constants in canvas units. The speaker's
 * name is set apart from that, by UpdateSpeakerName.
 */
#include "tutorial/dialogue_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animator.h"
#include "engine/graphic.h"
#include "engine/ui/layout_group.h"
#include "model/style_codes.h"
#include "shell/active_board.h"
#include "shell/canvas_order.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/toasts.h"
#include "shell/ui.h"
#include "tutorial/add_ons.h"

namespace qv {
namespace {

constexpr int kNobody = 0;
// The order counts: Dialogue::selectedDialogueID is a row's place in this table plus one, so a row
// put in the middle shifts the numbers after it. A null portrait stands for the mascot, except in
// the first row, for which no portrait is drawn.
constexpr DialogueLayout kLayouts[] = {
    {"Nobody", "Vertical Dialog", kNobody, nullptr, ColorCode::Theme},
    {"Tobrel", "Vertical With Image", Speaker::Mascot, nullptr, ColorCode::Yellow},
    {"Vasen", "Vertical With Vase", Speaker::Vase, "vase", ColorCode::Orange, true},
    {"Yaka Hula", "Vertical With Coconut", Speaker::Coconut, "coconut", ColorCode::Orange, true},
    {"Gelata", "Vertical With Cone", Speaker::Cone, "cone", ColorCode::Orange, true},
    {"Distormatron", "Vertical With Gate", Speaker::Gate, "gate", ColorCode::Orange, true},
    {"Gooey", "Vertical With Cannon", Speaker::Cannon, "cannon", ColorCode::Orange, true},
    {"Boiler", "Vertical With Boiler", Speaker::Boiler, "boiler", ColorCode::Orange, true},
    {"Flafao", "Vertical With Z04_Station", Speaker::Station, "station", ColorCode::Orange, true},
    {"Boss", "Vertical With Everything", Speaker::Boss, "everything", ColorCode::Orange, true},
    {"Bot", "Vertical With Z01_Bot", Speaker::Market, "bot", ColorCode::Turquoise},
    {"Outfitter", "Vertical With Z02_Shop", Speaker::StyleShop, "shop", ColorCode::Turquoise},
    {"TV", "Vertical With Z03_Ads", Speaker::Television, "ads", ColorCode::Turquoise},
    {"System", "Vertical With Z05_Generic", Speaker::System, "generic", ColorCode::Turquoise}};

constexpr float kTextSize = 41;
constexpr float kSmallestTextSize = 30;
constexpr float kPortraitSize = 260;

// The sheet stands on its foot, so that its buttons stay under the finger from one to the next.
constexpr float kSheetFoot = -640;
constexpr float kSheetWidth = 1000;
constexpr float kBandWidth = kSheetWidth - 120;
constexpr float kButtonsHeight = 176;
constexpr float kPicturesHeight = 310;
constexpr float kTallestPicture = 292;
constexpr float kTextHeight = 220;
constexpr float kHeadroom = 84;
constexpr float kDim = 0.35f;

constexpr Vec2 kTipSize{850, 118};
constexpr Vec2 kHighTip{40, 600};
// Between the foot of a map's path and the bottom of the screen, clear of the television button.
constexpr Vec2 kLowTip{-24, -553};
// On a board: clear of the bubble of a held rack and of the television button, with room for the
// mascot's feet under it and his hat over it.
constexpr float kPortraitBelow = 17;
constexpr float kPortraitAbove = 66;
constexpr Vec2 kTipOverRacks{-24, ui::kRackBubbleTop + kPortraitBelow + 16 + kTipSize.y / 2};
// The tip's centre lies 92 above kRackBubbleTop, and its half height and the hat add 59 + 66, so
// this holds while kRackBubbleTop is at most -487. A taller tip costs its whole extra height here,
// not half.
static_assert(kTipOverRacks.y + kTipSize.y / 2 + kPortraitAbove <= kBoardTipTop);

Object& AddPortrait(Object& parent, const DialogueLayout& layout) {
  Object& portrait = parent.AddChild("Portrait");
  // The clip moves this inner object, so the place and scale that callers give the outer one are
  // not overwritten.
  Object& face = portrait.AddChild("Face");
  if (layout.portrait) {
    ui::Picture(face, "Picture", fmt::format("portraits/speakers/{}", layout.portrait),
                {0, 0, kPortraitSize, kPortraitSize});
  } else {
    Mascot::AddPortrait(face, "Mascot").At(0, -10).Scaled(0.84f);
  }
  auto& animator = portrait.Add<Animator>();
  animator.Add(
      Clip("Speak")
          .Key("Face", Property::Y, {{0, -20}, {0.18f, 14}, {0.36f, 0}, {0.52f, 8}, {0.7f, 0}})
          .Key("Face", Property::Rotation, {{0, 0}, {0.2f, 4}, {0.45f, -3}, {0.7f, 0}}));
  animator.defaultState = "Speak";
  // A dialogue can stop the game's time, and the portrait has to go on moving then.
  animator.unscaledTime = true;
  return portrait;
}

Text& AddSpeaker(Object& sheet, const DialogueLayout& layout) {
  const float side = layout.onRight ? 1 : -1;
  Object& speaker = sheet.AddChild("Speaker").Anchored(Anchor::Top);
  Object& plate =
      ui::Picture(speaker, "TextBg", "ui/kit/pill", {side * -70, 0, 540, 96}, layout.tint).object();
  AddPortrait(speaker, layout).At(side * 335, 96).Scaled(1.15f);
  Text& name = ui::Value(plate, "Name", {0, 1, 480, 70}, 44);
  name.style.wrap = false;
  return name;
}

void AddPictures(Object& row, std::span<const DialoguePicture> pictures) {
  constexpr float kSmallest = 190;
  constexpr float kEnlarged = 1.7f;
  constexpr float kItemSize = 240;
  constexpr float kSpacing = 12;
  // Enlarges a sprite by 1.7 but keeps its height between 190 and 292, with the width in
  // proportion: a height of 100 would give 170 and becomes 190, 150 gives 255, and 200 would give
  // 340 and becomes 292.
  const auto wantedSize = [=](const Sprite& sprite) {
    const float height = sprite.size.y;
    return sprite.size * (std::clamp(height * kEnlarged, kSmallest, kTallestPicture) / height);
  };
  float width = 0;
  for (const auto& [sprite, code] : pictures) {
    width += (sprite ? wantedSize(*sprite).x : kItemSize) + kSpacing;
  }
  // At most 1, so a short row is not stretched: a total width of 1100 gives 880 / 1100 = 0.8, and
  // one of 500 gives 880 / 880 = 1.
  const float fit = kBandWidth / std::max(width, kBandWidth);

  row.Add<LayoutGroup>(Axis::Horizontal).spacing = kSpacing;
  for (const auto& [sprite, code] : pictures) {
    if (sprite) {
      Object& image = ui::Picture(row, "Image", "", {}).object();
      image.Sized(wantedSize(*sprite) * fit);
      image.Add<TutorialImageSetter>(sprite);
    } else {
      Mascot::AddItem(ui::Group(row, "Image", {0, 0, kItemSize, kItemSize}), "Item",
                      ShopItemCode::Category(code), ShopItemCode::Item(code), kItemSize);
    }
  }
}

void AddButtons(Object& row, int count) {
  constexpr float kWidth = 400;
  // Leaves 40 between buttons: two lie at 220 and -220, a single one at 0.
  constexpr float kPitch = 440;
  for (int i = 0; i < count; ++i) {
    // The first answer is the willing one, and lies on the right.
    const float x = kPitch * (static_cast<float>(count - 1) / 2 - static_cast<float>(i));
    Button& button = ui::TextButton(row, fmt::format("Button{}", i + 1), "", {x, 0, kWidth, 108},
                                    nullptr, i == 0 ? ui::kPrimary : Tint(ColorCode::Theme));
    button.object().GetInChildren<Text>()->style.size = 42;
  }
}

void BuildSheet(DialoguePanel& panel, const DialogueLook& look, int buttonCount) {
  // The board ignores all taps while a hit area named "Vertical" covers the middle of the screen.
  panel.root->Tagged(ui::kButtonTag).Add<HitArea>();
  panel.root->Add<SortingGroup>(Sorting{SortingLayer::UiSort, CanvasOrder::DialogueSheet});
  panel.root->Add<Image>(nullptr, WithAlpha({35, 34, 30}, kDim));

  // Without pictures the sheet is 176 + 220 + 84 = 480 high, with them 790. Its centre is half of
  // that above kSheetFoot, at -400 or -245, so it grows upwards only.
  const float picturesHeight = look.pictures.empty() ? 0 : kPicturesHeight;
  const float height = kButtonsHeight + picturesHeight + kTextHeight + kHeadroom;
  Object& sheet = ui::Picture(*panel.root, "Sheet", "ui/kit/panel",
                              {0, kSheetFoot + height / 2, kSheetWidth, height}, ui::kSheet)
                      .object();
  // Turns a height above the sheet's foot into a box around the sheet's centre. For the text of a
  // sheet 480 high, 176 + (220 - 480) / 2 = 46, which spans -64 to 156 and leaves 84 free on top.
  const auto band = [&](float foot, float bandHeight) {
    return ui::Box{0, foot + (bandHeight - height) / 2, kBandWidth, bandHeight};
  };
  sheet.Add<KeepsToastsOff>();
  panel.sheet = &sheet;
  panel.text =
      &ui::Value(sheet, "Text", band(kButtonsHeight + picturesHeight, kTextHeight), kTextSize);
  AddPictures(ui::Group(sheet, "Pictures", band(kButtonsHeight, picturesHeight)), look.pictures);
  panel.bPanel = &ui::Group(sheet, "ButtonsPanel", band(20, kButtonsHeight - 10));
  AddButtons(*panel.bPanel, buttonCount);
  if (look.layout->speakerNumber != kNobody) panel.speakerName = &AddSpeaker(sheet, *look.layout);
  // Needs the buttons to be there already; child(0) exists because AddDialoguePanel comes here
  // only with at least one.
  if (look.important) sheet.Add<ImportantMessageController>(*panel.bPanel->child(0).Get<Button>());
}

void BuildTip(DialoguePanel& panel, const DialogueLook& look) {
  const Vec2 at = look.atTop ? kHighTip : ActiveBoard::instance ? kTipOverRacks : kLowTip;
  const ui::Box box{at.x, at.y, kTipSize.x, kTipSize.y};
  panel.sheet = &ui::Picture(*panel.root, "Tip", "ui/kit/bubble", box, ui::kSheet).object();
  panel.text = &ui::Value(*panel.sheet, "Text", {28, 3, kTipSize.x - 116, 104}, kTextSize);
  if (look.layout->speakerNumber == kNobody) return;
  // A picture of 260 at 0.54 reaches about 70 from its centre, so at -6 its lower edge is 76 down,
  // 17 past the tip's own 59. kPortraitBelow has to follow a change here.
  AddPortrait(*panel.sheet, *look.layout).At(-kTipSize.x / 2, -6).Scaled(0.54f);
}

}  // namespace

std::span<const DialogueLayout> DialogueLayouts() { return kLayouts; }

// Looks the name up again on each call, so it can follow a change of language. It does nothing for
// a tip or for a dialogue that nobody speaks, since neither has a name plate.
void DialoguePanel::UpdateSpeakerName() const {
  if (speakerName) speakerName->text = GameController::GetTranslatedName(layout->speakerNumber);
}

DialoguePanel AddDialoguePanel(Object& canvas, const DialogueLook& look, int buttonCount) {
  DialoguePanel panel{.layout = look.layout,
                      .root = &canvas.AddChild(look.layout->name).Stretched()};
  if (buttonCount > 0) {
    BuildSheet(panel, look, buttonCount);
  } else {
    BuildTip(panel, look);
  }
  panel.text->style.minSize = kSmallestTextSize;
  return panel;
}

}  // namespace qv

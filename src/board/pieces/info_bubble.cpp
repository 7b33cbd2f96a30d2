/*
 * Animates the bubble over a rack and words the toast about a bomb. Open and Close only set flags
 * and restart the count, and Update then plays the pop or the shrinking until it settles or hides
 * the object. ShowBombToast is independent of the bubble's state and looks its texts up in a fixed
 * table.
 */
#include "board/pieces/info_bubble.h"

#include <fmt/format.h>

#include "engine/localization.h"
#include "engine/time.h"
#include "model/bomb_codes.h"
#include "model/interface_codes.h"
#include "platform/random.h"
#include "shell/audio_controller.h"
#include "shell/canvas_order.h"
#include "shell/game_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

// The bubble swells to the first size, then drops to the second and stays there.
constexpr float kPopSize = 2.2f;
constexpr float kSettledSize = 2;

// Both keys go through Localize, and toastMode is passed on to ShowMessage. A type without a row
// gets the fallback message, so a new bomb type needs one here.
struct BombInfo {
  int type;
  std::string_view nameKey;
  std::string_view descriptionKey;
  int toastMode;
};

// clang-format off
constexpr BombInfo kBombInfos[] = {
  {BombTypeCode::Plain,  "_02_WhiteBomb",         "_02_WhiteBombDesc",         ToastMode::BlackBomb},
  {BombTypeCode::Red,    "_02_RedBomb",           "_02_RedBombDesc",           ToastMode::RedBomb},
  {BombTypeCode::Green,  "_02_GreenBomb",         "_02_GreenBombDesc",         ToastMode::GreenBomb},
  {BombTypeCode::Blue,   "_02_BlueBomb",          "_02_BlueBombDesc",          ToastMode::BlueBomb},
  {BombTypeCode::Orange, "_02_OrangeBomb",        "_02_OrangeBombDesc",        ToastMode::OrangeBomb},
  {BombTypeCode::Violet, "_02_VioletBomb",        "_02_VioletBombDesc",        ToastMode::VioletBomb},
  {BombTypeCode::Undo,   "__Sys.UndoBomb",        "_02_UndoBombDesc",          ToastMode::UndoBomb},
  {BombTypeCode::Win,    "__Sys.WinBomb",         "_02_WinBombDesc",           ToastMode::WinBomb},
  {BombTypeCode::Time,   "__Sys.TimeBomb",        "_02_TimeBombDesc",          ToastMode::TimeBomb},
  {BombTypeCode::Hint,   "__Sys.HintBomb",        "_02_HintBombDesc",          ToastMode::HintBomb},
  {BombTypeCode::Double, "_02_DoubleModifier",    "_02_DoubleModifierDesc",    ToastMode::Double},
  {BombTypeCode::Ghost,  "_02_GhostModifier",     "_02_GhostModifierDesc",     ToastMode::Ghost},
  {BombTypeCode::Supply, "_02_BoomerangModifier", "_02_BoomerangModifierDesc", ToastMode::Supply},
  {BombTypeCode::Fly,    "_02_FlyModifier",       "_02_FlyModifierDesc",       ToastMode::Fly},
  {BombTypeCode::Angle,  "_02_AngleModifier",     "_02_AngleModifierDesc",     ToastMode::Angle},
  {BombTypeCode::SurpriseEgg, "__Sys.SurpriseEgg", "_02_SurpriseEggDesc",      ToastMode::EggCurrent},
};
// clang-format on

}  // namespace

InfoBubble& InfoBubble::Create(Object& parent) {
  Object& bubble = parent.AddChild("InfoBar").Hidden();
  bubble.Add<SortingGroup>(Sorting{SortingLayer::UiSort, CanvasOrder::RackBubble});
  ui::Picture(bubble, "Bubble", "board/effects/infoBubble", {0, 36, 80, 80}, ui::kSheet);
  // Open fetches this source from the object to play its sound.
  bubble.Add<AudioSource>(AudioController::kEffectsVolume);
  return bubble.Add<InfoBubble>();
}

void InfoBubble::Open() {
  // A bubble that is still on show, even one that is shrinking, is left as it is, so repeated
  // calls neither restart the pop nor repeat the sound.
  if (object().activeSelf()) return;
  count_ = 0;
  animateInfo_ = true;
  animateOut_ = false;
  object().Scaled(0).SetActive(true);
  object().Get<AudioSource>()->Play(Random::Pick(AudioController::throwEffect));
}

void InfoBubble::Close(bool instant) {
  // Once shrinking has begun, further calls are ignored, instant ones too; otherwise each would
  // start it again from the current size. The flag stays set until the next Open.
  if (animateOut_) return;
  animateInfo_ = false;
  if (instant) return object().SetActive(false);
  animateOut_ = true;
  // Closing may interrupt the pop, so the shrinking starts from the size reached by then, without
  // a jump.
  startSize_ = object().scale.x;
  count_ = 0;
}

void InfoBubble::Update() {
  if (animateOut_) {
    // Shrinking takes a quarter of a second, and the object is deactivated once the count reaches
    // 1.
    count_ += 4 * Time::Delta();
    object().Scaled(SmoothStep(startSize_, 0, count_)).SetActive(count_ < 1);
  } else if (animateInfo_) {
    count_ += 3 * Time::Delta();
    // The pop peaks after a third of a second, at a count of 1. The stretch up to 1.1 holds the
    // bubble near that peak for a moment before it settles.
    animateInfo_ = count_ <= 1.1f;
    object().Scaled(animateInfo_ ? SmoothStep(0, kPopSize, count_) : kSettledSize);
  }
}

void ShowBombToast(int type, int strength) {
  const auto info = std::ranges::find(kBombInfos, type, &BombInfo::type);
  if (info == std::end(kBombInfos)) {
    return GameController::ShowMessage("Information missing...", ToastMode::Info);
  }
  const auto text = fmt::format("{}: {}.", Localize(info->nameKey), Localize(info->descriptionKey));
  // Only colour bombs pass their strength on to the message.
  if (BombTypeCode::IsColorBomb(type)) {
    GameController::ShowMessage(text, info->toastMode, strength);
  } else {
    GameController::ShowMessage(text, info->toastMode);
  }
}

}  // namespace qv

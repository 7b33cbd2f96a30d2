/*
 * Opens and closes the reward panel and plays the clips of the button that stands beside a dialog
 * or the calendar. ShowAdPanel switches the content on before it starts the coming-in clip.
 * HideAdPanel only starts the going-out clip and clears adPanelIn at once; the content goes off
 * later, when the end of that clip reaches AdCanvasController::PanelIsOut. So for the length of
 * that clip the panel can still be seen while adPanelIn is already false, and the other methods
 * test that flag rather than the content. The racks stay blocked for the same stretch.
 */
#include "progression/rewards/unified_ad_controller.h"

#include "engine/animator.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/screen.h"
#include "engine/ui/image.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

// As the top bar draws a reward that is still on its way.
constexpr float kWaitingAlpha = 0.6f;

// Readiness changes the alpha alone, so a reward still on its way keeps its picture at 0.6.
void ShowReady(Image& image, const Sprite* sprite, bool ready) {
  image.sprite = sprite;
  image.object().alpha = ready ? 1 : kWaitingAlpha;
}

}  // namespace

void UnifiedAdController::Awake() {
  // The offers are still on screen while the panel slides out, so a tap that lands after
  // HideAdPanel is dropped here.
  const auto buy = [this](int caller) {
    if (adPanelIn) PanelsController::instance->ShowRewardedVideo(caller);
  };
  panel_ = RewardPanel::Build(
      object(), buy, [this] { HideAdPanel(); }, [this] { ShowAdPanel(); });
  auto& events = panel_.canvasAnimator->object().Add<AdCanvasController>();
  // The coming-in clip ends on this same animator, so the name has to be checked or the panel
  // would be switched off as soon as it arrived.
  panel_.canvasAnimator->Finished.Bind([&events](std::string_view clip) {
    if (clip == RewardPanel::kOut) events.PanelIsOut();
  });
}

void UnifiedAdController::OnEnable() {
  // The panel is closed first, which clears adPanelIn; the reset then clears the button as well,
  // so neither is carried over into the next scene.
  Listen(LoaderController::BeforeSceneChanged, [this](std::string_view) {
    HideAdPanel();
    PlayAdButton(RewardPanel::kButtonReset);
  });
}

// Glimos picked up on the board may still be arriving behind the panel.
void UnifiedAdController::Update() {
  const int glimos = GameVariables::instance->glimos;
  // The test of adPanelIn comes first, so shownGlimos_ is left alone while the panel is closed. If
  // 40 was last shown and 55 are held at the next opening, the first Update finds them different
  // and writes 55. The starting value of -1 makes even a balance of 0 count as a change.
  if (adPanelIn && std::exchange(shownGlimos_, glimos) != glimos) {
    panel_.balance->text = std::to_string(glimos);
  }
}

void UnifiedAdController::ShowAdPanel() {
  if (adPanelIn || LoaderController::instance->IsLeavingScene()) return;
  GameVariables& vars = *GameVariables::instance;
  const bool onSale = vars.IsMessageDisplayed(MessageFlag::BotArrived);
  // This runs once per profile, at the first opening with offers on sale. An opening before the
  // bot has arrived leaves the flag unset, so the arrow on the board still has its purpose later.
  if (onSale && !vars.IsMessageDisplayed(MessageFlag::AdButtonUsed)) {
    vars.SetMessageDisplayed(MessageFlag::AdButtonUsed);
    UserController::SaveInQueue();
    if (ActiveBoard::instance) ActiveBoard::instance->SetAddArrowActive(false);
  }
  SetExtractorImage();
  AudioController::PanelIn();
  panel_.offers->SetActive(onSale);
  panel_.nothingOnSale->SetActive(!onSale);
  panel_.extractorText->text = Localize("_03_Extractor") + " +1 " + Localize("_03_Day");

  AudioController::ButtonTap();
  // The content must be active before its clip starts, since PanelIsOut switched it off at the
  // last closing.
  SetPanelAdActive(true);
  panel_.canvasAnimator->Restart(RewardPanel::kIn);
  PanelIn.Raise();
  adPanelIn = true;
  // PanelIsOut lifts this block, not HideAdPanel, so a tap cannot reach the racks through a panel
  // that is still leaving.
  if (ActiveBoard::instance) OptionsController::instance->RacksBlockingEnabled = true;
}

void UnifiedAdController::HideAdPanel() {
  // The scene change calls this whether or not the panel is open, and a closed one must make no
  // sound and raise no event.
  if (!adPanelIn) return;
  AudioController::ButtonTap();
  AudioController::PanelOut();
  panel_.canvasAnimator->Play(RewardPanel::kOut);
  PanelOut.Raise();
  adPanelIn = false;
}

void UnifiedAdController::SetPanelAdActive(bool active) { panel_.content->SetActive(active); }

// The argument is ignored: AdCanvasController passes true from AdButtonIsIn, and the button stays
// hidden even so.
void UnifiedAdController::SetWatchAdButtonActive(bool /*active*/) {
  panel_.WatchAd->SetActive(false);
}

void UnifiedAdController::SetAddArrowActive(bool /*active*/) { panel_.AdArrow->SetActive(false); }

void UnifiedAdController::PlayAdButton(std::string_view clip, float panelFoot) {
  Animator& button = *panel_.adButtonAnimator;
  // The reset skips the checks below because a scene change needs it even where there is no board.
  if (clip == RewardPanel::kButtonReset) return button.Restart(clip);
  if (adPanelIn || !ActiveBoard::instance) return;
  // One that never came in has nothing to leave.
  if (clip == RewardPanel::kButtonOut && !button.object().activeSelf()) return;
  if (clip == RewardPanel::kButtonIn) {
    // Between a low panel and the racks there is no room for it: it goes under the racks' bombs.
    constexpr float kGap = 12;
    const float halfHeight = button.object().size.y / 2;
    // The spot is the button's middle, so half its height and the gap must fit between it and the
    // panel's foot. A button 160 high needs a foot at -530 or above, as -530 - 12 - 80 is -622.
    // With the default foot of 0 it fits easily. Otherwise its lower edge is set on the bottom of
    // the canvas.
    const bool fits = panelFoot - kGap - halfHeight >= RewardPanel::kBoardButtonSpot.y;
    button.object().position.y =
        fits ? RewardPanel::kBoardButtonSpot.y : halfHeight - Screen::kCanvasSize.y / 2;
  }
  button.Restart(clip);
}

bool UnifiedAdController::IsAdButtonIn() const {
  return panel_.adButtonAnimator->object().activeSelf();
}

std::optional<Rect> UnifiedAdController::AdButtonOnScreen() const {
  const Object& button = panel_.adButtonAnimator->object();
  // Stricter than IsAdButtonIn, which looks at the button's own switch: here a hidden parent also
  // means there is no place to give.
  if (!button.activeInHierarchy()) return std::nullopt;
  return button.ScreenRect();
}

void UnifiedAdController::SetExtractorImage() {
  panel_.extractorButton->sprite = GameVariables::instance->IsExtractorActive()
                                       ? OptionsController::statusExtractorOn()
                                       : OptionsController::statusExtractorOff();
}

void UnifiedAdController::SetKinderImage() {
  const int type = GameVariables::instance->kinderType;
  // A kind other than the first two, whatever its number, is drawn as the third egg, so the sprite
  // is not asked for an unknown one.
  const bool named = type == SurpriseEggType::Egg1 || type == SurpriseEggType::Egg2;
  ShowReady(*panel_.kinderButton,
            ui::BombSprite(BombTypeCode::SurpriseEgg, 1, named ? type : SurpriseEggType::Egg3),
            OptionsController::instance->IsKinderReady());
}

void UnifiedAdController::SetCalendarImage() {
  ShowReady(*panel_.calendarButton, LoadSprite("ui/icons/calendar"),
            OptionsController::instance->IsCalendarRewardReady());
}

// Reached through the binding made in Awake, once the going-out clip has ended.
void AdCanvasController::PanelIsOut() {
  UnifiedAdController::instance->SetPanelAdActive(false);
  if (ActiveBoard::instance) OptionsController::instance->RacksBlockingEnabled = false;
}

void AdCanvasController::PanelCheckOut() {
  const PanelsController& panels = *PanelsController::instance;
  if (ActiveBoard::instance && !panels.panelAnimatingOrInScreen && !panels.calendarOnScreen) {
    UnifiedAdController::instance->SetWatchAdButtonActive(false);
  }
  UnifiedAdController::instance->SetPanelAdActive(false);
}

void AdCanvasController::AdButtonIsOut() {
  UnifiedAdController::instance->SetWatchAdButtonActive(false);
}

void AdCanvasController::AdButtonIsIn() {
  UnifiedAdController::instance->SetWatchAdButtonActive(true);
}

}  // namespace qv

/*
 * Covers the screen while the game loads and takes itself away afterwards. Start picks one of
 * three notices that share a parent, and Update then waits until the data is loaded, a name is
 * known and the advice has had its time. Leave ends the panel: it stops the updates, lifts the
 * blocker, plays the closing clip and announces that the data is there. Until the blocker is
 * lifted, a visible loading caption also vetoes saving.
 */
#include "shell/dialogs/start_up_panel.h"

#include "engine/application.h"
#include "engine/input.h"
#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/random.h"
#include "progression/notification_controller.h"
#include "shell/active_editor.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/name_editor.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/panel_events.h"
#include "shell/small_components.h"
#include "shell/title_art.h"
#include "shell/toasts.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// The advice stays at least this long, however quickly the data is loaded.
constexpr float kLeastSeconds = 3.5f;
// Must be longer than PanelPreloadOut, whose last key lies at 1 second, or the canvas would be
// switched off in the middle of its fade.
constexpr float kGoingSeconds = 2;
constexpr float kSecondsPerDot = 0.5f;
constexpr Color kNight{46, 44, 88};

Object& AddCover(Object& canvas) {
  Object& cover = ui::Blocker(canvas, "BlockingProgressPanel", 0);
  canvas.AddChild("Night").Stretched().Add<Image>(nullptr, kNight);
  canvas.AddChild("Sky").Stretched().Add<Image>(GameController::starImages(1));
  Object& stage = canvas.AddChild("Stage");
  Object& rays = ui::Picture(stage, "Rays", "ui/kit/rays", {0, 40, 1500, 1500}).object();
  rays.alpha = 0.16f;
  rays.Add<Rotator>(5.0f);
  // The hovering moves the mascot, while the clips move the Flight object around it, so neither
  // motion overwrites the other.
  ui::Hover(Mascot::AddInShip(stage.AddChild("Flight"), "Mascot").At(0, 170).Scaled(0.82f), 14, 3,
            2.6f);
  TitleArt::AddLogo(stage, {0, 615}, 900);
  return cover;
}

Animator& AddPreloadClips(Object& canvas) {
  // The keys find their objects by name below the canvas, and the empty name is the canvas itself.
  // Renaming Flight or Notices therefore needs the same change here.
  return canvas.Add<Animator>()
      .Add(Clip("PanelPreloadIn")
               .Key("Logo", Property::Scale, {{0, 0.6f}, {0.5f, 1}}, Ease::Overshoot)
               .Key("Flight", Property::X, {{0, -850}, {0.9f, 0}}, Ease::Out)
               .Key("Flight", Property::Rotation, {{0.4f, -12}, {1.1f, 0}}))
      .Add(Clip("PanelPreloadOut")
               .Key("Flight", Property::X, {{0, 0}, {0.5f, 900}}, Ease::In)
               .Key("Flight", Property::Rotation, {{0, 0}, {0.3f, -14}})
               .Key("Notices", Property::Y, {{0, 0}, {0.4f, -760}}, Ease::In)
               .Key("", Property::Alpha, {{0.35f, 1}, {1, 0}}));
}

}  // namespace

// The order of the members matters. The canvas must exist before anything is added to it, and the
// last two notices find their place through the parent of loading_. That shared parent lets one
// key of the closing clip carry off whichever notice is showing.
StartUpPanel::StartUpPanel(Object& root)
    : canvas_(Canvas::Create(root, "StartUpPanel", CanvasOrder::StartUp).object()),
      blockingProgressPanel_(AddCover(canvas_)),
      preloadAnimator_(AddPreloadClips(canvas_)),
      loading_(canvas_.AddChild("Notices").At(0, -570).AddChild("Loading")),
      editNameInputsFirstTime_(loading_.parent()->AddChild("EditNameInputsFirstTime")),
      deviceNotSupported_(loading_.parent()->AddChild("DeviceNotSupported")) {
  BuildLoading();
  BuildNameEntry();
  BuildNotSupported();
}

void StartUpPanel::BuildLoading() {
  Object& caption = ui::Picture(loading_, "Caption", "ui/kit/pill", {0, 190, 600, 110}).object();
  dataLoadTextText_ = &ui::Label(caption, "DataLoadText", "Msg.BlastingIn", {-18, 0, 460, 80}, 52);
  dots_ =
      &DialogParts::LeftAligned(ui::Value(dataLoadTextText_->object(), "Dots", {0, 0, 70, 80}, 52));
  // Held at the left edge, so the dots grow to the right and the first one stays in place when
  // others follow.
  dots_->object().Pivoted(Anchor::Left);
  Object& hints = DialogParts::AddSheet(loading_, "Hints", {940, 330}, nullptr).At(0, -80);
  ui::Icon(hints, "Icon", "advice", {-360, 6}, 130);
  hintsText_ = &ui::Value(hints, "HintsText", {70, 6, 690, 250}, 44);
}

void StartUpPanel::BuildNameEntry() {
  Object& sheet =
      DialogParts::AddSheet(editNameInputsFirstTime_, "Sheet", {900, 560}, "_05_WelcomeTo");
  sheet.Add<KeepsToastsOff>();
  ui::Label(sheet, "Question", "Dialog.AskName", {0, 145, 780, 90}, 46);
  nameField_ = &PlayerName::AddField(sheet, {0, 30, 700, 120});
  nameField_->Submitted.Bind([this] { OnSaveUserNameFirstTime(); });
  // Said on the sheet too, where the eyes are.
  nameMissing_ =
      &ui::Label(sheet, "NameMissing", "_05_UsernameError", {0, -66, 700, 44}, 32, ColorCode::Red)
           .object()
           .Hidden();
  // Until the first letter of a name, and no longer.
  nameField_->Changed.Bind([this] {
    if (PlayerName::IsStorable(*nameField_)) nameMissing_->SetActive(false);
  });
  DialogParts::AddAnswer(
      sheet, "SaveNameButton", "Dialog.LetsGo", 0, [this] { OnSaveUserNameFirstTime(); },
      ui::kPrimary, 440);
}

void StartUpPanel::BuildNotSupported() {
  Object& sheet =
      DialogParts::AddSheet(deviceNotSupported_, "Sheet", {900, 560}, "Dialog.NotSupported");
  ui::Icon(sheet, "Icon", "error", {-320, 65}, 130, ColorCode::Orange);
  ui::Label(sheet, "Message", "Dialog.NotSupportedText", {80, 65, 620, 250}, 42);
  DialogParts::AddAnswer(
      sheet, "QuitButton", "Dialog.ExitYes", 0,
      [] { PanelsController::instance->OnDeviceNotSupportedQuit(); }, ui::kPrimary);
}

void StartUpPanel::OnEnable() {
  Listen(UserController::SaveVetoAsked, [this](bool& vetoed) {
    // Both conditions count. While a name is being asked for, the caption is inactive, so this
    // panel does not veto storing it. Once Leave has switched the blocker off, saving is open
    // again although the caption is still fading.
    if (blockingProgressPanel_.activeSelf() && getDataLoadTextText().object().activeInHierarchy()) {
      vetoed = true;
    }
  });
}

void StartUpPanel::Start() {
  const bool supported = GameController::IsDeviceSupported();
  hasUserName_ = !CheckedPrefs::GetString(PrefKey::UserName).empty();
  // Exactly one of the three notices is shown. An unsupported device outranks a missing name, and
  // a missing name outranks loading.
  deviceNotSupported_.SetActive(!supported);
  loading_.SetActive(supported && hasUserName_);
  editNameInputsFirstTime_.SetActive(supported && !hasUserName_);
  preloadAnimator_.Play("PanelPreloadIn");

  // Without a stored name no advice is shown, so there is no reading time to wait for.
  loadSecondsPassed_ = !hasUserName_;
  if (hasUserName_) {
    hintsText_->text = Localize(Random::Pick(Const::HINTS_TEXTS));
    After(kLeastSeconds, [this] { loadSecondsPassed_ = true; });
  } else if (supported) {
    nameField_->Focus();
  }
}

Routine StartUpPanel::AnimateDots() {
  for (int dots = 0; dots <= 3; ++dots) {
    // Half the caption's width reaches from its middle to its right edge, and 4 is the gap: a
    // caption 300 wide puts the dots at 154. It is measured at each step, so the dots follow when
    // the words change.
    dots_->object().position.x = dataLoadTextText_->Layout().extent().x / 2 + 4;
    dots_->text.assign(dots, '.');
    co_await Seconds{kSecondsPerDot};
  }
  dotsAnimating_ = false;
}

void StartUpPanel::OnSaveUserNameFirstTime() {
  // Success only sets the flag. Update notices it and leaves, which may be later if the data is
  // still loading.
  hasUserName_ = PlayerName::Save(*nameField_);
  nameMissing_->SetActive(!hasUserName_);
  if (!hasUserName_) nameField_->Focus();
}

// A held back key belongs to the exit dialog, and the panel waits for its release.
void StartUpPanel::Update() {
  if (Input::instance->backHeld()) return;
  // The exchange tests and sets the flag in one step, so two rounds never overlap. AnimateDots
  // clears it at its end, and the next Update starts a new round.
  if (!std::exchange(dotsAnimating_, true)) StartRoutine(AnimateDots());
  if (!GameVariables::instance->dataLoaded) return;
  // With an active editor neither the name nor the reading time is waited for, only the data.
  if ((hasUserName_ && loadSecondsPassed_) || ActiveEditor::instance) Leave();
}

void StartUpPanel::Leave() {
  // Comes first so that Update cannot call Leave a second time during the fade.
  SetEnabled(false);
  // Lifted before DataLoaded is raised, so that a listener that saves does not meet the veto set
  // up in OnEnable.
  blockingProgressPanel_.SetActive(false);
  editNameInputsFirstTime_.SetActive(false);
  preloadAnimator_.Play("PanelPreloadOut");
  After(kGoingSeconds, [this] { canvas_.SetActive(false); });

  NotificationController::instance->ReadAndDisplayNotifications();
  PanelEvents::DataLoaded.Raise();
  OptionsController::instance->SetWarning();
  OptionsController::instance->UpdateResumeButton();
  UserController::ShowLoadNotice();
}

}  // namespace qv

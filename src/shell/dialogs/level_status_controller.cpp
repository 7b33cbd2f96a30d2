/*
 * Builds all the sheets of the dialog at the start, and afterwards only switches, moves and
 * recolours what is there. Rays, mascot, confetti, stars and the X exist once and are shared by
 * the sheets. setPanelVisibility finds the kind of dialog asked for and fits those shared parts to
 * the height of its sheet. It shows one sheet but hides no other, so HidePanels has to run before
 * a different one is shown.
 */
#include "shell/dialogs/level_status_controller.h"

#include "shell/dialogs/panels_controller.h"

#include "model/colors_controller.h"
#include "model/interface_codes.h"
#include "progression/quests/story_controller.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_kinds.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/star_award.h"
#include "shell/mascot.h"
#include "shell/small_components.h"

namespace qv {
namespace {

constexpr float kWidth = 860;
constexpr float kBigWidth = 940;
// From the sheet's top edge to the middle of the mascot's head, at his full size.
constexpr float kMascotRise = 265;
// Over a big sheet he shrinks and his rise shrinks with him: 265 * 0.72 puts the middle of his
// head about 191 above the edge.
constexpr float kMascotScaleOverBig = 0.72f;
// Measured down from the sheet's top edge. On a sheet 900 high that edge is at 450, so the stars
// stand at 158.
constexpr float kStarsDrop = 292;
constexpr Color kSunlight{255, 226, 120};

Object& AddRays(Object& dialog) {
  Object& rays = dialog.AddChild("Rays").Sized(860, 860);
  rays.Add<Image>(LoadSprite("ui/kit/rays"));
  rays.alpha = 0.8f;
  rays.Add<Rotator>(9.0f);
  return rays;
}

// The entrance that Greet, Win and Lose share. He is fully opaque at 0.2, a quarter of the way
// through the time of the rise, and `then` names the looping clip that takes over.
Clip Rising(std::string_view name, std::string_view then) {
  return Clip(name)
      .Key("", Property::Y, {{0.1f, -330}, {0.5f, 0}}, Ease::Overshoot)
      .Key("", Property::Alpha, {{0.1f, 0}, {0.2f, 1}})
      .Then(then);
}

// Each loop ends on the values it began with, so it repeats without a jump. Listen and Cheer begin
// at rest, where Rising leaves him; Shrug begins at Y -55 with head and arm turned, which is why
// it is the one that is blended in.
Animator& AddMascot(Object& dialog) {
  return Mascot::AddFigure(dialog, "Mascot")
      .Add<Animator>()
      .Add(Rising("Greet", "Listen"))
      .Add(Rising("Win", "Cheer"))
      .Add(Rising("Lose", "Shrug"))
      .Add(Clip("Listen")
               .Key("", Property::Y, {{0, 0}, {1.6f, -9}, {3.2f, 0}})
               .Key("Head", Property::Rotation, {{0, 0}, {1, 3}, {2.4f, -3}, {3.2f, 0}})
               .Key("Arm", Property::Rotation, {{0, 0}, {1.6f, -5}, {3.2f, 0}})
               .Looping())
      .Add(Clip("Cheer")
               .Key("", Property::Y, {{0, 0}, {0.22f, 55}, {0.44f, 0}, {0.66f, 55}, {0.88f, 0}})
               .Key("Head", Property::Rotation, {{0, 0}, {0.22f, 7}, {0.66f, -7}, {0.88f, 0}})
               .Key("Arm", Property::Rotation, {{0, 0}, {0.22f, -26}, {0.66f, 6}, {0.88f, 0}})
               .Looping())
      .Add(Clip("Shrug")
               .Key("", Property::Y, {{0, -55}, {1.8f, -70}, {3.6f, -55}})
               .Key("Head", Property::Rotation, {{0, 13}, {1.8f, 8}, {3.6f, 13}})
               .Key("Arm", Property::Rotation, {{0, -38}, {1.8f, -46}, {3.6f, -38}})
               .Blended(0.6f)
               .Looping());
}

// The result must keep the order of DialogKinds, because setPanelVisibility uses a kind's place
// there as its index here.
std::vector<Object*> AddSheets(Object& dialog) {
  std::vector<Object*> sheets;
  for (const DialogKind& kind : DialogKinds()) {
    const Vec2 size(kind.Has(DialogKind::Big) ? kBigWidth : kWidth, kind.height);
    Object& sheet = DialogParts::AddSheet(dialog, kind.name, size, kind.titleKey, kind.ribbon);
    kind.build(sheet.Hidden());
    sheets.push_back(&sheet);
  }
  return sheets;
}

StarAward& AddStars(Object& dialog, Object& confetti) {
  Object& stars = dialog.AddChild("Stars").Hidden();
  return stars.Add<StarAward>(stars, confetti);
}

}  // namespace

// Members are set in the order the header declares them, and each adds its child to the dialog
// then. Reordering the fields would change which part lies over which, and AddStars needs
// confetti_ to be set already.
LevelStatusController::LevelStatusController(Object& dialog)
    : rays_(AddRays(dialog)),
      mascot_(AddMascot(dialog)),
      confetti_(dialog.AddChild("Confetti").Hidden()),
      panels_(AddSheets(dialog)),
      stars_(AddStars(dialog, confetti_)),
      xButton_(DialogParts::AddClose(dialog, "XButton", {}).object()) {}

void LevelStatusController::HidePanels() {
  for (Object* panel : panels_) panel->SetActive(false);
}

const Object* LevelStatusController::shownSheet() const {
  // A sheet that is active itself does not count while something above it is hidden.
  const auto shown =
      std::ranges::find_if(panels_, [](const Object* panel) { return panel->activeInHierarchy(); });
  return shown == panels_.end() ? nullptr : *shown;
}

float LevelStatusController::shownSheetFoot() const {
  const Object* sheet = shownSheet();
  if (!sheet) return 0;
  // Half the height is taken off because positions are those of centres. With the dialog at -30
  // and a sheet 1000 high at 0 in it, the foot is at -530.
  return object().position.y + sheet->position.y - sheet->size.y / 2;
}

void LevelStatusController::setPanelVisibility(int dialogType, bool again) {
  const DialogKind& kind = *FindDialogKind(dialogType);
  // The subtraction turns the kind into its index, which works only because `kind` is an element
  // of DialogKinds itself. The type must be one that has a kind, as the lookup's result is used
  // unchecked.
  Object& sheet = *panels_[&kind - DialogKinds().data()];
  const float top = sheet.size.y / 2;
  const bool won = DialogType::IsWin(dialogType);
  const bool lost = dialogType == DialogType::Defeat;
  const float mascotScale = kind.Has(DialogKind::Big) ? kMascotScaleOverBig : 1;

  // The sheet and the mascot are centred together.
  object().position.y = kind.Has(DialogKind::Mascot) ? -205 : -30;
  sheet.SetActive(true);
  xButton_.At(DialogParts::CloseCorner(sheet.size)).SetActive(kind.Has(DialogKind::CommonX));
  rays_.At(0, top).SetActive(won);
  rays_.Get<Image>()->color = ColorsController::GetAdjustedColor(kSunlight);
  stars_.object().At(0, top - kStarsDrop).SetActive(won);
  confetti_.At(0, top - kStarsDrop).SetActive(won);
  Object& mascot = mascot_.object().At(0, top + kMascotRise * mascotScale).Scaled(mascotScale);
  mascot.SetActive(kind.Has(DialogKind::Mascot));
  // Face and outfit are set at each showing, since the same figure still carries those of the
  // dialog before.
  mascot.GetInChildren<MascotFace>()->SetSad(lost);
  // Asked whether to keep a new look, he shows it.
  Mascot::Wear(mascot, dialogType == DialogType::SaveChanges ? Outfit::TriedOn : Outfit::Equipped);
  if (mascot.activeSelf()) mascot_.Restart(won ? "Win" : lost ? "Lose" : "Greet");

  // ShowStars runs after the stars and the confetti have been placed and switched on above.
  if (won) stars_.ShowStars(again);
  if (lost && !again) AudioController::LoseLevel();
  if (dialogType == DialogType::Stories) StoryController::instance->RefreshDisplay();
}

void LevelStatusController::DisableAnimator() {
  PanelsController::instance->DisableKinderAnimator();
}

}  // namespace qv

/*
 * Fronts the board for its callers: most methods pass their call on to a part of the current Play,
 * to the arrows or to a shell singleton. Awake creates the Play, and Start fills the pool and sets
 * the board up. A restart from the editor replaces the Play but keeps the pool, the strip, the
 * camera and the arrows, so what they still show has to be cleared separately. Whatever goes
 * through play_ needs BeginPlay to have run.
 */
#include "board/board_controller.h"

#include "board/pieces/object_pooler.h"
#include "board/play.h"
#include "board/rack_strip.h"
#include "board/setup.h"
#include "board/throw.h"
#include "engine/screen.h"
#include "model/colors_controller.h"
#include "model/user_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

// Where a reward from elsewhere springs out of the board.
constexpr Vec2 kRewardOrigin{0.5f, 0.5f};
// A rack's drawing has a number for each strength up to this.
constexpr int kMostStrength = 8;

}  // namespace

// The pool, the strip and the camera are kept by reference and are not owned. The arrow parts are
// copied, but they too are references to objects of the scene, which must outlive the controller.
BoardController::BoardController(ObjectPooler& pool, RackStrip& strip, CameraController& camera,
                                 const BoardArrows::Parts& arrows)
    : pool_(pool), strip_(strip), camera_(camera), arrows_(arrows) {}

void BoardController::OnEnable() {
  // The answer is written through the reference. With no egg type generated in this play, the
  // asker's value is left as it was. play_ is read when the question comes, so after a restart the
  // new Play answers.
  Listen(ColorsController::GeneratedEggTypeAsked, [this](int& eggType) {
    if (play_->generatedKinderType != SurpriseEggType::None) eggType = play_->generatedKinderType;
  });
}

void BoardController::Start() {
  // The pool is filled once, here. StartGameEditor goes through StartGame without filling it
  // again.
  pool_.initializePool();
  StartGame();
}

void BoardController::OnDisable() { TearDownBoard(*play_); }

void BoardController::BeginPlay() {
  // The Play sits on a child of the board's object and is handed the same pool, strip, arrows and
  // camera each time.
  play_ =
      &object().AddChild("Play").Add<Play>(BoardParts{object(), pool_, strip_, arrows_, camera_});
  // Woken at once and not left to a later frame, because StartGameEditor goes on to use the new
  // Play straight after RefreshBoard.
  play_->object().Wake();
}

// The order matters: the level can be judged only once InitBoard has run. An edited board stops
// after the drawing, with no test for playability, no lesson and no check of energy. A level that
// cannot be played goes back to the level map before any lesson is triggered.
void BoardController::StartGame() {
  InitBoard(*play_);
  DrawExtraElements();
  if (play_->isEdited()) return;
  if (!currentLevelObject().IsPlayable()) return ButtonPressedBack();
  play_->lessons.SetTutorialSpecialConditions();
  play_->lessons.TriggerTutorial();
  CheckForEnergy();
}

void BoardController::DrawExtraElements() {
  DrawBoardGrid();
  // A shelf with exactly kRacksInView racks does not overflow, so both arrows go; one rack more
  // brings both in. The right arrow's clips end in R, as AddStripArrow names them.
  const bool overflows = play_->racks.getNumberOfActiveRacks() > RackStrip::kRacksInView;
  strip_.leftArrow().Play(overflows ? "ArrowAppear" : "ArrowDissapear");
  strip_.rightArrow().Play(overflows ? "ArrowAppearR" : "ArrowDissapearR");
}

// The names would be drawn for a test user alone, and no player is one.
void BoardController::DrawBoardGrid() {
  if (!UserController::IsTestUser()) return;
}

void BoardController::CheckForEnergy() {
  // This only raises a dialog over a board that is already set up; the level is not left.
  if (!OptionsController::instance->CanPlay()) {
    PanelsController::instance->ShowDialog(DialogType::Profile);
  }
}

// The teardown and both Clear calls work on the old Play, so they must come before it is
// destroyed. The pool's effects and the arrows do not belong to the Play and would otherwise stay
// on the screen. Until BeginPlay sets play_ again it still points at the old Play, so nothing
// between Destroy and BeginPlay may use it; the two Hide calls touch only arrows_.
void BoardController::RefreshBoard() {
  TearDownBoard(*play_);
  play_->tiles.Clear();
  pool_.HideEffects();
  play_->racks.Clear();
  play_->object().Destroy();
  HideTutorialBoardArrow();
  HideTutorialCanvasArrow();
  BeginPlay();
}

// RefreshBoard leaves a new Play that has not been set up; StartGame then fills it.
void BoardController::StartGameEditor() {
  RefreshBoard();
  StartGame();
}

void BoardController::SetBoardPosition(int width, int height) {
  play_->tiles.SetBoardPosition(width, height);
}

// The qualifier is needed here, in launchBomb and in LeavingCostsLife: without it the name finds
// the method itself, which hides the free function and does not take a Play.
void BoardController::setActiveAmmoRack(int index) { qv::setActiveAmmoRack(*play_, index); }

int BoardController::getActiveAmmoRack() const { return play_->racks.ammoIndex; }

const std::vector<Bomb>& BoardController::getBoardAmmo() const { return play_->racks.boardAmmo(); }

void BoardController::launchBomb(int row, int column) {
  qv::launchBomb(*play_, {row, column}, /*fromHint=*/false);
}

void BoardController::pickupItem(DroppedItemController& item) { play_->pickups.pickupItem(item); }

const Level& BoardController::currentLevelObject() const { return play_->currentLevelObject; }

bool BoardController::HasBombsInFlight() const { return !play_->bombGuids.empty(); }

Rect BoardController::CellsOnScreen() const {
  return Screen::FromWorld().Bounds(play_->tiles.ContentBounds(/*withWalls=*/false));
}

Rect BoardController::RacksOnScreen() const { return play_->parts.strip.object().ScreenRect(); }

std::optional<Rect> BoardController::AdButtonOnScreen() const {
  const Object& button = play_->parts.arrows.adButton();
  // A button under an inactive parent counts as absent too. Alpha is not looked at, so a button
  // that GivesWayToStandIn has made transparent still reports its rectangle.
  if (!button.activeInHierarchy()) return std::nullopt;
  return button.ScreenRect();
}

bool BoardController::LeavingCostsLife() const { return qv::LeavingCostsLife(*play_); }

int BoardController::GetNumberOfNonSpecialBombs() const {
  return play_->racks.GetNumberOfNonSpecialBombs();
}

void BoardController::SetTimeExpired() { play_->timeExpired = true; }
bool BoardController::IsTimeExpired() const { return play_->timeExpired; }

void BoardController::pickupDroppedItems(bool instantPick) {
  play_->pickups.pickupDroppedItems(instantPick);
}

void BoardController::AddAndPickupBomb(int bombType, int storyMode) {
  play_->pickups.AddAndPickupBomb(bombType, storyMode);
}

void BoardController::CreditWhatIsOwed() { play_->pickups.CreditWhatIsOwed(); }

void BoardController::AddAndPickupGlimo() { play_->pickups.AddAndPickupGlimo(kRewardOrigin); }

void BoardController::AddAndPickupExtractor() {
  play_->pickups.AddAndPickupExtractor(kRewardOrigin);
}

int BoardController::GetActiveHintBombsNumber() const {
  return play_->hintBombs.GetActiveHintBombsNumber();
}

// Does nothing while the dialog is up. The flag is not set here but through
// SetDeleteHintBombsDialogShown, so whoever shows or closes the dialog has to report it.
void BoardController::ShowDeleteHintBombs() {
  if (!play_->hintBombs.deleteHintDialogOnScren)
    EventManager::TriggerEvent(TutorialEventName::EventResetHints);
}

void BoardController::SetAddArrowActive(bool active) { arrows_.SetAddArrowActive(active); }

void BoardController::RaiseGameWonPanel(int dialogType) {
  play_->outcome.RaiseGameWonPanel(dialogType);
}

void BoardController::SetMessageDisplayed(int msgNo) {
  // A message that was already marked returns here, so repeated calls queue no further saves.
  if (GameController::IsMessageDisplayed(msgNo)) return;
  GameController::SetMessageDisplayed(msgNo);
  UserController::SaveInQueue();
}

void BoardController::ButtonPressedBack() { GameController::ChangeScene(SceneName::Level); }

void BoardController::SetBlockingPanelTutorialBottom(bool active) {
  OptionsController::instance->SetBlockingPanelTutorialBottom(active);
}

void BoardController::SetPickup(bool allowed) { play_->pickups.SetPickup(allowed); }

void BoardController::SetRackedLockedForRaycast(int rackType, int rackStrength, bool locked) {
  // A rack that is not found is passed over in silence, so a lesson may name one that this level
  // lacks. The named lock methods of the header all come through here.
  if (AmmoRackController* rack = play_->racks.GetRackByType(rackType, rackStrength)) {
    rack->SetRackLockedForRaycast(locked);
  }
}

void BoardController::AddFreeBomb(int bombType) { play_->lessons.AddFreeBomb(bombType); }

void BoardController::AddFreeGlimos() { play_->lessons.AddFreeGlimos(); }

void BoardController::ShowTutorialBoardArrowAtPosition(int position) {
  arrows_.ShowTutorialBoardArrowAtPosition(position);
}

void BoardController::ShowHintArrow(Vec2 point) { arrows_.ShowHintArrow(point); }

void BoardController::HideTutorialBoardArrow() { arrows_.HideTutorialBoardArrow(); }

void BoardController::HideLastDialog() { EventManager::HideLastDialogue(); }

void BoardController::GoBack() { PanelsController::instance->OnBackClick(); }

void BoardController::TestLaunchHint() { play_->hintBombs.Use(); }

int BoardController::GetCurrentRackType() const {
  // Null when there is no such rack, which callers see as Grey6 and must tell apart from a bomb's
  // type.
  const AmmoRackController* rack = play_->rackForTap;
  return rack ? rack->type : ColorCode::Grey6;
}

int BoardController::GetRackIndexByType(int rackType, int rackStrength) const {
  return play_->racks.GetRackIndexByType(rackType, rackStrength);
}

// The picture for a strength lies one place lower in the result: strength 1 at index 0, strength 8
// at index 7. All are chosen for the egg type current at the call, so a kept result does not
// follow a later change.
std::vector<const Sprite*> BoardController::GetBombImagesArray(int bombType) {
  std::vector<const Sprite*> images;
  for (int strength = 1; strength <= kMostStrength; ++strength) {
    images.push_back(ui::BombSprite(bombType, strength, ColorsController::CurrentEggType()));
  }
  return images;
}

const Sprite* BoardController::GetBombToMapImage(int bombType, int strength) {
  return ui::BombSprite(bombType, strength, ColorsController::CurrentEggType());
}

// An item on the board is drawn as the bomb it gives.
const Sprite* BoardController::GetBombToMapImageCatalog(int bombType, int strength) {
  return GetBombToMapImage(bombType, strength);
}

void BoardController::ShowTutorialCanvasArrowAtPosition(int position) {
  const std::vector<Racks>& racks = play_->racks.ammoRackControllers();
  // With three racks, positions 0 to 2 exist. Position 3 or -1 passes a null bomb, and the arrow
  // is shown with the target it had. std::ssize is signed, which keeps the comparison with an int
  // free of conversion.
  const bool exists = position >= 0 && position < std::ssize(racks);
  arrows_.ShowTutorialCanvasArrow(exists ? &racks[position].ammoRack->getBombButton() : nullptr);
}

void BoardController::HideTutorialCanvasArrow() { arrows_.HideTutorialCanvasArrow(); }

void BoardController::GuideThrow(int bombType, int strength, int row, int column) {
  play_->guide.GuideThrow(bombType, strength, {row, column});
}

void BoardController::GuideToDrops() { play_->guide.GuideToDrops(); }

void BoardController::StopGuide() { play_->guide.Stop(); }

void BoardController::SetDeleteHintBombsDialogShown(bool shown) {
  play_->hintBombs.deleteHintDialogOnScren = shown;
}

void BoardController::DeleteHintBombsNumber() { play_->hintBombs.DeleteHintBombsNumber(); }

}  // namespace qv

// The front of the scene "Board": what the input, the tutorials, the editor and the shell may ask
// of the board. The level in progress is a Play, and the work is done by the parts of that.
#pragma once

#include "board/board_arrows.h"
#include "engine/object.h"
#include "shell/active_board.h"

namespace qv {

class BoardCamera;
class DroppedItemController;
class ObjectPooler;
class Play;
class RackStrip;

class BoardController : public SingletonComponent<BoardController>, public ActiveBoard {
 public:
  using SingletonComponent<BoardController>::instance;

  // Its object is the board's frame, where the cell (row, column) lies at (column, rows - row).
  BoardController(ObjectPooler& pool, RackStrip& strip, BoardCamera& camera,
                  const BoardArrows::Parts& arrows);

  Play& play() const { return *play_; }

  // For the editor, which starts the board over whenever its level changes.
  void RefreshBoard();
  void StartGameEditor();
  // For a board of so many columns and rows.
  void SetBoardPosition(int width, int height);

  // The player's taps.
  void setActiveAmmoRack(int index);
  // The index of the selected rack, or -1.
  int getActiveAmmoRack() const;
  void launchBomb(int row, int column);
  void pickupItem(DroppedItemController& item);

  const Level& currentLevelObject() const override;
  bool HasBombsInFlight() const override;
  Rect CellsOnScreen() const override;
  bool LeavingCostsLife() const override;
  int GetNumberOfNonSpecialBombs() const override;
  void SetTimeExpired() override;
  void pickupDroppedItems(bool instantPick) override;
  void AddAndPickupBomb(int bombType, int storyMode) override;
  void AddAndPickupGlimo() override;
  void AddAndPickupExtractor() override;
  void CreditWhatIsOwed() override;
  int GetActiveHintBombsNumber() const override;
  void ShowDeleteHintBombs() override;
  void SetAddArrowActive(bool active) override;
  bool IsGuiding() const override { return arrows_.IsGuiding(); }

  // The rest is for the steps of tutorials.
  void RaiseGameWonPanel(int dialogType) override;
  void SetMessageDisplayed(int msgNo) override;
  void ButtonPressedBack() override;
  void SetBlockingPanelTutorialBottom(bool active) override;
  void SetPickup(bool allowed) override;
  void SetRackedLockedForRaycast(int rackType, int rackStrength, bool locked) override;
  void AddFreeBomb(int bombType) override;
  void AddFreeGlimos() override;
  void ShowTutorialBoardArrowAtPosition(int position) override;
  void ShowHintArrow(Vec2 point) override;
  void HideTutorialBoardArrow() override;
  void ShowTutorialCanvasArrowAtPosition(int position) override;
  void HideTutorialCanvasArrow() override;
  void GuideThrow(int bombType, int strength, int row, int column) override;
  void GuideToDrops() override;
  void StopGuide() override;
  void SetDeleteHintBombsDialogShown(bool shown) override;
  void DeleteHintBombsNumber() override;

 private:
  void Awake() override { BeginPlay(); }
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void BeginPlay();
  void StartGame();
  void CheckForEnergy();

  ObjectPooler& pool_;
  RackStrip& strip_;
  BoardCamera& camera_;
  BoardArrows arrows_;
  Play* play_ = nullptr;
};

}  // namespace qv

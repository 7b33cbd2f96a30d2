// The front of the scene "Board": what the input, the tutorials, the editor and the shell may ask
// of the board. The level in progress is a Play, and the work is done by the parts of that.
#pragma once

#include <vector>

#include "board/board_arrows.h"
#include "engine/object.h"
#include "model/bomb_codes.h"
#include "shell/active_board.h"

namespace qv {

struct Bomb;
class CameraController;
class DroppedItemController;
class ObjectPooler;
class Play;
class RackStrip;
struct Sprite;

class BoardController : public SingletonComponent<BoardController>, public ActiveBoard {
 public:
  using SingletonComponent<BoardController>::instance;

  // The strip of racks has moved; whatever flies to a rack follows it.
  static inline Event<> RackScrolling;

  // The pictures of a bomb: on its rack by strength (1 first), in flight, and lying on the board.
  static std::vector<const Sprite*> GetBombImagesArray(int bombType);
  static const Sprite* GetBombToMapImage(int bombType, int strength);
  static const Sprite* GetBombToMapImageCatalog(int bombType, int strength);

  // Its object is the board's frame, where the cell (row, column) lies at (column, rows - row).
  BoardController(ObjectPooler& pool, RackStrip& strip, CameraController& camera,
                  const BoardArrows::Parts& arrows);

  Play& play() const { return *play_; }
  ObjectPooler& getObjectPooler() const { return pool_; }
  // The level's racks and the five special ones, as the board was set up with them.
  const std::vector<Bomb>& getBoardAmmo() const;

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
  // The type of the rack of the last throw that a tap was let make, or the grey of no rack.
  int GetCurrentRackType() const;
  // The rack's place on the shelf, or RackShelf::kNoRack.
  int GetRackIndexByType(int rackType, int rackStrength) const;

  const Level& currentLevelObject() const override;
  bool HasBombsInFlight() const override;
  Rect CellsOnScreen() const override;
  Rect RacksOnScreen() const override;
  std::optional<Rect> AdButtonOnScreen() const override;
  bool LeavingCostsLife() const override;
  int GetNumberOfNonSpecialBombs() const override;
  void SetTimeExpired() override;
  bool IsTimeExpired() const override;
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
  void SetWinRackLockedForRaycast(bool locked) {
    SetRackedLockedForRaycast(BombTypeCode::Win, 1, locked);
  }
  void SetTimeRackLockedForRaycast(bool locked) {
    SetRackedLockedForRaycast(BombTypeCode::Time, 1, locked);
  }
  void SetClockRackLockedForRaycast(bool locked) {
    SetRackedLockedForRaycast(BombTypeCode::Undo, 1, locked);
  }
  void SetBlackBombRackLockedForRaycast_True(int strength) {
    SetRackedLockedForRaycast(BombTypeCode::Plain, strength, true);
  }
  void SetBlackBombRackLockedForRaycast_False(int strength) {
    SetRackedLockedForRaycast(BombTypeCode::Plain, strength, false);
  }
  void AddFreeBomb(int bombType) override;
  void AddFreeTimeBomb() { AddFreeBomb(BombTypeCode::Time); }
  void AddFreeWinBomb() { AddFreeBomb(BombTypeCode::Win); }
  void AddFreeHintBomb() { AddFreeBomb(BombTypeCode::Hint); }
  void AddFreeGlimos() override;
  void ShowTutorialBoardArrowAtPosition(int position) override;
  void ShowHintArrow(Vec2 point) override;
  void HideTutorialBoardArrow() override;
  void HideHintArrow() { HideTutorialBoardArrow(); }
  // Clears the screen of the lesson's last answered line.
  void HideLastDialog();
  // The board's own Back, which asks before it leaves.
  void GoBack();
  // Counts a hint bomb as its landing does, and plays the hint.
  void TestLaunchHint();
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
  void DrawExtraElements();
  // A grid of cell names, for a test user only.
  void DrawBoardGrid();
  void CheckForEnergy();

  ObjectPooler& pool_;
  RackStrip& strip_;
  CameraController& camera_;
  BoardArrows arrows_;
  Play* play_ = nullptr;
};

}  // namespace qv

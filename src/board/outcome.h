// How a level ends: the test for a win or a loss, what a win opens, and the one-time reward whose
// message plays before the victory dialog.
#pragma once

#include "model/interface_codes.h"

namespace qv {

class Play;
struct BossLevel;
struct FlaggedLevel;
struct StyleItemLevel;

class Outcome {
 public:
  explicit Outcome(Play& play) : play_(play) {}

  // True while leaving the board costs no life.
  bool victory = true;
  // From the first throw that counts until the level ends.
  bool isGameStarted = false;
  // The DialogType that waits for a reward's message to end, or DialogType::None.
  int itemUnlockDialogType = DialogType::None;

  bool isOver() const { return isOver_; }
  // Nothing is left, in a rack or on its way to one, that the rules would let change the board.
  // With `moveToRecord`, the landing in progress has a move that an undo could take back.
  bool isGameLost(bool moveToRecord = false) const;

  // Starts the level's clock, once.
  void StartGame();
  // Tests for a win or a loss, now or, while a bomb is in the air, once the last one has landed.
  // Whatever changes the racks, the history or the board asks for it once it is done.
  void RequestTest();
  // Opens the next level, but earns no star.
  void WinByBomb();
  // Shows the dialog that a reward's message has held back, or else this one.
  void RaiseGameWonPanel(int dialogType);

 private:
  void RunDueTest();
  void Win();
  void Lose();
  void BeforeRaiseGamePanelWon(int dialogType);
  void UnlockShopItem(const StyleItemLevel& reward, int dialogType);
  void UnlockMessageAfterWin(const BossLevel& boss, int dialogType);
  void GiveGlimos(const FlaggedLevel& reward, int dialogType);
  void EndWithoutReward(int dialogType);

  Play& play_;
  bool testDue_ = false;
  bool isOver_ = false;
};

}  // namespace qv

// The fixture of the board's tests: a game that opens small boards drawn as text, and notes what
// the board tells the dialogs and the tutorials.
#pragma once

#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/tile_controller.h"
#include "driver/board_play.h"
#include "game_test.h"
#include "model/boards.h"
#include "tutorial/event_manager.h"

namespace qv {

class BoardTest : public GameTest {
 protected:
  // A level with no lesson, boss or reward, in the world whose plain obstacle is the book.
  static constexpr int kPlainLevel = 9;

  static Level Drawn(const std::string& drawing, std::vector<Bomb> bombs) {
    return Level(std::move(bombs), DrawnBoard(drawing));
  }
  static Bomb Plain(int supply, int strength = 1) {
    return {strength, BombTypeCode::Plain, supply};
  }
  static Bomb One(int type) { return {1, type, 1}; }

  void StartVeteran(const ProfileEdit& edit = nullptr) {
    StartAs([&](Profile& veteran) {
      Profiles::Veteran(veteran);
      if (edit) edit(veteran);
    });
  }
  void Open(const Level& drawn, int world = 0, int level = kPlainLevel,
            int difficulty = DifficultyCode::Easy) {
    if (!GameVariables::instance) StartVeteran();
    profile().levelBuffer.Replace(world, level, drawn);
    dialogs.clear();
    events.clear();
    BoardPlay::OpenLevel(*this, world, level, difficulty);
  }

  static Play& play() { return BoardPlay::Current(); }
  static const BoardMatrix& matrix() { return play().tiles.boardMatrix(); }
  static AmmoRackController& Rack(int type, int strength = 1) {
    return *play().racks.GetRackByType(type, strength);
  }
  void TapRack(int type) { BoardPlay::TapRack(*this, type); }
  void TapCell(int row, int col) { BoardPlay::TapCell(*this, row, col); }
  void Launch(int type, int row, int col) { BoardPlay::Launch(*this, type, 1, row, col); }
  void Land() { BoardPlay::WaitForLanding(*this); }
  void Throw(int type, int row, int col, int strength = 1) {
    BoardPlay::Throw(*this, type, strength, row, col);
  }
  // The throw is refused with its sound, and the rack keeps its bomb.
  bool Refuses(int type, int row, int col) {
    const int supply = Rack(type).supply;
    sounds.clear();
    Launch(type, row, col);
    return Heard("nothrow") && Rack(type).supply == supply;
  }

  std::vector<int> dialogs;
  std::vector<std::string> events;

 private:
  Subscription toDialogs_ =
      ActiveBoard::GameCompleted.Subscribe([this](int dialog) { dialogs.push_back(dialog); });
  Subscription toEvents_ = EventManager::EventListeners.Subscribe(
      [this](std::string_view name) { events.emplace_back(name); });
};

}  // namespace qv

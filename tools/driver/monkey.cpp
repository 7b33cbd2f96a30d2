/*
 * Plays the game at random from a seed and reports the rules it saw broken. Begin sets up a
 * device, a display and a profile; Run then repeats Act, which picks one weighted action, until
 * enough frames have gone by. Watch is called by the driver after each frame, so it counts frames
 * and checks holdings even in the middle of a gesture. A quit request leaves Watch as an
 * exception, unwinds the current act and leads to Restart, while a std::runtime_error ends the run
 * as a fault.
 */
#include "driver/monkey.h"

#include "driver/gestures.h"
#include "driver/holdings.h"
#include "driver/map_play.h"
#include "driver/sensible_player.h"
#include "engine/application.h"
#include "engine/stage.h"
#include "model/level_catalogue.h"
#include "model/user_controller.h"
#include "progression/lives_manager.h"

namespace qv {
namespace {

using Kind = InputEvent::Kind;

constexpr const char* kLanguages[] = {"en", "de", "es", "fr", "pt", "ro", "ru"};
constexpr Vec2 kViewports[] = {{1080, 1920}, {540, 960}, {405, 720}};
constexpr double kHour = 3600, kDay = 24 * kHour;
// In seconds, from 5 up to 40 days; kHour / 3 is 20 minutes.
constexpr double kClockJumps[] = {5, 100, kHour / 3, 5 * kHour, kDay, 3 * kDay, 40 * kDay};
constexpr int kLastWorld = Const::WORLDS_COUNT_FOR_DATA_REF - 1;
constexpr int kFramesPerDrawing = 29;
constexpr float kSlowestFrame = 0.1f;

// Count must stay last: it is the number of stands, used as the divisor when a seed picks one.
enum class Stand { Fresh, MidGame, Finished, Count };

// Thrown out of whatever the monkey was doing, since no frame follows in the real game.
struct PlayerHasQuit {};

// The order of the members matters: hands_ and player_ are built from driver_ and dice_, so those
// are declared first and destroyed last.
class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : seed_(seed), dice_(seed) {}

  MonkeyReport Run(std::int64_t frames, const std::string& faultPicture);

 private:
  void Begin();
  void Furnish(Profile& profile, Stand stand);
  void Watch();
  void Act();
  void Interrupt();
  void JumpClock();
  void Restart();
  void GetOn();

  std::uint32_t seed_;
  workshop::Dice dice_;
  Driver driver_;
  Gestures hands_{driver_, dice_};
  SensiblePlayer player_{driver_};
  std::optional<Holdings> held_;
  MonkeyReport report_;
};

MonkeyReport Monkey::Run(std::int64_t frames, const std::string& faultPicture) {
  try {
    Begin();
    while (report_.frames < frames) {
      try {
        // An act may run many frames and be cut short at any of them, since the quit exception is
        // not a std::runtime_error and passes through to the handler here.
        Act();
      } catch (PlayerHasQuit) {
        Restart();
      }
    }
    // A last restart, so that even a run without a quit checks that holdings survive one.
    player_.ReturnToWorldMap();
    Restart();
  } catch (const std::runtime_error& fault) {
    report_.faults.insert(fmt::format("{}, at frame {}", fault.what(), report_.frames));
    if (!faultPicture.empty()) driver_.SavePicture(faultPicture);
  }
  report_.faults.insert(driver_.problems().begin(), driver_.problems().end());
  return report_;
}

// Six seeds in a row try each stand with each device.
void Monkey::Begin() {
  // Seed 4 gives MidGame with the mouse, and seed 7 gives MidGame with touch.
  const auto stand = static_cast<Stand>(seed_ % static_cast<int>(Stand::Count));
  // Members in braces are evaluated in order, so a seed always rolls the same language, mode and
  // viewport. The seed is widened before the shift, which would otherwise drop its upper bits.
  driver_.options = {.device = seed_ % 2 ? PointerDevice::Touch : PointerDevice::Mouse,
                     .systemLanguage = dice_.Pick(kLanguages),
                     .darkMode = dice_.Percent(30),
                     .display = {.viewport = dice_.Pick(kViewports)},
                     .seed = std::uint64_t{seed_} << 16};
  if (stand != Stand::Fresh) {
    driver_.StartAs([&](Profile& profile) { Furnish(profile, stand); });
    UserController::SaveInQueue();
  }
  // Attached only now, so the frames spent furnishing the profile are neither counted nor checked.
  driver_.afterEachFrame = [this] { Watch(); };
  driver_.Start();
}

void Monkey::Furnish(Profile& profile, Stand stand) {
  const bool finished = stand == Stand::Finished;
  // Most of the lessons are in the first two worlds.
  const int world = finished ? kLastWorld : dice_.Below(dice_.Percent(50) ? 2 : kLastWorld + 1);
  const int levels = Const::LEVELS_COUNT[world];
  const int level = finished ? levels - 1 : dice_.Below(levels);
  MapPlay::AdvanceTo(profile, world, level);
  profile.SetMessageDisplayed(MessageFlag::WorldWelcome);
  for (int w = 0; w <= world; ++w) {
    profile.SetMessageDisplayed(LevelCatalogue::LevelMapFlag(w));
    // Levels are won from the first one on without gaps, so the walk stops at the first that is
    // not. Their lessons, boss messages and prizes are marked as already had, to agree with the
    // wins.
    for (int l = 0; profile.IsLevelWon(w, l); ++l) {
      if (const auto flag = LevelCatalogue::BoardTutorialFlag(w, l))
        profile.SetMessageDisplayed(*flag);
      if (const auto* boss = LevelCatalogue::FindBoss(w, l)) {
        profile.SetMessageDisplayed(boss->afterBossFlag);
      }
      if (const auto* prize = LevelCatalogue::FindStyleItem(w, l)) {
        profile.shopItemsStatus[prize->category][prize->item] = ShopItemStatus::Unlocked;
      }
    }
  }
  // AdvanceTo leaves the last level open; half of the finished profiles win that one too and have
  // seen every message.
  if (finished && dice_.Percent(50)) {
    profile.SelectedLevelStatus() = LevelStatus::WonHard;
    profile.worldStatus[world] = WorldStatus::Complete;
    std::ranges::fill(profile.messagesStatus, 1);
  }
  profile.selectedDifficulty = dice_.Pick(DifficultyCode::All);
  // Depends on the flags set above. Without this one the profile keeps the amounts it had.
  if (!profile.IsMessageDisplayed(MessageFlag::BotArrived)) return;
  profile.glimos = dice_.Below(dice_.Percent(50) ? 60 : 20000);
  for (int* stock : {&profile.clocks, &profile.eggs, &profile.vitamins, &profile.hints}) {
    *stock = dice_.Below(dice_.Percent(70) ? 3 : 120);
  }
}

void Monkey::Watch() {
  // Drawing and auditing are done on one frame in 29. Clearing the sounds here also keeps their
  // list from growing through a long run.
  if (++report_.frames % kFramesPerDrawing == 0) {
    driver_.game().Draw();
    driver_.AuditTexts();
    driver_.sounds.clear();
    report_.scenes.insert(Stage::instance->activeScene());
  }
  if (!Driver::profile().dataLoaded) return;
  const Holdings now(Driver::profile());
  now.CheckNoneIsNegative();
  // Compared with the frame before, so a loss is reported at the frame where it happens. The copy
  // outlives a restart, which means progress lost in saving or loading is caught as well.
  if (held_) now.CheckProgressSince(*held_);
  held_ = now;
  // Comes last, so that the holdings of the quitting frame are checked and kept first.
  if (Application::IsQuitRequested()) throw PlayerHasQuit();
}

void Monkey::Act() {
  // Weights are relative, and their sum is computed below, so a row can be added or changed alone.
  // They now add up to 929, which gives a plain tap about 32%.
  const std::pair<int, std::function<void()>> acts[] = {
      {300, [this] { hands_.Tap(); }},
      {300, [this] { hands_.Throw(); }},
      {70, [this] { hands_.DoubleTap(); }},
      {70, [this] { hands_.TapTwoThings(); }},
      {25, [this] { hands_.Hold(); }},
      {40, [this] { hands_.Drag(); }},
      {20, [this] { hands_.Zoom(); }},
      {25, [this] { hands_.Type(); }},
      {12, [this] { hands_.PressBack(); }},
      {15, [this] { Interrupt(); }},
      {8, [this] { hands_.HoldDuring([this] { Interrupt(); }); }},
      {12, [this] { JumpClock(); }},
      {15, [this] { driver_.Frame(kSlowestFrame); }},
      {2, [this] { driver_.Wait(20); }},
      {1, [this] { driver_.Send({Kind::CloseRequested}); }},
      {4, [this] { player_.ReturnToWorldMap(); }},
      {10, [this] { GetOn(); }}};
  int total = 0;
  for (const auto& [weight, act] : acts) total += weight;
  const auto* chosen = acts;
  // Takes weights off the roll until it goes negative. A roll of 650 becomes 350, then 50, then
  // -20, and so stops at DoubleTap. A roll below the total cannot run past the last row.
  for (int roll = dice_.Below(total); (roll -= chosen->first) >= 0;) ++chosen;
  chosen->second();
  driver_.Frames(dice_.Below(dice_.Percent(60) ? 5 : 45));
}

void Monkey::Interrupt() {
  const bool minimised = dice_.Percent(60);
  // The events nest: focus goes before the pause and comes back after the resume. A quit in
  // between skips the closing events, and Restart then begins a new game.
  driver_.Send({Kind::FocusLost});
  if (minimised) driver_.Send({Kind::Paused});
  if (dice_.Percent(50)) JumpClock();
  if (dice_.Percent(5)) driver_.Send({Kind::CloseRequested});
  driver_.Frames(dice_.Below(10));
  if (minimised) driver_.Send({Kind::Resumed});
  driver_.Send({Kind::FocusGained});
}

void Monkey::JumpClock() {
  const double seconds = dice_.Pick(kClockJumps);
  driver_.SkipTime(dice_.Percent(30) ? -seconds : seconds);
}

void Monkey::Restart() {
  ++report_.restarts;
  // Copied before Quit. Nothing can be bought between here and the new start, so the stricter
  // purse check holds for this span alone.
  const Holdings before(Driver::profile());
  driver_.Quit();
  if (dice_.Percent(50)) JumpClock();
  driver_.Start();
  driver_.WaitUntil([] { return Driver::profile().dataLoaded; }, "the profile");
  Holdings(Driver::profile()).CheckPurseSince(before);
}

// Goes to the newest level, or to any open one, and either wins it or leaves it to the monkey.
void Monkey::GetOn() {
  player_.ReturnToWorldMap();
  std::vector<std::pair<int, int>> open;
  for (int world = 0; world <= kLastWorld; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      if (Driver::profile().levelStatus[world][level] != LevelStatus::Locked) {
        open.emplace_back(world, level);
      }
    }
  }
  // The list was filled in order of world and level, so its last entry is the furthest open level.
  const auto [world, level] = dice_.Percent(70) ? open.back() : dice_.Pick(open);
  // With no life left no level is opened; a day is skipped instead, and a later turn may try
  // again.
  if (!LivesManager::instance->canPlay()) return driver_.SkipTime(kDay);
  player_.OpenLevel(world, level);
  // The level stays open for the random gestures to play with.
  if (dice_.Percent(40)) return;
  player_.WinLevel();
  ++report_.wins;
}

}  // namespace

MonkeyReport RunMonkey(std::uint32_t seed, std::int64_t frames, const std::string& faultPicture) {
  return Monkey(seed).Run(frames, faultPicture);
}

}  // namespace qv

/*
 * Takes a copy of the parts of a profile that matter to a player's progress and compares it with
 * an earlier copy. The copy shares nothing with the live profile, so it can be kept across frames
 * and restarts. The checks return quietly or throw at the first broken rule.
 */
#include "driver/holdings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace qv {
namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<const Args&...> fault, const Args&... args) {
  if (!holds) throw std::runtime_error(fmt::format(fault, args...));
}

// Reduces a status to something that can be compared: locked is below zero stars, so opening a
// level is progress, and two statuses with equal stars rank the same.
int Rank(int levelStatus) {
  return levelStatus == LevelStatus::Locked ? -1 : LevelStatus::Stars(levelStatus);
}

}  // namespace

// Each bomb amount is the stock plus its backup, so moving some from one to the other does not
// look like a loss.
Holdings::Holdings(const Profile& profile)
    : levels_(profile.levelStatus),
      worlds_(profile.worldStatus),
      items_(profile.shopItemsStatus),
      lives_(profile.currentLives),
      lifeSlots_(profile.extraLives),
      purse_{{{"Glimos", profile.glimos},
              {"undo bombs", profile.clocks + profile.clocksBackup},
              {"win bombs", profile.eggs + profile.eggsBackup},
              {"time bombs", profile.vitamins + profile.vitaminsBackup},
              {"hint bombs", profile.hints + profile.hintsBackup},
              {"surprise eggs", profile.kinder + profile.kinderBackup}}} {}

void Holdings::CheckNoneIsNegative() const {
  Require(lives_ >= 0, "There are {} lives", lives_);
  for (const auto& [name, value] : purse_) Require(value >= 0, "There are {} {}", value, name);
}

void Holdings::CheckProgressSince(const Holdings& earlier) const {
  Require(lifeSlots_ >= earlier.lifeSlots_, "A life slot is lost");
  // Skips the walk over all levels and items when nothing has changed since the earlier copy.
  if (levels_ == earlier.levels_ && worlds_ == earlier.worlds_ && items_ == earlier.items_) return;
  for (std::size_t world = 0; world < worlds_.size(); ++world) {
    Require(worlds_[world] >= earlier.worlds_[world], "World {} has gone back", world + 1);
    for (std::size_t level = 0; level < levels_[world].size(); ++level) {
      Require(Rank(levels_[world][level]) >= Rank(earlier.levels_[world][level]),
              "Level {}-{} has gone back", world + 1, level + 1);
    }
  }
  for (std::size_t category = 0; category < items_.size(); ++category) {
    for (std::size_t item = 0; item < items_[category].size(); ++item) {
      // Ownership is what must last; a change between two statuses that are not owned passes.
      Require(ShopItemStatus::IsOwned(items_[category][item]) ||
                  !ShopItemStatus::IsOwned(earlier.items_[category][item]),
              "Item {} of category {} is lost", item, category);
    }
  }
}

void Holdings::CheckPurseSince(const Holdings& earlier) const {
  for (std::size_t i = 0; i < purse_.size(); ++i) {
    // The constructor fills both purses in the same order, so equal indices mean the same kind of
    // thing.
    const int had = earlier.purse_[i].value;
    Require(purse_[i].value >= had, "{} {} have become {}", had, purse_[i].name, purse_[i].value);
  }
}

}  // namespace qv

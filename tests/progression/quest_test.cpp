/*
 * Checks the rules behind the story quests by calling the generators and quest functions directly,
 * with no scene running. The generators draw at random, so most tests call them many times, gather
 * what comes out in sorted sets or maps and compare that with the exact expected set or with its
 * smallest and largest values. The fixture supplies the clock, the random source and a profile
 * whose level statuses decide which level quests can come up. The last test needs none of that and
 * exercises the progress arithmetic alone.
 */
#include "progression/quests/quest.h"

#include <gmock/gmock.h>

#include <climits>
#include <map>
#include <set>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Range = std::pair<int, int>;

// The tests compare the extremes seen with the exact ends of a range, so too few draws would miss
// an end and fail.
constexpr int kDraws = 4000;

class QuestRules : public testing::Test {
 protected:
  // Every level quest that can be drawn, as its id and difficulty.
  std::set<Range> LevelQuests() {
    // The front quest of a daily story is the level quest. The set drops repeats and sorts by id,
    // then difficulty, which fixes the order that ElementsAre expects.
    std::set<Range> drawn;
    for (int i = 0; i < 200; ++i) {
      const Quest quest = GenerateDailyStory(profile).front();
      drawn.emplace(quest.questId, quest.questDifficulty);
    }
    return drawn;
  }

  Clock clock;
  Random random{7};
  Profile profile;
};

// A set is ordered, so its first and last values are the minimum and maximum. It must not be
// empty.
Range RangeOf(const std::set<int>& values) { return {*values.begin(), *values.rbegin()}; }

TEST_F(QuestRules, ALevelQuestAsksForTheNextStarOfAnUnfinishedLevel) {
  const LogCapture quiet([](LogLevel, std::string_view) {});
  // The tenth level of the first world is won on easy, yet 201 draws or more would not bring it
  // up: the one quest offered is 101, the first level at 10.
  profile.levelStatus[0][9] = LevelStatus::WonEasy;
  EXPECT_THAT(LevelQuests(), ElementsAre(Range{101, 10})) << "only lessons are open";

  profile.levelStatus[0][10] = LevelStatus::WonHard;
  profile.levelStatus[0][11] = LevelStatus::WonNormal;
  profile.levelStatus[1][0] = LevelStatus::WonEasy;
  profile.levelStatus[10][29] = LevelStatus::Open;
  // An id is (world + 1) * 100 + level + 1, so [10][29] gives 1130. Open asks for 10, an easy win
  // for 20, a normal win for 30; the hard win at 111 is asked for again at 30.
  EXPECT_THAT(LevelQuests(),
              ElementsAre(Range{111, 30}, Range{112, 30}, Range{201, 20}, Range{1130, 10}));

  profile.levelStatus[2][4] = LevelStatus::Open;
  // With a fourth unfinished level to offer, the level already won on hard drops out.
  EXPECT_THAT(LevelQuests(),
              ElementsAre(Range{112, 30}, Range{201, 20}, Range{305, 10}, Range{1130, 10}));
}

TEST_F(QuestRules, EveryMissionIsDrawnOverItsWholeRange) {
  profile.levelStatus[1][0] = LevelStatus::Open;
  std::map<int, std::set<int>> targets;
  for (int i = 0; i < kDraws; ++i) {
    Story drawn = GenerateMonthlyStory();
    // Only the mission at index 1 is taken, because the level quest's id depends on the profile.
    drawn.push_back(GenerateDailyStory(profile).at(1));
    for (const Quest& quest : drawn) targets[quest.questId].insert(quest.questTarget);
  }
  std::map<int, Range> ranges;
  for (const auto& [id, values] : targets) ranges[id] = RangeOf(values);
  const std::map<int, Range> expected{{10001, {1, 2}},     {10003, {1, 1}},     {10004, {65, 70}},
                                      {10005, {50, 55}},   {10006, {40, 45}},   {10007, {2, 3}},
                                      {10008, {1, 1}},     {10010, {15, 19}},   {10012, {1, 1}},
                                      {20001, {10, 14}},   {20002, {950, 990}}, {20003, {700, 750}},
                                      {20004, {650, 700}}, {20005, {20, 27}},   {20006, {350, 399}},
                                      {20007, {40, 49}},   {20008, {24, 29}}};
  // Comparing whole maps also catches a mission that is missing or unexpected.
  EXPECT_EQ(ranges, expected);
  // The ends alone would not show that this target moves in steps of ten.
  EXPECT_THAT(targets[QuestId::MonthlyDestroyTotal], ElementsAre(950, 960, 970, 980, 990));
}

TEST_F(QuestRules, RewardsSpanTheirRangesAndWinBombsAreOneItemInThirteen) {
  const struct {
    int mode;
    Range glimos, items;
  } cases[] = {{StoryMode::Daily, {4, 10}, {1, 2}}, {StoryMode::Monthly, {130, 159}, {20, 25}}};
  for (const auto& c : cases) {
    std::set<int> glimos, counts;
    double items = 0, winBombs = 0;
    for (int i = 0; i < kDraws; ++i) {
      const Reward r = GenerateRewards(c.mode);
      const int count = r.hintBombs + r.timeBombs + r.undoBombs + r.winBombs + r.extractorDays;
      glimos.insert(r.glimos);
      counts.insert(count);
      items += count;
      winBombs += r.winBombs;
    }
    EXPECT_EQ(RangeOf(glimos), c.glimos);
    EXPECT_EQ(RangeOf(counts), c.items);
    // One in 13 is about 0.077, so shares from 0.062 to 0.092 pass.
    EXPECT_NEAR(winBombs / items, 1.0 / 13, 0.015);
  }
}

TEST_F(QuestRules, AWinCountsWhenItAddsAStarOrRepeatsAHardOne) {
  // The flags follow the order of DifficultyCode::All. After a normal win just the third
  // difficulty adds a star, and it still counts once it has been won.
  const std::pair<int, std::array<bool, 3>> cases[] = {
      {LevelStatus::Locked, {false, false, false}},
      {LevelStatus::Open, {true, true, true}},
      {LevelStatus::WonEasy, {false, true, true}},
      {LevelStatus::WonNormal, {false, false, true}},
      {LevelStatus::WonHard, {false, false, true}}};
  for (const auto& [status, counts] : cases) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(CountsForLevelQuest(status, DifficultyCode::All[i]), counts[i]) << status << i;
    }
  }
}

TEST(Quest, AdvancesUpToItsTargetFromAnyStoredProgress) {
  // The extremes catch overflow: 3 + INT_MAX does not fit in an int, and neither does 5 - INT_MIN,
  // so neither a plain sum nor a plain difference would do.
  const struct {
    int progress, target, quantity, after;
  } cases[] = {{0, 5, 2, 2},
               {3, 5, INT_MAX, 5},
               {INT_MIN, INT_MAX, INT_MAX, -1},
               {INT_MIN, 5, 1, INT_MIN + 1},
               {INT_MAX - 1, INT_MAX, INT_MAX, INT_MAX}};
  for (const auto& c : cases) {
    Quest quest{.questProgress = c.progress, .questTarget = c.target};
    EXPECT_TRUE(quest.Advance(c.quantity));
    EXPECT_EQ(quest.questProgress, c.after) << c.progress << " + " << c.quantity;
  }
  // Progress beyond the target is left as stored, not cut back to 5, and the call reports that
  // nothing moved.
  Quest done{.questProgress = 7, .questTarget = 5};
  EXPECT_FALSE(done.Advance(1));
  EXPECT_EQ(done.questProgress, 7);
}

}  // namespace
}  // namespace qv

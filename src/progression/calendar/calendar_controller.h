// The daily-rewards calendar, and the reward operations that the stories, the surprise egg and the
// reward panel pay through as well.
#pragma once

#include <string>

#include "engine/component.h"
#include "model/date_time.h"
#include "model/reward_codes.h"
#include "model/reward_string.h"

namespace qv {

class RewardPayout;

class CalendarController : public SingletonComponent<CalendarController> {
 public:
  void ShowCalendar();
  void HideCalendar();
  void ResetCalendar();
  void ResetInit();

  // The first day is ready at once. Both are safe to ask at any time.
  bool IsRewardReady() const;
  TimeSpan GetRemainingTimeSpan() const;

  // Each returns the reward's localised name, or nothing for an amount of 0. What is paid out over
  // time is never lost: it is credited at once when the game quits or is minimised.
  std::string RewardHintBombs(int amount, int storyMode = StoryMode::None);
  std::string RewardUndoBombs(int amount, int storyMode = StoryMode::None);
  std::string RewardTimeBombs(int amount, int storyMode = StoryMode::None);
  std::string RewardWinBombs(int amount, int storyMode = StoryMode::None);
  std::string RewardGlimos(int amount, int storyMode = StoryMode::None);
  std::string RewardExtractor(int days, int storyMode = StoryMode::None);
  // All that a story or an egg holds.
  void RewardAll(const Reward& reward, int storyMode = StoryMode::None);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  void CalendarButtonClicked(int dayNumber, int rewardValue, const std::string& rewardSprite);
  void Dismiss();
  std::string Pay(int type, const char* nameKey, int amount, int storyMode);

  RewardPayout* payout_ = nullptr;
};

}  // namespace qv

/*
 * Keeps the two stories in memory, advances them as play reports progress, pays their rewards and
 * draws their successors. The quests are read when a profile is replaced and copied back just
 * before it is written, while the reward and the claimed flag live in the profile itself. A
 * story's state is not stored but worked out by StateOf, where an empty reward string means that
 * there is no story. Progress runs from UpdateQuest through Advance to a queued save and a redraw.
 * A collected daily story reports to UpdateQuest in its turn, and so can advance the monthly one.
 */
#include "progression/quests/story_controller.h"

#include <span>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/json_util.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/lives_manager.h"
#include "progression/notification_controller.h"
#include "progression/quests/stories_panel.h"
#include "progression/shop/shop_catalogue.h"
#include "progression/timer_button.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// Set while the monthly story on show has paid a style item.
constexpr char kLastItemKey[] = "LastItem";

GameVariables& profile() { return *GameVariables::instance; }

// A story as the profile stores it.
struct StoredStory {
  // Views of the profile's own entries, so that writing through them changes the profile. The
  // three are indexed together and must be equally long.
  std::span<int> ids, progress, targets;
};

StoredStory StoredOf(const StoryKind& kind) {
  Profile& p = profile();
  if (kind.mode == StoryMode::Daily) {
    return {p.dailyStoryIds, p.dailyStoryProgress, p.dailyStoryTarget};
  }
  return {p.monthlyStoryIds, p.monthlyStoryProgress, p.monthlyStoryTarget};
}

// Always as many quests as the profile keeps. A story that asks for a level that does not exist is
// forgotten, and a new one is drawn in its place.
Story ReadStory(const StoryKind& kind) {
  const StoredStory stored = StoredOf(kind);
  Story story;
  for (std::size_t i = 0; i < stored.ids.size(); ++i) {
    const int id = stored.ids[i];
    const bool isLevel = QuestId::IsLevelQuest(id);
    story.push_back(
        {id, stored.progress[i], stored.targets[i],
         isLevel && kind.mode == StoryMode::Daily ? profile().dailyStoryLevelDifficulty : 0});
    // Clearing the reward is what forgets the story: StateOf then gives None, Advance ignores the
    // quests that are still returned here, and ToggleStoryPanels draws a new story when the tab is
    // opened. A reward that is already empty means there is nothing to forget, so no warning is
    // logged.
    std::string& reward = profile().*kind.reward;
    if (isLevel && !reward.empty() && !Const::LevelExists(QuestId::World(id), QuestId::Level(id))) {
      LogWarning("The {} story asks for level {}, which does not exist; a new one is drawn.",
                 kind.mode == StoryMode::Daily ? "daily" : "monthly", id);
      reward.clear();
    }
  }
  return story;
}

void AppendBadge(const StoryKind& kind) {
  NotificationController::instance->AppendNotification(kind.badge, 0);
}

void RemoveBadge(const StoryKind& kind) {
  NotificationController::instance->RemoveNotification(kind.badge, 0);
}

// For changes that can come at any time: a panel that is not running is left alone. ShowTab draws
// without that test, for a tab that is being opened.
void RedrawPanel() {
  if (StoriesPanel::instance && StoriesPanel::instance->isRunning()) StoriesPanel::instance->Show();
}

void ShowTab() {
  if (StoriesPanel::instance) StoriesPanel::instance->Show();
}

void GiveStyleItem(int code) {
  ShopCatalogue::HandOver(profile(), code);
  // The hat that is being worn may have gained or lost a life.
  LivesManager::instance->StartAfterDataLoad();
  NotificationController::instance->AppendNotification(ShopItemCode::Category(code),
                                                       ShopItemCode::Item(code));
  GameController::ShowMessage(Localize("_05_StyleItemReceived"), ToastMode::StyleItem, code);
  // Handing over the last premium item can leave none for sale. The key keeps MonthlyRewardIsItem
  // true for the story just paid, until DrawStory deletes it for the next one.
  CheckedPrefs::SetInt(kLastItemKey, 1);
}

// A style item replaces the Glimos of a monthly reward and nothing else: with 2 undo bombs and 50
// Glimos in it, the player gets the item and the 2 bombs. When no premium item is for sale, the
// Glimos are paid as they stand.
void PayReward(const StoryKind& kind) {
  Reward reward = RewardString::Parse(profile().*kind.reward);
  if (kind.mode == StoryMode::Monthly) {
    const std::vector<int> unlockedPremiumItems = PremiumItemsForSale(profile());
    if (!unlockedPremiumItems.empty()) {
      GiveStyleItem(Random::Pick(unlockedPremiumItems));
      reward.glimos = 0;
    }
  }
  CalendarController::instance->RewardAll(reward, kind.mode);
}

}  // namespace

void StoryController::OnEnable() {
  Listen(JsonUtil::BeforeWriting, [this] { TransferStoriesToVariables(); });
  // At once, so that no save writes the quests of the last profile into this one.
  Listen(UserController::ProfileReplaced, [this] { LoadStoriesFromVariables(); });
  // Renewing judges the quests in memory, so it relies on ProfileReplaced having loaded them. The
  // countdowns start last, because a renewed story resets its timer.
  Listen(PanelEvents::DataLoaded, [this] {
    for (const StoryKind& kind : kStoryKinds) RenewIfExpired(kind);
    InitButtons();
  });
}

void StoryController::LoadStoriesFromVariables() {
  for (const StoryKind& kind : kStoryKinds) StoryOf(kind) = ReadStory(kind);
}

// What a story lacks keeps its stored entries.
void StoryController::TransferStoriesToVariables() const {
  // Until the first load both stories are empty, so a write that comes earlier leaves the stored
  // quests as they were.
  for (const StoryKind& kind : kStoryKinds) {
    const StoredStory stored = StoredOf(kind);
    const Story& story = QuestsOf(kind);
    for (std::size_t i = 0; i < stored.ids.size(); ++i) {
      if (i >= story.size()) {
        LogInfo("{} i < count{} {}", kind.mode == StoryMode::Daily ? "dailystory" : "monthstory", i,
                story.size());
        continue;
      }
      stored.ids[i] = story[i].questId;
      stored.progress[i] = story[i].questProgress;
      stored.targets[i] = story[i].questTarget;
    }
  }
  // The difficulty has a single field of its own in the profile, apart from the lists above.
  // ReadStory gives it back to the level quests of the daily story.
  for (const Quest& quest : dailyStory) {
    if (QuestId::IsLevelQuest(quest.questId)) {
      profile().dailyStoryLevelDifficulty = quest.questDifficulty;
    }
  }
}

const Story& StoryController::QuestsOf(const StoryKind& kind) const {
  return kind.mode == StoryMode::Daily ? dailyStory : monthlyStory;
}

Story& StoryController::StoryOf(const StoryKind& kind) {
  return kind.mode == StoryMode::Daily ? dailyStory : monthlyStory;
}

// The reward is tested first, since quests may remain in memory after their reward was cleared.
// The claimed flag counts just for a finished story; an unfinished one is Running whatever the
// flag says.
StoryState StoryController::StateOf(const StoryKind& kind) const {
  const Story& story = QuestsOf(kind);
  if ((profile().*kind.reward).empty()) return StoryState::None;
  if (!IsStoryComplete(story)) return StoryState::Running;
  return profile().*kind.claimed ? StoryState::Claimed : StoryState::Complete;
}

bool StoryController::MonthlyRewardIsItem() const {
  // The key answers for a story that has been paid, the list for one whose reward is still to
  // come.
  return CheckedPrefs::HasKey(kLastItemKey) || !PremiumItemsForSale(profile()).empty();
}

// Replaces the story without asking about its state, so callers must see to it that no uncollected
// reward is lost. Storing a reward is what makes the new story exist for StateOf.
void StoryController::DrawStory(const StoryKind& kind) {
  const bool daily = kind.mode == StoryMode::Daily;
  StoryOf(kind) = daily ? GenerateDailyStory(profile()) : GenerateMonthlyStory();
  profile().*kind.reward = RewardString::Format(GenerateRewards(kind.mode));
  profile().*kind.claimed = false;
  if (!daily) CheckedPrefs::DeleteKey(kLastItemKey);
  TimerButton::ResetTimer(kind.timer);
  UserController::SaveInQueue();
  AppendBadge(kind);
  UpdateNotificationLEDs();
}

void StoryController::CreateStory() {
  DrawStory(StoryKindOf(storyDialogMode));
  ShowTab();
}

// Leaves None to the opening of the tab, and Complete to CollectRewards, which calls here again
// once the reward is paid. A Running story whose time is over is replaced, and its progress goes
// with it.
void StoryController::RenewIfExpired(const StoryKind& kind) {
  const StoryState state = StateOf(kind);
  if (state == StoryState::None || state == StoryState::Complete) return;
  if (!TimerButton::TimeExpired(kind.timer)) return;
  kind.mode == StoryMode::Daily ? CreateDailyStory() : CreateMonthlyStory();
  RedrawPanel();
}

void StoryController::CreateDailyStoryDirectly() {
  CreateDailyStory();
  RedrawPanel();
}

void StoryController::CreateMonthlyStoryDirectly() {
  CreateMonthlyStory();
  RedrawPanel();
}

void StoryController::InitButtons() {
  if (StoriesPanel::instance) StoriesPanel::instance->InitButtons();
}

void StoryController::UpdateQuest(int questId, int quantity) {
  // A level quest is checked against the last game played, from the status the level had before
  // and the difficulty chosen. Missions skip this test.
  if (QuestId::IsLevelQuest(questId) &&
      !CountsForLevelQuest(profile().oldLevelStatus, profile().selectedDifficulty)) {
    return;
  }
  bool advanced = false;
  // Advance stands on the right of |=, which does not short-circuit, so one report reaches both
  // stories. The animation, the save and the redraw then happen once for the two.
  for (const StoryKind& kind : kStoryKinds) advanced |= Advance(kind, questId, quantity);
  if (!advanced) return;
  PlayUpdateQuestAnimation();
  UserController::SaveInQueue();
  RedrawPanel();
}

// True when a quest moved. A quest stops at its target, so with 2 of 3 done a quantity of 5 brings
// it to 3 and gives true, and the next report gives false. That is why the badge and the sound
// below come once and not with later reports.
bool StoryController::Advance(const StoryKind& kind, int questId, int quantity) {
  if (StateOf(kind) == StoryState::None) return false;
  Story& story = StoryOf(kind);
  const auto quest = std::ranges::find(story, questId, &Quest::questId);
  if (quest == story.end() || !quest->Advance(quantity)) return false;
  if (IsStoryComplete(story)) {
    AppendBadge(kind);
    UpdateNotificationLEDs();
  }
  if (quest->IsQuestComplete()) AudioController::CompleteQuest();
  return true;
}

void StoryController::CollectRewards() {
  const StoryKind& kind = StoryKindOf(storyDialogMode);
  // Also stops a second tap, which finds the story Claimed or already replaced.
  if (StateOf(kind) != StoryState::Complete) return;
  // First, so that no save holds both the reward and the right to collect it.
  profile().*kind.claimed = true;
  RemoveBadge(kind);
  PayReward(kind);
  OptionsController::instance->UpdateGlimosValue();
  AudioController::Collect();
  // A collected daily story counts as one step of the monthly quest that asks for them.
  if (kind.mode == StoryMode::Daily) UpdateQuest(QuestId::MonthlyDailyStory);
  UserController::SaveInQueue();
  // The story is Claimed by now, so if its countdown ran out while the reward waited, the next one
  // is drawn at once.
  RenewIfExpired(kind);
  RefreshDisplay();
}

// Starts the level of the first daily quest, as long as that quest has no progress yet.
void StoryController::JumpToLevel() {
  if (StateOf(kDailyStory) == StoryState::None || dailyStory[0].questProgress != 0) return;
  // While the scene is changing, the selection is already the quest's level. A second tap would
  // store that as the level before the jump, over the player's own choice.
  if (LoaderController::instance->IsLeavingScene()) return;
  const Quest& quest = dailyStory[0];
  Profile& p = profile();
  // Must come before the three assignments below, which overwrite the choice being kept.
  CheckedPrefs::SetInt(
      PrefKey::LevelBeforeJump,
      LevelChoice{p.selectedWorld, p.selectedLevel, p.selectedDifficulty}.Encode());
  p.selectedWorld = QuestId::World(quest.questId);
  p.selectedLevel = QuestId::Level(quest.questId);
  p.selectedDifficulty = quest.questDifficulty;
  RemoveBadge(kDailyStory);
  UpdateNotificationLEDs();
  GameController::ChangeScene(SceneName::Board);
}

void StoryController::TogglePanelsClick(int storyType) {
  AudioController::ButtonTap();
  const StoryKind& other = storyType == StoryMode::Monthly ? kDailyStory : kMonthlyStory;
  // Leaving a tab counts as having seen it, so its badge goes, unless the story is complete and
  // the badge may point to a waiting reward. ToggleStoryPanels refreshes the badges on screen
  // afterwards.
  if (!IsStoryComplete(QuestsOf(other))) RemoveBadge(other);
  ToggleStoryPanels(storyType);
}

void StoryController::ToggleStoryPanels(int storyType) {
  // Set first, because CreateStory draws the story of this mode and the panel opens the tab that
  // matches it.
  storyDialogMode = storyType;
  UpdateNotificationLEDs();
  if (StateOf(StoryKindOf(storyType)) == StoryState::None) return CreateStory();
  ShowTab();
}

void StoryController::UpdateNotificationLEDs() {
  if (StoriesPanel::instance) StoriesPanel::instance->ShowBadges();
  OptionsController::instance->UpdateNotificationLEDs();
  PanelsController::instance->UpdateNotificationLEDs();
}

void StoryController::PlayUpdateQuestAnimation() {
  OptionsController::instance->PlayUpdateQuestAnimation();
}

void StoryController::AppendInitialStoryNotifications() {
  // Marks both tabs unread without looking at their state, so this works before a story has been
  // drawn.
  for (const StoryKind& kind : kStoryKinds) AppendBadge(kind);
  UpdateNotificationLEDs();
}

}  // namespace qv

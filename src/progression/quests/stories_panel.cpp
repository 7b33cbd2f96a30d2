/*
 * Builds the two tabs of the stories dialog from the kTabs table and fills them from what
 * StoryController keeps. A tab makes its button, quest rows, prize shelf and countdown once, when
 * the panel is constructed; later calls change their contents and visibility. Show compares a
 * tab's mode with the controller's storyDialogMode, and the open tab then reads its quests, reward
 * and state afresh. Taps go the other way: the tab, collect and jump actions call StoryController,
 * which changes the stories and has the panel drawn again.
 */
#include "progression/quests/stories_panel.h"

#include <fmt/core.h>

#include "engine/animator.h"
#include "engine/ui/layout_group.h"
#include "model/game_variables.h"
#include "progression/notification_controller.h"
#include "progression/quests/mission_controller.h"
#include "progression/quests/story_controller.h"
#include "progression/timer_button_script.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/small_components.h"

namespace qv {
namespace {

constexpr float kInnerWidth = 840;
constexpr float kRowsTop = 408;
// The rows share this height whatever their number, and so end at 408 - 580 = -172. The tag on the
// prize shelf reaches up to -312 + 100 + 29 = -183, which leaves 11 to spare.
constexpr float kRowsHeight = 580;
constexpr float kRowGap = 12;
constexpr float kRestingTabScale = 0.87f;

struct TabLayout {
  StoryKind kind;
  // Begins the names of the tab's rows, reward badges and unread badge.
  const char* prefix;
  // The names of the tab's button, of the highlight that marks it open, and of its page.
  const char* button;
  const char* mask;
  const char* panel;
  const char* titleKey;
  // At least as many as the story has quests, for Tab::Show indexes the rows by quest.
  int rows;
  float buttonX;
};
constexpr TabLayout kTabs[] = {{kDailyStory, "daily", "DailyButton", "DailyButtonMask",
                                "DailyPanel", "Stories.Daily", 2, -212},
                               {kMonthlyStory, "monthly", "MonthlyButton", "MonthlyButtonMask",
                                "MonthlyPanel", "Stories.Monthly", 4, 212}};

// In the order of the reward badges, which are numbered from 1.
struct Prize {
  const char* sprite;
  int Reward::*amount;
};
// Glimos must stay last: ShowPrizes turns the last badge into the style item when a monthly reward
// pays one in their place.
constexpr Prize kPrizes[] = {
    {"board/bombs/undo", &Reward::undoBombs},         {"board/bombs/time", &Reward::timeBombs},
    {"board/bombs/hint", &Reward::hintBombs},         {"board/bombs/win", &Reward::winBombs},
    {"ui/icons/extractorOn", &Reward::extractorDays}, {"board/bombs/glimo", &Reward::glimos}};

struct PrizeBadge {
  Image& image;
  Text& amount;

  // Hides the whole badge, picture and amount together, when there is none of the prize: 0 leaves
  // nothing on the shelf, 3 shows "x 3".
  void Show(int count) {
    image.object().parent()->SetActive(count > 0);
    amount.text = fmt::format("x {}", count);
  }
};

PrizeBadge BuildPrizeBadge(Object& shelf, const std::string& name, const Prize& prize) {
  Object& badge = ui::Group(shelf, name, {0, 0, 126, 150});
  Image& image = ui::Picture(badge, name + "Image", prize.sprite, {0, 22, 104, 104});
  Text& amount = ui::Value(badge, "Amount", {0, -52, 126, 44}, 36);
  // A reward read from a save may have as many digits as an int.
  amount.style.minSize = 14;
  return {image, amount};
}

// What stands in place of the countdown while the reward waits.
Object& BuildCollectGroup(Object& footer, ui::Box chest) {
  Object& sides = ui::Group(footer, "Ready");
  ui::Picture(sides, "Rays", "ui/kit/rays", {chest.x, chest.y, 236, 236}, ui::kPrimary)
      .object()
      .Add<Rotator>(25);
  ui::Picture(sides, "Chest", "ui/rewards/chestFull", chest);
  ui::TextButton(
      sides, "CollectStory", "Stories.Collect", {120, 0, 480, 124},
      [] { StoryController::instance->CollectRewards(); }, ui::kPrimary);
  // The clip names its targets, so these keys must match the names given to the button and the
  // chest above. In 1.2 seconds the button swells to 1.05 and back, while the chest rocks by 5 to
  // both sides within the first 0.4 and then rests.
  ui::Loop(sides, Clip("Beckon")
                      .Key("CollectStory", Property::Scale, {{0, 1}, {0.6f, 1.05f}, {1.2f, 1}})
                      .Key("Chest", Property::Rotation,
                           {{0, 0}, {0.1f, 5}, {0.25f, -5}, {0.4f, 0}, {1.2f, 0}}));
  return sides;
}

TimerButtonScript& BuildCountdown(Object& page, int timer) {
  Object& footer = ui::Group(page, "StoryTimer", {0, -504, kInnerWidth, 170});
  const ui::Box chest{-280, 0, 190, 190};
  Text& time = ui::Value(footer, "TimeLeft", {120, -26, 540, 70}, 54);
  const ui::Box caption{120, 38, 540, 50};
  Image& closed = ui::Picture(footer, "ClosedChest", "ui/rewards/chestClosed", chest);
  // The caption is a child of the closed chest, so that it shows and hides with it. Its x is
  // therefore counted from the chest: 120 - (-280) = 400 puts it at 120 in the footer, in line
  // with the time above it.
  ui::Label(closed.object(), "Caption", "Stories.TimeLeft",
            {caption.x - chest.x, caption.y, caption.width, caption.height}, 36);
  Object& sides = BuildCollectGroup(footer, chest);
  auto& countdown = footer.Add<TimerButtonScript>(
      timer, TimerButtonScript::Parts{
                 .buttonText = time,
                 .kinderImage = closed,
                 .kinderImage2 = ui::Picture(footer, "EmptyChest", "ui/rewards/chestEmpty", chest),
                 .subtitle = ui::Label(footer, "NextStory", "Stories.NextIn", caption, 36).object(),
                 .sides = sides});
  // Found by the name that BuildCollectGroup gives the button, so the two must be renamed
  // together.
  countdown.buttonScript = sides.Find("CollectStory")->Get<Button>();
  return countdown;
}

}  // namespace

class StoriesPanel::Tab {
 public:
  Tab(Object& panel, const TabLayout& layout);

  void Show();
  void InitButton() { countdown_->InitButton(); }
  void ShowBadge() {
    badge_->SetActive(
        NotificationController::instance->CategoryHasUnreadNotifications(kind_.badge));
  }

 private:
  void BuildButton(Object& panel, const TabLayout& layout);
  void BuildRows(int count);
  void BuildPrizes();
  void ShowPrizes();

  // Refers into kTabs, which lives as long as the program, so the tab needs no copy.
  const StoryKind& kind_;
  std::string prefix_;
  Object& page_;
  Object* button_ = nullptr;
  Object* mask_ = nullptr;
  Object* badge_ = nullptr;
  std::vector<MissionController> rows_;
  Object* shelf_ = nullptr;
  std::vector<PrizeBadge> prizes_;
  TimerButtonScript* countdown_ = nullptr;
};

StoriesPanel::Tab::Tab(Object& panel, const TabLayout& layout)
    : kind_(layout.kind), prefix_(layout.prefix), page_(ui::Group(panel, layout.panel).Hidden()) {
  BuildButton(panel, layout);
  // The rows must be the first children of the page: the clip below takes their names from
  // page_.child(i), and would move the prizes or the footer if those were built earlier.
  BuildRows(layout.rows);
  BuildPrizes();
  countdown_ = &BuildCountdown(page_, kind_.timer);

  Clip appear("Appear");
  for (int i = 0; i < layout.rows; ++i) {
    const std::string row = page_.child(i).name;
    // The rows come in 0.05 seconds apart. The first starts at 0.01, which keeps its second key
    // off the one at 0; the fourth starts at 0.16, is opaque at 0.31 and in place at 0.36.
    const float start = 0.01f + 0.05f * i;
    appear.Key(row, Property::Alpha, {{0, 0}, {start, 0}, {start + 0.15f, 1}})
        .Key(row, Property::X, {{0, 40}, {start, 40}, {start + 0.2f, 0}}, Ease::Out);
  }
  auto& animator = page_.Add<Animator>().Add(appear);
  animator.defaultState = appear.name;
  animator.unscaledTime = true;
}

void StoriesPanel::Tab::BuildButton(Object& panel, const TabLayout& layout) {
  const ui::Box box{layout.buttonX, 484, 412, 112};
  // Captures the mode alone and not the tab, so the action does not depend on where the tab lives.
  const auto open = [mode = kind_.mode] { StoryController::instance->TogglePanelsClick(mode); };
  button_ = &ui::Key(panel, layout.button, box, open).object();
  mask_ =
      &ui::Picture(*button_, layout.mask, "ui/kit/button", {}, ui::kPrimary).object().Stretched();
  ui::Label(*button_, "Text", layout.titleKey, {0, 6, box.width - 50, 76}, 48);
  badge_ = &ui::Badge(*button_, prefix_ + "QuestsButtonNotification",
                      {box.width / 2 - 16, box.height / 2 - 10});
}

void StoriesPanel::Tab::BuildRows(int count) {
  // Two rows get (580 - 12) / 2 = 284 each, centred at 266 and -30; four get (580 - 36) / 4 = 136,
  // the first of them centred at 340.
  const float height = (kRowsHeight - kRowGap * (count - 1)) / count;
  for (int i = 0; i < count; ++i) {
    const float y = kRowsTop - height / 2 - i * (height + kRowGap);
    ui::Action quickGo;
    // JumpToLevel plays the first quest of the daily story, so its action belongs to the first
    // daily row; the other rows get an empty one.
    if (kind_.mode == StoryMode::Daily && i == 0) {
      quickGo = [] { StoryController::instance->JumpToLevel(); };
    }
    rows_.emplace_back(page_, fmt::format("{}Quest{}", prefix_, i + 1),
                       ui::Box{0, y, kInnerWidth, height}, std::move(quickGo));
  }
}

void StoriesPanel::Tab::BuildPrizes() {
  Object& well =
      ui::Picture(page_, "Rewards", "ui/kit/well", {0, -312, kInnerWidth, 196}, ui::kSheet)
          .object();
  Object& tag = ui::Picture(well, "Tag", "ui/kit/pill", {0, 100, 300, 58}, ui::kSheet).object();
  ui::Label(tag, "Text", "Stories.Reward", {0, 0, 260, 48}, 34);
  shelf_ = &ui::Group(well, "Shelf", {0, -10, kInnerWidth, 150});
  shelf_->Add<LayoutGroup>(Axis::Horizontal, 8);
  for (int i = 0; const Prize& prize : kPrizes) {
    prizes_.push_back(BuildPrizeBadge(*shelf_, fmt::format("{}Reward{}", prefix_, ++i), prize));
  }
}

void StoriesPanel::Tab::Show() {
  const StoryController& stories = *StoryController::instance;
  const bool open = stories.storyDialogMode == kind_.mode;
  button_->Scaled(open ? 1 : kRestingTabScale);
  mask_->SetActive(open);
  page_.SetActive(open);
  // A closed tab keeps its old contents, which are drawn again when it opens.
  if (!open) return;
  const Story& story = stories.QuestsOf(kind_);
  for (std::size_t i = 0; i < story.size(); ++i) {
    const Quest& quest = story[i];
    rows_[i].SetValues(LoadSprite(QuestPicture(quest.questId)),
                       GetQuestDescription(quest.questId, quest.questTarget, quest.questDifficulty),
                       quest.questProgress, quest.questTarget, quest.questId);
  }
  ShowPrizes();
  countdown_->RefreshButton();
}

void StoriesPanel::Tab::ShowPrizes() {
  const StoryController& stories = *StoryController::instance;
  const Reward reward = RewardString::Parse(GameVariables::instance->*kind_.reward);
  // The badges were built from kPrizes in its own order, so one index serves both.
  for (std::size_t i = 0; i < prizes_.size(); ++i) prizes_[i].Show(reward.*kPrizes[i].amount);

  const bool item = kind_.mode == StoryMode::Monthly && stories.MonthlyRewardIsItem();
  PrizeBadge& last = prizes_.back();
  // Set on every draw, as a later monthly story may pay Glimos again after one that paid an item.
  last.image.sprite = LoadSprite(item ? "ui/icons/styleItem" : std::rbegin(kPrizes)->sprite);
  // The loop above hides this badge when the reward holds no Glimos, so the item has to bring it
  // back, with a count of 1.
  if (item) last.Show(1);
  shelf_->alpha = stories.StateOf(kind_) == StoryState::Claimed ? 0.45f : 1;
}

StoriesPanel::StoriesPanel(Object& panel) {
  ui::Ribbon(panel, "Title", "_05_Quests", {0, 630}, 620);
  for (const TabLayout& layout : kTabs) tabs_.push_back(std::make_unique<Tab>(panel, layout));
  DialogParts::AddClose(panel, "CloseStories", DialogParts::CloseCorner(panel.size));
}

// Defined here, where Tab is complete: the header just declares it, and unique_ptr needs the whole
// type to delete one.
StoriesPanel::~StoriesPanel() = default;

void StoriesPanel::Show() {
  // Closed tabs are called as well, because Tab::Show is also what hides their page and mask.
  for (const auto& tab : tabs_) tab->Show();
}

void StoriesPanel::ShowBadges() {
  for (const auto& tab : tabs_) tab->ShowBadge();
}

void StoriesPanel::InitButtons() {
  for (const auto& tab : tabs_) tab->InitButton();
}

void BuildStoriesPanel(Object& panel) { panel.Add<StoriesPanel>(panel); }

}  // namespace qv

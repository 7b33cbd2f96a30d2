/*
 * Fills the profile sheet with the name row, two tallies, the lives card, the equipment and the
 * answers at the foot. The constructor builds everything once; OnEnable settles the buttons and
 * brings the values up to date each time the sheet appears. After that, LivesManager's event or a
 * call from PanelsController refreshes them. Equipment and its out-of-lives notice share one box
 * and take turns in it.
 */
#include "shell/dialogs/profile_dialog.h"

#include <fmt/core.h>

#include <numeric>

#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/lives_manager.h"
#include "progression/notification_controller.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/equipment_controller.h"
#include "shell/dialogs/name_editor.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using DialogParts::AddAnswer;
using DialogParts::AddCard;

constexpr float kRowWidth = 830;
// How far Close and Stories stand to either side of the middle when both are shown.
constexpr float kAnswerX = 215;
constexpr ui::Box kEquipmentBox{0, -203, kRowWidth, 480};
// Three stars for each level of all the worlds: worlds of 20 and 30 levels would give 150.
constexpr int kAllStars = 3 * std::reduce(Const::LEVELS_COUNT.begin(), Const::LEVELS_COUNT.end());

struct Slot {
  const char* name;
  int category;
};
constexpr Slot kSlots[] = {{"EquipmentHat", ShopCategory::Hat},
                           {"EquipmentGlasses", ShopCategory::Glasses},
                           {"EquipmentBeard", ShopCategory::Beard},
                           {"EquipmentWeapon", ShopCategory::Weapon}};

Text& AddTally(Object& sheet, std::string_view name, float x, std::string_view icon, Tint tint) {
  Object& card = AddCard(sheet, name, {x, 368, 405, 116});
  ui::Icon(card, "Icon", icon, {-135, 3}, 84, tint);
  return ui::Value(card, "Text", {45, 0, 260, 80}, 50);
}

}  // namespace

// The badge is placed on storiesButton_, which therefore has to be declared before it.
ProfileDialog::ProfileDialog(Object& sheet)
    : starsProgress_(AddTally(sheet, "StarsProgress", -212, "star", ColorCode::Yellow)),
      worldsProgress_(AddTally(sheet, "WorldsProgress", 212, "map", ColorCode::Theme)),
      lives_(AddCard(sheet, "Lives", {0, 175, kRowWidth, 240})),
      equipment_(ui::Group(sheet, "Equipment", kEquipmentBox)),
      equipmentStatus_(ui::Group(sheet, "EquipmentStatus", kEquipmentBox)),
      closeButton_(AddAnswer(sheet, "CloseButton", "Dialog.Close", 0, DialogOutcomes::OnCancelClick)
                       .object()),
      storiesButton_(AddAnswer(sheet, "StoriesButton", "Dialog.Stories", kAnswerX,
                               [] { OptionsController::instance->OnShowStoriesDialog(); })
                         .object()),
      questsButtonNotification_(
          ui::Badge(storiesButton_, "Badge", DialogParts::kAnswerSize / 2.0f - Vec2(10, 8))) {
  NameEditor::Create(sheet, {0, 500, kRowWidth, 116});
  // The four rows land at 183, 61, -61 and -183. At a height of 114 they fill the 480 of
  // kEquipmentBox exactly, with gaps of 8, so a fifth slot would need new numbers.
  float y = 183;
  for (const Slot& slot : kSlots) {
    Object& row = ui::Hotspot(equipment_, slot.name, {0, y, kRowWidth, 114}, nullptr).object();
    slots_.push_back(&row.Add<EquipmentController>(row, slot.category));
    y -= 122;
  }
  ui::Icon(equipmentStatus_, "Icon", "heartEmpty", {0, 140}, 140);
  ui::Highlight(equipmentStatus_, "Highlight", {0, -85, kRowWidth, 270});
  ui::Label(equipmentStatus_, "Text", "_01_NoEnergyEquipment", {0, -85, 740, 230}, 46,
            ColorCode::Red);
}

void ProfileDialog::OnEnable() {
  Listen(LivesManager::UpdateValues, [this] { UpdateProfileValues(); });
  const bool hasStories = GameVariables::instance->IsMessageDisplayed(MessageFlag::BotArrived);
  storiesButton_.SetActive(hasStories);
  // Close moves to the middle when it is the only answer. Both positions are set each time, as the
  // stories can become available between two openings.
  closeButton_.position.x = hasStories ? -kAnswerX : 0;
  UpdateNotificationLEDs();
  UpdateProfileValues();
}

void ProfileDialog::UpdateProfileValues() {
  // Calls can arrive while the dialog is not running, for instance through PanelsController. They
  // are dropped, and OnEnable catches up at the next opening.
  if (!isRunning()) return;
  const Profile& profile = *GameVariables::instance;
  starsProgress_.text = fmt::format("{}/{}", UserController::GetPlayerScore(), kAllStars);
  worldsProgress_.text =
      fmt::format("{}/{}", std::ranges::count(profile.worldStatus, WorldStatus::Complete),
                  profile.worldStatus.size());
  lives_.Refresh();

  // Until the BotArrived message has been displayed, a count of 0 does not lock the equipment.
  const bool spent =
      profile.IsMessageDisplayed(MessageFlag::BotArrived) && profile.currentLives == 0;
  equipmentStatus_.SetActive(spent);
  equipment_.SetActive(!spent);
  // The slots are refreshed even while the notice hides them, so they are current when the group
  // returns.
  for (EquipmentController* slot : slots_) slot->Refresh();
}

void ProfileDialog::UpdateNotificationLEDs() {
  if (!isRunning()) return;
  const NotificationController& badges = *NotificationController::instance;
  // One unread story, daily or monthly, is enough to light the badge.
  questsButtonNotification_.SetActive(
      badges.CategoryHasUnreadNotifications(NotificationCategory::DailyStory) ||
      badges.CategoryHasUnreadNotifications(NotificationCategory::MonthlyStory));
}

}  // namespace qv

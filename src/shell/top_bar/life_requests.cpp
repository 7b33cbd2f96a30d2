#include "shell/top_bar/life_requests.h"

#include <iterator>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "progression/lives_manager.h"
#include "progression/shop/developer_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv::LifeRequests {
namespace {

void Request(bool (LivesManager::*allowed)() const, void (LivesManager::*grant)(),
             std::string_view refusal, std::string_view success) {
  LivesManager* lives = LivesManager::instance;
  if (!lives) return;
  if (!(lives->*allowed)()) return Log(LogLevel::Info, refusal);
  (lives->*grant)();
  RefreshDisplays();
  Log(LogLevel::Info, success);
}

}  // namespace

void RefillOne(std::string_view refusal) {
  Request(&LivesManager::canRefillLives, &LivesManager::refillOneLife, refusal,
          "Debug: 1 life has been refilled!");
}

void RefillAll() {
  Request(&LivesManager::canRefillLives, &LivesManager::refillAllLives,
          "Debug: You already have full lives.", "Debug: All lives has been refilled!");
}

void LoseOne() {
  Request(&LivesManager::canLoseLife, &LivesManager::loseOneLife,
          "Debug: You cannot lose any lives at this state!", "Debug: One life has been lost!");
}

void BuyUnlimited() {
  Request(&LivesManager::canGetUnlimitedLives, &LivesManager::getUnlimitedLives,
          "Debug: You already have unlimited lives!",
          "Debug: Unlimited lives have been activated!");
}

bool CanPlay() {
  if (!LivesManager::instance) return false;
  if (LivesManager::instance->canPlay()) return true;
  LogInfo("Debug: You are out of lives and cannot play!");
  return false;
}

int ExtraSlotPrice(int slotsOwned) {
  constexpr int kBySlotsOwned[] = {50, 100, 150, 200};
  constexpr int kOtherwise = 250;
  const bool listed = slotsOwned >= 0 && slotsOwned < std::ssize(kBySlotsOwned);
  return listed ? kBySlotsOwned[slotsOwned] : kOtherwise;
}

void BuyExtraSlot() {
  Profile& profile = *GameVariables::instance;
  const int price = ExtraSlotPrice(profile.extraLives);
  if (profile.glimos < price) {
    return GameController::ShowMessage(Localize("Msg.NotEnoughGlimos"), ToastMode::Error);
  }
  if (!LivesManager::instance) return;
  if (!LivesManager::instance->canGetExtraLifeSlot()) {
    return GameController::ShowMessage("You cannot buy any extra life slots", ToastMode::Error);
  }
  profile.glimos -= price;
  LivesManager::instance->getExtraLifeSlot();
  OptionsController::instance->UpdateGlimosValue();
  RefreshDisplays();
  GameController::ShowMessage(Localize("_01_EnergyPurchased"), ToastMode::Info);
  if (DeveloperController::instance) DeveloperController::instance->SetExtraLivesValues();
}

void RefreshDisplays() {
  OptionsController::instance->UpdateProfileValues();
  PanelsController::instance->UpdateProfileValues();
}

}  // namespace qv::LifeRequests

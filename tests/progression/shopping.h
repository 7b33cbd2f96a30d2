// A game for a player past every lesson, with Glimos to spend and nothing popping up by itself,
// which keeps the toasts and the tutorial events that it raises.
#pragma once

#include "game_test.h"
#include "model/user_controller.h"
#include "progression/lives_manager.h"
#include "tutorial/event_manager.h"

namespace qv {

class ShoppingTest : public GameTest {
 protected:
  void StartWith(int glimos, const ProfileEdit& edit = nullptr) {
    StartAs([&](Profile& fresh) {
      Profiles::Veteran(fresh);
      fresh.glimos = glimos;
      fresh.rewardSavedTime = DateTime::Now().ToTimerTime();
      if (edit) edit(fresh);
    });
  }

  static LivesManager& lives() { return *LivesManager::instance; }

  // The last toast since this was last asked.
  std::string TakeToast() { return std::exchange(toast, {}).text; }

  ToastRequest toast;
  std::string lastEvent;

 private:
  Subscription toasts_ = UserController::ToastRequested.Subscribe(
      [this](const ToastRequest& request) { toast = request; });
  Subscription events_ =
      EventManager::EventListeners.Subscribe([this](std::string_view name) { lastEvent = name; });
};

}  // namespace qv

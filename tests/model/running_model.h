// The model alive on the real engine, with a player's folder of its own that survives a restart.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "engine/engine.h"
#include "engine/object.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/log.h"

namespace qv {

class RunningModel : public testing::Test {
 protected:
  RunningModel() : folder_(testing::TempDir() + "quorvindel-model-XXXXXX") {
    // mkdtemp writes the name it chose over the six X's, so from here on folder_ holds the real
    // path.
    EXPECT_TRUE(mkdtemp(folder_.data()));
    Restart();
  }

  ~RunningModel() override {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove_all(folder_);
  }

  // Builds everything anew over the same folder, so what was saved before is there to be loaded.
  // The engine was built on the platform and has to go first. Lines and toasts are not cleared and
  // keep growing across restarts.
  void Restart(const std::string& systemLanguage = "en") {
    engine_.reset();
    platform_.reset();
    platform_.emplace(
        PlatformOptions{folder_, PlatformOptions::OfThisMachine().bundleDir, systemLanguage},
        std::make_unique<HeadlessDisplay>());
    Clock::instance->Set(1'774'699'200'000'000);
    engine_.emplace(*platform_);
    Object& model = Stage::instance->persistent().AddChild("Model");
    model.Add<GameVariables>();
    model.Add<UserController>();
    Frame();
    UserController::LoadLocal();
  }

  void Frame() { engine_->Frame(1 / 60.0f); }
  HeadlessDisplay& display() { return static_cast<HeadlessDisplay&>(platform_->display()); }
  static GameVariables& player() { return *GameVariables::instance; }

  std::vector<std::string> lines;
  std::vector<ToastRequest> toasts;

 private:
  // Declared after the vectors, so those outlive both callbacks. As members, the two are in place
  // before the constructor body starts the model, and they catch what it logs and shows from the
  // beginning.
  LogCapture log_{[this](LogLevel, std::string_view line) { lines.emplace_back(line); }};
  Subscription toasts_ = UserController::ToastRequested.Subscribe(
      [this](const ToastRequest& toast) { toasts.push_back(toast); });
  std::string folder_;
  std::optional<Platform> platform_;
  std::optional<Engine> engine_;
};

}  // namespace qv

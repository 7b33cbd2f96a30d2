/*
 * Puts the game together on top of the engine and turns its loop. The constructor defines the
 * scenes, adds the services to the stage's persistent object and, in editor mode, suspends saving
 * before it opens the editor. Run repeats Tick until quitting is requested. Tick always runs a
 * frame, but draws and presents it only while the engine is not paused.
 */
#include "app/game.h"

#include "board/board_scene.h"
#include "editor/editor_scene.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/calendar/calendar_manager.h"
#include "progression/lives_manager.h"
#include "progression/maps/level_map_scene.h"
#include "progression/maps/world_map_scene.h"
#include "progression/notification_controller.h"
#include "progression/push_notifications.h"
#include "progression/quests/story_controller.h"
#include "progression/rewards/ads_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/market_scene.h"
#include "progression/shop/shop_scene.h"
#include "progression/timers/timer_button_manager.h"
#include "shell/about_scene.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_scene.h"
#include "shell/font_applyer.h"
#include "shell/game_controller.h"
#include "shell/loading_scene.h"
#include "shell/play_instant_controller.h"
#include "shell/toasts.h"
#include "shell/top_bar/options_scene.h"
#include "shell/welcome_scene.h"

namespace qv {
namespace {

// The stage is given the builder functions themselves; none of them is called here.
void DefineScenes(Stage& stage) {
  stage.Define(SceneName::Welcome, BuildWelcomeScene);
  stage.Define(SceneName::World, BuildWorldMapScene);
  stage.Define(SceneName::Level, BuildLevelMapScene);
  stage.Define(SceneName::Board, BuildBoardScene);
  stage.Define(SceneName::Shop, BuildShopScene);
  // The name Developer leads to the market scene, so changes to that screen belong in
  // BuildMarketScene.
  stage.Define(SceneName::Developer, BuildMarketScene);
  stage.Define(SceneName::About, BuildAboutScene);
  stage.Define(SceneName::Panels, BuildPanelsScene);
  stage.Define(SceneName::Loading, BuildLoadingScene);
  stage.Define(SceneName::Options, BuildOptionsScene);
  stage.Define(SceneName::Editor, BuildEditorScene);
}

// Each service gets a child object of its own. T is added without arguments, so it must be
// constructible from none.
template <class T>
void AddService(Object& services, std::string_view name) {
  services.AddChild(name).Add<T>();
}

// They wake in this order, before any scene, and are disabled in the opposite one. The editor
// leaves the player's reminders alone.
void AddServices(Object& services, GameOptions options) {
  AddService<GameVariables>(services, "GameVariables");
  AddService<UserController>(services, "UserController");
  AddService<LivesManager>(services, "LivesManager");
  AddService<NotificationController>(services, "NotificationController");
  AddService<TimerButtonManager>(services, "TimerButtonManager");
  AddService<CalendarManager>(services, "CalendarManager");
  AddService<StoryController>(services, "StoryController");
  AddService<CalendarController>(services, "CalendarController");
  AddService<AdsController>(services, "AdsController");
  AddService<UnifiedAdController>(services, "UnifiedAdController");
  if (!options.editor)
    AddService<PushNotificationsController>(services, "PushNotificationsController");
  AddService<PlayInstantController>(services, "PlayInstantController");
  AddService<AudioController>(services, "AudioController");
  AddService<ToastHost>(services, "ToastHost");
  AddService<FontController>(services, "FontController");
}

// Whatever happens in the editor, the player finds the game as they left it.
void OpenEditor() {
  // These three calls come before the scene is added, so that the editor starts with them already
  // in force.
  Preferences::instance->StopWriting();
  NotificationScheduler::instance->Suspend();
  UserController::SetSavingSuspended(true);
  GameController::AddEditorScene();
}

}  // namespace

// The engine is a member and so is complete before the body reaches for Stage::instance, which is
// used without a check. The platform is held by reference and must outlive the game.
Game::Game(Platform& platform, GameOptions options) : platform_(platform), engine_(platform) {
  DefineScenes(*Stage::instance);
  AddServices(Stage::instance->persistent(), options);
  if (options.editor) OpenEditor();
}

// Quitting is looked at only between ticks: a request made during a frame lets that tick finish,
// and one made before the first tick means that no frame runs.
void Game::Run() {
  while (!Application::IsQuitRequested()) Tick(platform_.display().WaitForFrame());
}

void Game::Tick(float seconds) {
  Frame(seconds);
  // The pause is read after the frame, so one that begins during the frame already keeps that
  // frame off the display.
  if (!engine_.isPaused()) platform_.display().Present(Draw());
}

// The theme's colour is asked for at each draw and not kept, so the next draw follows a change of
// it.
const DrawList& Game::Draw() { return engine_.Draw(ColorsController::GetColor(ColorCode::Theme)); }

}  // namespace qv

/*
 * Gives other code static calls into the game's shared state and services, with GameVariables
 * holding the state. A scene change ends in LoaderController; a trip first pushes the active scene
 * onto GameVariables::previousScenes, and the return pops it. The shop and market buttons are such
 * trips, made after picking up what lies on the board. The picture getters turn a world number or
 * theme index into an asset path. The singletons are used without a null check, apart from the
 * board and the camera, so they must exist before the calls that use them.
 */
#include "shell/game_controller.h"

#include <fmt/core.h>

#include "engine/camera.h"
#include "engine/localization.h"
#include "engine/stage.h"
#include "engine/ui/canvas.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/platform.h"
#include "progression/notification_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/loader_controller.h"
#include "shell/play_instant_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr int kSmallestTextureSize = 4096;
constexpr float kSquarestAspect = 1.55f;

// An entry without a key must have a Russian name, because GetTranslatedName then returns
// `russian` as it is, and a null there can't become a string. Entries with a key may leave it
// null.
struct Name {
  int speaker;
  const char* latin;
  const char* russian;
  const char* key = nullptr;  // a name that is translated, with `latin` to fall back on
};
constexpr Name kNames[] = {
    {Speaker::Vase, "Vasen", "Васен"},
    {Speaker::Coconut, "Yaka Hula", "Яка Хула"},
    {Speaker::Cone, "Gelata", "Желата"},
    {Speaker::Gate, "Distormatron 4000", "Дисторметрон 4000"},
    {Speaker::Cannon, "Gooey", "Гуй"},
    {Speaker::Boiler, "Boiler Inc.", "Бойлер Инк."},
    {Speaker::Market, "Bot's Market", nullptr, "World.BotsMarket"},
    {Speaker::StyleShop, "Style Shop", nullptr, "Sys.StyleShop"},
    {Speaker::Television, "TV", nullptr, "Sys.TV"},
    {Speaker::Station, "Flafao", "Флафао"},
    {Speaker::Boss, "The Boss", nullptr, "_Sys.TheBoss"},
    {Speaker::System, "The System", nullptr, "__Sys.TheSystem"},
    {Speaker::Mascot, "Tobrel Wendhap", "Тобрел Вендхап"},
    {Speaker::DefaultPlayer, "John Doe", "Иван Иванович"},
};

struct WorldPictures {
  const char* scenery;
  const char* locked;
};
// Indexed by world, 0 to 10, with no range check in the getters below. The number in a locked
// picture's name is the index plus one: entry 3, AmusementPark, has 04Park.
constexpr WorldPictures kWorldPictures[] = {
    {"University", nullptr},          {"QuorvindelIsland", "02Tower"},
    {"PirateCove", "03Pirate"},       {"AmusementPark", "04Park"},
    {"SpacePort", "05Rocket"},        {"BattleSnail", "06Snail"},
    {"Factory", "07Boilers"},         {"Clouds", "08Station"},
    {"SmallPlanet", "09SmallPlanet"}, {"MediumPlanet", "10MediumPlanet"},
    {"BigPlanet", "11BigPlanet"}};

GameVariables& Vars() { return *GameVariables::instance; }

// The dark picture differs by a suffix: folder World, name WorldMap and dark give
// Assets/Images/Exported/World/WorldMapDark.png.
const Sprite* Exported(std::string_view folder, std::string_view name, bool dark) {
  return LoadSprite(
      fmt::format("Assets/Images/Exported/{}/{}{}.png", folder, name, dark ? "Dark" : ""));
}

// A trip from the board takes along what still lies on it.
void TakeShoppingTrip(std::string_view scene) {
  // Off the board there is no instance and nothing to pick up. The pickup comes before the trip,
  // while the board still exists.
  if (ActiveBoard::instance) ActiveBoard::instance->pickupDroppedItems(true);
  GameController::TakeTripTo(scene);
}

}  // namespace

void GameController::Awake() {
  object().KeepAcrossScenes();
  AddPanelsScene();
  AddLoadingScene();
  AddOptionsScene();
  // On an unsupported device the overlays are still added, but the local profile is not loaded
  // here.
  if (IsDeviceSupported()) InitGooglePlayGames();
}

void GameController::ShowMessage(std::string_view text, int mode) {
  // EggCurrent stands for whichever egg is active now, so it is resolved before it is passed on.
  // Any kind other than Egg1 and Egg2 counts as Egg3. The other two overloads do not resolve it.
  if (mode == ToastMode::EggCurrent) {
    mode = Vars().kinderType == SurpriseEggType::Egg1   ? ToastMode::Egg1
           : Vars().kinderType == SurpriseEggType::Egg2 ? ToastMode::Egg2
                                                        : ToastMode::Egg3;
  }
  UserController::ShowMessage(text, mode);
}

void GameController::ShowMessage(std::string_view text, int mode, int strength) {
  UserController::ShowMessage(text, mode, strength);
}

// The type of the third argument picks the overload: 2 is a strength and 2.0f a duration. A double
// is ambiguous and does not compile.
void GameController::ShowMessage(std::string_view text, int mode, float duration) {
  UserController::ShowMessage(text, mode, duration);
}

bool GameController::IsMessageDisplayed(int messageIndex) {
  return Vars().IsMessageDisplayed(messageIndex);
}
void GameController::SetMessageDisplayed(int messageIndex) {
  Vars().SetMessageDisplayed(messageIndex);
}
void GameController::ResetMessageDisplayed(int messageIndex) {
  Vars().ResetMessageDisplayed(messageIndex);
}
// The slot holds the id itself rather than a yes or no, and a new id overwrites the last.
void GameController::SetLatestNewsId(int id) {
  Vars().messagesStatus[MessageFlag::LatestNewsId] = id;
}
int GameController::GetLatestNewsId() { return Vars().messagesStatus[MessageFlag::LatestNewsId]; }

// A linear search, since the numbers have a gap between 13 and 98. An unknown number gives an
// empty string. Plain names choose between Russian and Latin, so German gets the Latin one; names
// with a key fall back on Latin when the key has no translation.
std::string GameController::GetTranslatedName(int number) {
  const Name* name = std::ranges::find(kNames, number, &Name::speaker);
  if (name == std::end(kNames)) return "";
  if (!name->key) return Localization::instance->language() == "ru" ? name->russian : name->latin;
  const std::string* translated = Localization::instance->Find(name->key);
  return translated ? *translated : name->latin;
}

// An empty stored name counts as none, and the default player's name stands in for it in the
// current language.
std::string GameController::GetUserGooglePlayGamesName() {
  const std::string name = CheckedPrefs::GetString(PrefKey::UserName);
  return name.empty() ? GetTranslatedName(Speaker::DefaultPlayer) : name;
}

// Both limits must hold. The texture limit is inclusive, so exactly 4096 passes, while the aspect
// must exceed 1.55: 16:10 (1.6) passes and 3:2 (1.5) does not.
bool GameController::IsDeviceSupported() {
  return Platform::instance->display().info().maxTextureSize >= kSmallestTextureSize &&
         PlayInstantController::instance->cameraAspect() > kSquarestAspect;
}

// A lesson's hidden bombs are enabled by the board as it closes and hands them back. Any sooner,
// and a save during the fade would store the empty racks.
void GameController::ChangeScene(std::string_view sceneName, int transitionMode) {
  LoaderController::instance->ChangeScene(sceneName, transitionMode);
}

void GameController::TakeTripTo(std::string_view sceneName) {
  // Checked before the stack is touched. The loader would drop the request anyway, and the stack
  // would then record a trip that never took place.
  if (LoaderController::instance->IsLeavingScene()) return;
  // Taking the destination off the stack keeps trips back and forth from piling up. With World
  // below, going from Shop to Developer leaves World, Shop; a trip on to Shop then removes Shop
  // and pushes Developer, leaving World, Developer.
  std::erase(Vars().previousScenes, sceneName);
  Vars().previousScenes.push_back(Stage::instance->activeScene());
  ChangeScene(sceneName);
}

bool GameController::ReturnFromTrip() {
  auto& stack = Vars().previousScenes;
  if (stack.empty()) return false;
  // While a scene is already being left, the request counts as handled but nothing is popped, so a
  // second press does not lose an entry.
  if (LoaderController::instance->IsLeavingScene()) return true;
  // Must be a copy: pop_back destroys the string, and ChangeScene takes a view of it.
  const std::string scene = stack.back();
  stack.pop_back();
  ChangeScene(scene);
  return true;
}

void GameController::GoToShop() {
  AudioController::ButtonTap();
  if (!Stage::instance->IsLoaded(SceneName::Shop)) return TakeShoppingTrip(SceneName::Shop);
  // Already in the shop, there is no trip to make, so the category is reset and a toast says where
  // the player is.
  Vars().shopCategory = ShopCategory::None;
  ShowMessage(Localize("Msg.AlreadyStyleShop"), ToastMode::Info);
}

// The market stays shut until the BotArrived flag is set. The unread notification is cleared on
// any successful tap, even when the player is already there.
void GameController::GoToMarket() {
  AudioController::ButtonTap();
  if (!IsMessageDisplayed(MessageFlag::BotArrived))
    return ShowMessage(Localize("Msg.MarketClosed"), ToastMode::Error);
  if (NotificationController::instance->CategoryHasUnreadNotifications(
          NotificationCategory::Market)) {
    NotificationController::instance->RemoveNotification(NotificationCategory::Market);
    // The LEDs are refreshed after the removal, so that they reflect the new state.
    OptionsController::instance->UpdateNotificationLEDs();
  }
  if (!Stage::instance->IsLoaded(SceneName::Developer))
    return TakeShoppingTrip(SceneName::Developer);
  ShowMessage(Localize("Msg.AlreadyMarket"), ToastMode::Info);
}

void GameController::AppendMarketNotification() {
  NotificationController::instance->AppendNotification(NotificationCategory::Market);
  OptionsController::instance->UpdateNotificationLEDs();
}

// A plain scene change, not a trip: the scene being left is not put on the back stack.
void GameController::OnPlayClicked() {
  AudioController::ButtonTap();
  ChangeScene(SceneName::World);
}

void GameController::InitGooglePlayGames() { UserController::LoadLocal(); }
void GameController::AddPanelsScene() { Stage::instance->LoadAdditive(SceneName::Panels); }
void GameController::AddLoadingScene() { Stage::instance->LoadAdditive(SceneName::Loading); }
void GameController::AddOptionsScene() { Stage::instance->LoadAdditive(SceneName::Options); }
void GameController::AddEditorScene() { Stage::instance->LoadAdditive(SceneName::Editor); }

const Sprite* GameController::levelBackgrounds(int world) {
  return Exported("Level", kWorldPictures[world].scenery, false);
}
const Sprite* GameController::levelBackgroundsDark(int world) {
  return Exported("Level", kWorldPictures[world].scenery, true);
}
// The theme is read at the time of the call, so a picture fetched earlier does not follow a later
// switch and has to be fetched again.
const Sprite* GameController::LevelBackground(int world) {
  return Vars().isDarkMode ? levelBackgroundsDark(world) : levelBackgrounds(world);
}

// Index 1 is the dark picture and any other number the light one. The two getters after this
// follow the same rule.
const Sprite* GameController::worldBackground(int index) {
  return Exported("World", "WorldMap", index == 1);
}
const Sprite* GameController::starImages(int index) {
  return Exported("Welcome", "Stars", index == 1);
}
const Sprite* GameController::rainbowStarImages(int index) {
  return Exported("World", "StarsCircle", index == 1);
}

// Callers must expect null, which is what world 0 returns.
const Sprite* GameController::progressImages(int world) {
  const char* name = kWorldPictures[world].locked;
  return name ? Exported("World", name, false) : nullptr;
}

// Any status other than Locked and Open shows as complete.
const Sprite* GameController::progressWorldStatus(int worldStatus) {
  return LoadSprite(worldStatus == WorldStatus::Locked ? "world/props/statusLocked"
                    : worldStatus == WorldStatus::Open ? "world/props/statusOpen"
                                                       : "world/props/statusComplete");
}

// Sets whole runs of message flags, both ends included, so it relies on the numeric order of
// MessageFlag: a flag inserted inside a run is set as well. The third run starts one flag before
// HintBombLesson. The special bombs have a switch of their own, which the flags do not set here.
void GameController::CompleteTutorial() {
  constexpr std::pair<int, int> kLessons[] = {
      {MessageFlag::WorldWelcome, MessageFlag::FirstLessons},
      {MessageFlag::TutorialW01L17, MessageFlag::SpecialBombsLesson},
      {MessageFlag::HintBombLesson - 1, MessageFlag::AdButtonUsed},
      {MessageFlag::DifficultyIntro, MessageFlag::DifficultyButtonUsed}};
  for (const auto& [first, last] : kLessons) {
    for (int flag = first; flag <= last; ++flag) SetMessageDisplayed(flag);
  }
  Vars().specialBombsEnabled = true;
}

// The counters are added to, so calls accumulate: two of them give 8 clocks and 12 hints. The
// difficulty, the ad setting and the item states are overwritten and come out the same each time.
void GameController::DoOthers() {
  GameVariables& vars = Vars();
  vars.selectedDifficulty = DifficultyCode::Hard;
  vars.clocks += 4;
  vars.hints += 6;
  vars.eggs += 3;
  vars.vitamins += 3;
  vars.noAds = 1;
  for (auto& category : vars.shopItemsStatus) {
    // The end of the fill is exclusive, so entries 1 to ItemCount - 1 are granted and entry 0
    // keeps its state.
    std::fill(&category[1], &category[ShopCategory::ItemCount], ShopItemStatus::Granted);
  }
}

void GameController::GiveGlimos() { Vars().glimos += 527; }

void GameController::ScaleStuff() {
  constexpr float kCameraSize = 10;
  if (Camera::instance) Camera::instance->ResizeTo(kCameraSize);
  // A lambda can't name itself, so it receives itself as `self` to walk down the children. Objects
  // without a canvas are passed through, since one may sit deeper.
  const auto fix = [](auto& self, const Object& object) -> void {
    constexpr float kPixelsPerUnit = 0.5f;
    if (auto* canvas = object.Get<Canvas>()) canvas->SetConstantPixelSize(kPixelsPerUnit);
    for (const Object& child : object.children()) self(self, child);
  };
  for (const Object* root : Stage::instance->Roots()) fix(fix, *root);
}

// The game knows no test user; one would need these built first.
static_assert(!UserController::IsTestUser());
// The assertion above stops the build if IsTestUser ever becomes true, so these empty bodies can't
// go unnoticed then.
void GameController::ResetMessages() {}
void GameController::UnlockAllLevels() {}
void GameController::CompleteLevels() {}
void GameController::ResetGame() {}
void GameController::UpdateAfterCheat() {}

}  // namespace qv

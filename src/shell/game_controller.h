// The game's hub. It brings up the overlays and loads the profile, and from then on is the way to
// toasts, message flags, names, scene changes and the trips to the shop and the market.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets.h"
#include "engine/component.h"
#include "model/interface_codes.h"

namespace qv {

// The numbers of GetTranslatedName.
namespace Speaker {
inline constexpr int Vase = 2;
inline constexpr int Coconut = 3;
inline constexpr int Cone = 4;
inline constexpr int Gate = 5;
inline constexpr int Cannon = 6;
inline constexpr int Boiler = 7;
inline constexpr int Market = 8;
inline constexpr int StyleShop = 9;
inline constexpr int Television = 10;
inline constexpr int Station = 11;
inline constexpr int Boss = 12;
inline constexpr int System = 13;
inline constexpr int Mascot = 98;
inline constexpr int DefaultPlayer = 99;
}  // namespace Speaker

class GameController : public SingletonComponent<GameController> {
 public:
  // `text` is shown as it is, so Localize it first.
  static void ShowMessage(std::string_view text, int mode);
  static void ShowMessage(std::string_view text, int mode, int strength);
  static void ShowMessage(std::string_view text, int mode, float duration);

  static bool IsMessageDisplayed(int messageIndex);
  // None of these saves.
  static void SetMessageDisplayed(int messageIndex);
  static void ResetMessageDisplayed(int messageIndex);
  static void SetLatestNewsId(int id);
  static int GetLatestNewsId();

  static std::string GetPrefsKeyName(std::string_view keyName) { return std::string(keyName); }
  static std::string GetTranslatedName(int number);
  static std::string GetUserGooglePlayGamesName();
  static bool IsDeviceSupported();

  static void ChangeScene(std::string_view sceneName,
                          int transitionMode = SceneTransitionMode::Faded);
  // Changes scene, remembering the active one on the back stack.
  static void TakeTripTo(std::string_view sceneName);
  // Returns to the last scene on the back stack. False when that is empty.
  static bool ReturnFromTrip();
  static void GoToShop();
  static void GoToMarket();
  static void AppendMarketNotification();
  static void OnPlayClicked();

  static void InitGooglePlayGames();
  static void AddPanelsScene();
  static void AddLoadingScene();
  static void AddOptionsScene();
  static void AddEditorScene();

  // A world's scenery behind its level map and its boards, in the light and the dark theme.
  static const Sprite* levelBackgrounds(int world);
  static const Sprite* levelBackgroundsDark(int world);
  // The large pictures, in the player's theme.
  static const Sprite* WorldBackground();
  static const Sprite* StarImage(bool dark);
  static const Sprite* RainbowStarImage();
  // What hides a locked world; the first world has none.
  static const Sprite* ProgressImage(int world);
  static const Sprite* ProgressWorldStatus(int worldStatus);

  // Aids for the game's own developers, bound to no control. None of them saves.
  static void CompleteTutorial();
  static void DoOthers();
  static void GiveGlimos();
  static void ScaleStuff();
  // Reserved to a test user, and there is none, so they return at once.
  static void ResetMessages();
  static void UnlockAllLevels();
  static void CompleteLevels();
  static void ResetGame();
  static void UpdateAfterCheat();

 private:
  void Awake() override;
};

}  // namespace qv

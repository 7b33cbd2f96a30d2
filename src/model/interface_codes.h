// The codes by which any floor asks for something on screen: a scene, a dialog, a toast's icon or
// an unread badge.
#pragma once

#include "model/style_codes.h"

namespace qv {

namespace SceneName {
inline constexpr char Welcome[] = "Welcome";
inline constexpr char World[] = "World";
inline constexpr char Level[] = "Level";
inline constexpr char Board[] = "Board";
inline constexpr char Shop[] = "Shop";
inline constexpr char Developer[] = "Developer";  // the market
inline constexpr char About[] = "About";

// Overlays, which stay while the main scene changes.
inline constexpr char Panels[] = "Panels";
inline constexpr char Loading[] = "Loading";
inline constexpr char Options[] = "Options";
inline constexpr char Editor[] = "Editor";
}  // namespace SceneName

namespace SceneTransitionMode {
inline constexpr int Immediate = 5000;
inline constexpr int Faded = 5001;
}  // namespace SceneTransitionMode

namespace DialogType {
inline constexpr int Victory = 6001;
inline constexpr int Defeat = 6002;
inline constexpr int Restart = 6003;
inline constexpr int Back = 6004;
inline constexpr int Exit = 6006;
inline constexpr int Settings = 6007;
inline constexpr int WorldComplete = 6008;
inline constexpr int ChallengesComplete = 6009;
inline constexpr int SaveChanges = 6010;
inline constexpr int RateGame = 6011;
inline constexpr int Difficulty = 6012;
inline constexpr int SurpriseEgg = 6013;
inline constexpr int Profile = 6014;
inline constexpr int Extractor = 6015;
inline constexpr int Stories = 6016;
inline constexpr int None = 9999;

constexpr bool IsWin(int type) {
  return type == Victory || type == WorldComplete || type == ChallengesComplete;
}
constexpr bool IsLevelEnd(int type) { return IsWin(type) || type == Defeat; }
}  // namespace DialogType

namespace ToastMode {
inline constexpr int Error = 1;
inline constexpr int Info = 2;
inline constexpr int Glimos = 201;
inline constexpr int HintBomb = 202;
inline constexpr int TimeBomb = 203;
inline constexpr int UndoBomb = 204;
inline constexpr int WinBomb = 205;
inline constexpr int Icon206 = 206;
inline constexpr int Extractor = 207;
inline constexpr int NoAds = 208;
inline constexpr int Multicolor = 209;
inline constexpr int StyleItem = 210;  // its strength is a ShopItemCode
inline constexpr int Locked = 211;
inline constexpr int Icon212 = 212;
inline constexpr int Icon213 = 213;
inline constexpr int BlackBomb = 214;
inline constexpr int RedBomb = 215;
inline constexpr int GreenBomb = 216;
inline constexpr int BlueBomb = 217;
inline constexpr int OrangeBomb = 218;
inline constexpr int VioletBomb = 219;
inline constexpr int Fly = 220;
inline constexpr int Ghost = 221;
inline constexpr int Double = 222;
inline constexpr int Supply = 223;
inline constexpr int Angle = 224;
inline constexpr int Egg3 = 225;
inline constexpr int Egg2 = 226;
inline constexpr int Egg1 = 227;
inline constexpr int EggCurrent = 228;
inline constexpr int Icon229 = 229;
inline constexpr int Advice = 230;
}  // namespace ToastMode

// What an unread badge is about. A style item's badge is filed under its ShopCategory, with the
// item's index; these others have index 0.
namespace NotificationCategory {
inline constexpr int Market = 12;
inline constexpr int DailyStory = 20;
inline constexpr int MonthlyStory = 21;

constexpr bool IsStyleItem(int category) { return category >= 0 && category < ShopCategory::Count; }
}  // namespace NotificationCategory

// How the board's floor is drawn, as the settings choose.
namespace GridType {
inline constexpr int Cells = 0;
inline constexpr int Plain = 1;  // one colour, without the cells
}  // namespace GridType

}  // namespace qv

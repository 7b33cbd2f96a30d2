// The one-time messages and lessons: indices into the profile's messagesStatus, where 1 means done.
// Worlds and levels in the names count from 1.
#pragma once

namespace qv {

namespace MessageFlag {
// Each index must be below this and belong to one name only, as two names with one number would
// share their state. The numbers are places in the profile, so changing one would make an existing
// profile's entry mean something else.
inline constexpr int Count = 110;

inline constexpr int WorldWelcome = 0;  // nothing is saved before it
// Also the flag of the first world's level map, which is why the group for the later worlds starts
// with LevelTower.
inline constexpr int LevelWelcome = 1;
inline constexpr int TimeBombLesson = 3;
inline constexpr int WinBombLesson = 4;
// Shared by the first four levels of the first world.
inline constexpr int FirstLessons = 5;
// Ends the tutorial on the board of W01L07, as the time, hint and win bomb lessons do on W01L11,
// W01L14 and W01L19.
inline constexpr int SpecialBombsLesson = 9;
inline constexpr int World8Pending = 54;
inline constexpr int HintBombLesson = 56;
// Ends the tutorial on W02L02 as well.
inline constexpr int BotArrived =
    58;  // opens lives, market, calendar, egg, drops and notifications
inline constexpr int AdButtonUsed = 59;
inline constexpr int GameComplete = 79;
inline constexpr int DifficultyIntro = 101;
inline constexpr int DifficultyButtonUsed = 102;
// Comparing this entry with 1 says nothing about whether a message was shown.
inline constexpr int LatestNewsId = 103;  // a number, not a flag
inline constexpr int ExtractorButtonUsed = 104;
inline constexpr int StoriesButtonUsed = 105;

// The first visit to a world's level map.
inline constexpr int LevelTower = 10;
inline constexpr int LevelCove = 19;
inline constexpr int LevelPark = 25;
inline constexpr int LevelRocket = 26;
inline constexpr int LevelSnail = 27;
inline constexpr int LevelBoilers = 28;
inline constexpr int LevelStation = 29;
// The numbers jump from 29 to 60 here. The world follows from the place in kLevelMapFlags, not
// from the number.
inline constexpr int LevelSmallPlanet = 60;
inline constexpr int LevelMediumPlanet = 61;
inline constexpr int LevelBigPlanet = 62;

// Each ends the tutorial on the board of the level it names; W03L01 is looked up as world 2, level
// 0.
inline constexpr int TutorialW01L17 = 7;
inline constexpr int TutorialW02L17 = 12;
inline constexpr int TutorialW03L01 = 14;
inline constexpr int TutorialW04L02 = 34;
inline constexpr int TutorialW05L03 = 39;
inline constexpr int TutorialW06L02 = 44;
inline constexpr int TutorialW07L01 = 49;
inline constexpr int TutorialW08L01 = 63;
inline constexpr int TutorialW09L01 = 70;
inline constexpr int TutorialW10L01 = 77;
inline constexpr int TutorialW11L01 = 100;

// Each boss has two flags, one for the tutorial on its board and one for after the fight. The
// numbers of a pair are not always neighbours: this boss has 8 and 57, and W02L15 has 11 and 15.
// Take both from the boss's table row rather than adding 1.
inline constexpr int BossIntroW01L21 = 8;
inline constexpr int AfterBossW01L21 = 57;
inline constexpr int BossIntroW02L15 = 11;
inline constexpr int AfterBossW02L15 = 15;
inline constexpr int BossIntroW02L24 = 13;
inline constexpr int AfterBossW02L24 = 18;
inline constexpr int BossIntroW03L13 = 20;
inline constexpr int AfterBossW03L13 = 21;
inline constexpr int BossIntroW03L22 = 22;
inline constexpr int AfterBossW03L22 = 23;
inline constexpr int BossIntroW04L15 = 30;
inline constexpr int AfterBossW04L15 = 31;
inline constexpr int BossIntroW04L25 = 32;
inline constexpr int AfterBossW04L25 = 33;
inline constexpr int BossIntroW05L13 = 35;
inline constexpr int AfterBossW05L13 = 36;
inline constexpr int BossIntroW05L23 = 37;
inline constexpr int AfterBossW05L23 = 38;
inline constexpr int BossIntroW06L14 = 40;
inline constexpr int AfterBossW06L14 = 41;
inline constexpr int BossIntroW06L23 = 42;
inline constexpr int AfterBossW06L23 = 43;
inline constexpr int BossIntroW07L15 = 45;
inline constexpr int AfterBossW07L15 = 46;
inline constexpr int BossIntroW07L24 = 47;
inline constexpr int AfterBossW07L24 = 48;
inline constexpr int BossIntroW08L14 = 50;
inline constexpr int AfterBossW08L14 = 51;
inline constexpr int BossIntroW08L25 = 52;
inline constexpr int AfterBossW08L25 = 53;
// The ninth and tenth worlds have three bosses each and the eleventh has four.
inline constexpr int BossIntroW09L10 = 64;
inline constexpr int AfterBossW09L10 = 65;
inline constexpr int BossIntroW09L21 = 66;
inline constexpr int AfterBossW09L21 = 67;
inline constexpr int BossIntroW09L30 = 68;
inline constexpr int AfterBossW09L30 = 69;
inline constexpr int BossIntroW10L11 = 71;
inline constexpr int AfterBossW10L11 = 72;
inline constexpr int BossIntroW10L19 = 73;
inline constexpr int AfterBossW10L19 = 74;
inline constexpr int BossIntroW10L30 = 75;
inline constexpr int AfterBossW10L30 = 76;
// Goes on at 92, as 80 to 91 belong to the Glimos rewards.
inline constexpr int BossIntroW11L08 = 92;
inline constexpr int AfterBossW11L08 = 93;
inline constexpr int BossIntroW11L16 = 94;
inline constexpr int AfterBossW11L16 = 95;
inline constexpr int BossIntroW11L24 = 96;
inline constexpr int AfterBossW11L24 = 97;
inline constexpr int BossIntroW11L30 = 98;
inline constexpr int AfterBossW11L30 = 99;

// Each belongs to one row of kGlimosLevels, this one to world 7, level 6, which is W08L07. Set
// means that the reward is gone.
inline constexpr int GiveGlimos01 = 80;
inline constexpr int GiveGlimos02 = 81;
inline constexpr int GiveGlimos03 = 82;
inline constexpr int GiveGlimos04 = 83;
inline constexpr int GiveGlimos05 = 84;
inline constexpr int GiveGlimos06 = 85;
inline constexpr int GiveGlimos07 = 86;
inline constexpr int GiveGlimos08 = 87;
inline constexpr int GiveGlimos09 = 88;
inline constexpr int GiveGlimos10 = 89;
inline constexpr int GiveGlimos11 = 90;
inline constexpr int GiveGlimos12 = 91;
}  // namespace MessageFlag

}  // namespace qv

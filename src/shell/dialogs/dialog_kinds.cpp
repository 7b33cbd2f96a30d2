/*
 * Holds one constant row for each dialog and looks rows up by type. A row's traits are bits that
 * DialogFlow tests, Big choosing the clips and background and YieldsToDefeat deciding whether a
 * defeat may push the dialog aside, and its build function fills the sheet. The Stories row has no
 * title key, so whoever reads titleKey must allow for null. A new DialogType needs a row here,
 * because ShowDialog ignores types the table lacks.
 */
#include "shell/dialogs/dialog_kinds.h"

#include "model/interface_codes.h"
#include "progression/quests/stories_panel.h"
#include "shell/dialogs/difficulty_dialog.h"
#include "shell/dialogs/egg_dialog.h"
#include "shell/dialogs/extractor_dialog.h"
#include "shell/dialogs/level_end_dialogs.h"
#include "shell/dialogs/profile_dialog.h"
#include "shell/dialogs/question_dialogs.h"
#include "shell/dialogs/settings_dialog_controller.h"

namespace qv {
namespace {

using enum DialogKind::Trait;

// Fits a dialog component to the plain function pointer of a row: the component is added to the
// sheet and gets the same sheet for its constructor, so Dialog must be constructible from an
// Object&.
template <class Dialog>
void Build(Object& sheet) {
  sheet.Add<Dialog>(sheet);
}

constexpr Tint kPlain = ColorCode::Theme;
constexpr Tint kFestive = ColorCode::Yellow;
// Traits combine as bits: CommonX is 1 and Mascot 2, so this is 3, and with YieldsToDefeat, 8, a
// row holds 11.
constexpr int kUsual = CommonX | Mascot;

// clang-format off
constexpr DialogKind kKinds[] = {
    {DialogType::Victory,            "VictoryPanel",            "Dialog.Victory",       kFestive,  800, kUsual,                        BuildVictoryDialog},
    {DialogType::Defeat,             "DefeatPanel",             "Dialog.Defeat",        kPlain,    800, kUsual,                        BuildDefeatDialog},
    {DialogType::Restart,            "RestartPanel",            "Dialog.Restart",       kPlain,    600, kUsual | YieldsToDefeat,       BuildRestartDialog},
    {DialogType::Back,               "BackPanel",               "Dialog.Back",          kPlain,    600, kUsual | YieldsToDefeat,       BuildBackDialog},
    {DialogType::Exit,               "ExitPanel",               "Dialog.Exit",          kPlain,    600, kUsual | YieldsToDefeat,       BuildExitDialog},
    {DialogType::Settings,           "SettingsPanel",           "Dialog.Settings",      kPlain,    960, Mascot | YieldsToDefeat,       Build<SettingsDialogController>},
    {DialogType::WorldComplete,      "WorldCompletePanel",      "Dialog.WorldComplete", kFestive,  960, kUsual,                        BuildWorldCompleteDialog},
    {DialogType::ChallengesComplete, "ChallengesCompletePanel", "Dialog.GameComplete",  kFestive,  960, kUsual,                        BuildChallengesCompleteDialog},
    {DialogType::SaveChanges,        "SaveChangesPanel",        "Dialog.SaveChanges",   kPlain,    600, kUsual,                        BuildSaveChangesDialog},
    {DialogType::RateGame,           "RateGamePanel",           "Dialog.Rate",          kPlain,    600, kUsual,                        BuildRateGameDialog},
    {DialogType::Difficulty,         "DifficultyPanel",         "Dialog.Difficulty",    kPlain,   1000, kUsual | YieldsToDefeat,       Build<DifficultyDialog>},
    {DialogType::SurpriseEgg,        "KinderPanel",             "Dialog.Egg",           kFestive, 1160, YieldsToDefeat,                Build<EggDialog>},
    {DialogType::Profile,            "ProfilePanel",            "Dialog.Profile",       kPlain,   1300, Mascot | Big | YieldsToDefeat, Build<ProfileDialog>},
    {DialogType::Extractor,          "ExtractorPanel",          "_03_Extractor",        kPlain,   1160, YieldsToDefeat,                Build<ExtractorDialog>},
    {DialogType::Stories,            "StoriesPanel",            nullptr,                kPlain,   1300, Mascot | Big | YieldsToDefeat, BuildStoriesPanel}};
// clang-format on

}  // namespace

std::span<const DialogKind> DialogKinds() { return kKinds; }

const DialogKind* FindDialogKind(int type) {
  // Compares the type of each row in turn, so the order of rows does not matter as long as types
  // are unique. The pointer stays valid for the whole run, since the table is static.
  const auto kind = std::ranges::find(kKinds, type, &DialogKind::type);
  return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace qv

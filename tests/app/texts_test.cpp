// Every language against English, the font and the boxes. The tour measures what its stops show,
// and the lessons' tests every dialogue; the boxes here are those that show one text out of many.
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/utf8.h"
#include "game_test.h"
#include "model/style_bonus.h"
#include "model/user_controller.h"
#include "progression/lives_manager.h"
#include "progression/quests/quest.h"
#include "progression/shop/shop_catalogue.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

using testing::IsEmpty;
using TextMap = std::map<std::string, std::string>;

const std::filesystem::path kRoot = QV_SOURCE_DIR;

// Reads the source tree, not a baked bundle. A missing file, bad JSON or a value that is not a
// string throws and fails the test.
TextMap TextsOf(const std::string& language) {
  return nlohmann::json::parse(std::ifstream(kRoot / "assets/text" / (language + ".json")));
}

// Collects the first capture group of each match. A multiset ignores order but counts repeats, so
// "{0} of {1}" equals "{1} of {0}" but not "{0} of {0}".
std::multiset<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// A key is a string that begins with a family of keys, as "Dialog." or "_02_" do.
TEST(Texts, EnglishHasEveryKeyThatTheSourcesAndTutorialsName) {
  const TextMap english = TextsOf("en");
  std::set<std::string> families;
  // The family is what stands before the first dot, "Dialog" for "Dialog.Close"; a key without a
  // dot is its own family.
  for (const auto& [key, text] : english) families.insert(key.substr(0, key.find('.')));

  // Takes a whole quoted string that is either like "_03_Day" or made of words joined by dots,
  // like "Story.Welcome.1". The group leaves out the quotes.
  const std::regex quoted(R"key("(_\d\d_\w+|\w+(\.\w+)+)")key");
  std::set<std::string> named;
  for (const char* folder : {"src", "assets/tutorials"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(kRoot / folder)) {
      if (!file.is_regular_file()) continue;
      std::ifstream lines(file.path());
      for (std::string line; std::getline(lines, line);) {
        // Skips lines without a quote and lines that are only a comment. The two finds cannot both
        // be npos here, since a line with a quote is not blank.
        if (line.find('"') == line.npos || line.find("//") == line.find_first_not_of(' ')) continue;
        named.merge(Matches(line, quoted));
      }
    }
  }
  // Dotted strings whose first part begins no key, as file names do, are not keys. Names without a
  // dot all stay, since the pattern admits them only in the "_03_Day" form.
  std::erase_if(named, [&](const std::string& name) {
    const std::size_t dot = name.find('.');
    return dot != name.npos && !families.contains(name.substr(0, dot));
  });
  // Without this check a scan that found nothing would pass, as the loop below would have nothing
  // to test.
  EXPECT_THAT(named, testing::IsSupersetOf({"Dialog.Close", "_03_Day", "Story.Welcome.1"}));
  for (const std::string& key : named) EXPECT_TRUE(english.contains(key)) << key;
}

// The fixture reports each text that overflows.
class TextsIn : public GameTest, public testing::WithParamInterface<const char*> {
 protected:
  // The language has to be set before a test starts the game, so it is done in the constructor.
  TextsIn() { options.systemLanguage = GetParam(); }

  // Puts the words into a box already on screen and audits the scene, so one open box can measure
  // many texts. The test must bring the box up first.
  void Measure(std::string_view box, std::string text) {
    Get(box).Get<Text>()->text = std::move(text);
    AuditTexts();
  }

  const TextMap texts_ = TextsOf(GetParam());
};

TEST_P(TextsIn, HaveTheKeysAndPlaceholdersOfEnglishAndOnlyLettersOfTheFont) {
  Start();
  ASSERT_EQ(Localization::instance->language(), GetParam());
  // Also matches a brace left open or a lone closing one, so a broken "{0" differs from the
  // English "{0}" and is reported.
  const std::regex placeholder(R"((\{[^}]*\}?|\}))");
  TextMap missing = TextsOf("en");
  for (const auto& [key, text] : texts_) {
    // Each key found is taken out of the English map, so what is left at the end is what this
    // language lacks. An empty handle means that English has no such key.
    const auto english = missing.extract(key);
    ASSERT_TRUE(english) << key << " is not an English key";
    EXPECT_EQ(Matches(text, placeholder), Matches(english.mapped(), placeholder)) << key;
    EXPECT_THAT(text, testing::Not(IsEmpty())) << key;
    // TakeFirst shortens `rest` from the front, which is what ends the loop.
    for (std::string_view rest = text; !rest.empty();) {
      EXPECT_TRUE(Assets::instance->font().Has(Utf8::TakeFirst(rest))) << key << ": " << text;
    }
  }
  EXPECT_THAT(missing, IsEmpty());
}

TEST_P(TextsIn, FitTheLoadingPanelsAdvice) {
  StartAs();
  Quit();
  Start();
  WaitFor("HintsText");
  // The hints are measured one after another in the same box, while the loading panel is still up.
  for (const char* key : Const::HINTS_TEXTS) Measure("HintsText", Localize(key));
}

TEST_P(TextsIn, FitTheItemCard) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::Shop);
  // The loop follows the catalogue's own departments and counts, so an item added there is
  // measured with no change here.
  for (const ShopCatalogue::Department& department : ShopCatalogue::kDepartments) {
    for (int item = 0; item < department.itemCount; ++item) {
      Measure("ItemName", ShopCatalogue::ItemName(department.category, item));
      Measure("ItemDescription", ShopCatalogue::ItemDescription(department.category, item));
    }
  }
}

TEST_P(TextsIn, FitTheQuestRows) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::World);
  OptionsController::instance->OnShowStoriesDialog();
  Wait(1);
  // Writes a quest's description into a row that is already shown, whichever quest the row held
  // before.
  const auto measureQuest = [&](const char* row, int questId, int target, int difficulty = 0) {
    Measure(std::string(row) + "/Description", GetQuestDescription(questId, target, difficulty));
  };
  for (int world = 0; world < std::ssize(Const::WORLD_NAME_KEYS); ++world) {
    for (const int status : {LevelStatus::Open, LevelStatus::WonEasy, LevelStatus::WonNormal}) {
      measureQuest("dailyQuest1", QuestId::OfLevel(world, 19), 1, DifficultyToWin(status));
    }
  }
  // The loop relies on the ids being consecutive; a daily quest numbered outside these ends would
  // not be measured.
  for (int id = QuestId::DailyWatchAd; id <= QuestId::DailySurpriseEgg; ++id) {
    measureQuest("dailyQuest2", id, 70);
  }
  // The monthly rows are measured only after this tap has brought them up.
  Tap("MonthlyButton");
  for (int id = QuestId::MonthlyDailyStory; id <= QuestId::MonthlyEggsCollect; ++id) {
    measureQuest("monthlyQuest2", id, 990);
  }
}

TEST_P(TextsIn, FitTheVictoryAndProfileDialogs) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::Board);
  PanelsController::instance->ShowDialog(DialogType::Victory);
  Wait(1);
  for (int stars = 0; stars <= 3; ++stars) {
    Measure("Praise", Localize(fmt::format("Dialog.Stars{}", stars)));
  }
  PanelsController::instance->HideDialog();
  Wait(1);
  // The profile is set before the dialog opens, so that the purchased energy is on show; its own
  // text is audited first, then the unlimited wording in the same box.
  profile().extraLives = 5;
  profile().currentLives = LivesManager::instance->getMaxNumberOfLives();
  PanelsController::instance->ShowDialog(DialogType::Profile);
  WaitFor("ExtraEnergyPurchased");
  AuditTexts();
  Measure("ExtraEnergyPurchased", Localize("_01_UnlimitedEnergy"));
  for (const ShopCatalogue::Department& department : ShopCatalogue::kDepartments) {
    // Item 0 is left out, and the smaller of the two counts ends the loop, as a department may
    // hold fewer items than ItemCount.
    for (int item = 1; item < ShopCategory::ItemCount && item < department.itemCount; ++item) {
      Measure("ItemText", Util::GetStyleItemDescription(item, department.category));
    }
  }
}

// A toast grows as tall as its text, which must leave room for the others.
TEST_P(TextsIn, FitAToast) {
  constexpr float kTallestToast = 260;
  StartAs(Profiles::Veteran);
  // regex_match needs the whole key to fit, hence the closing ".*": "Msg.LevelDamaged" and
  // "_02_RedBombDesc" are taken, "Dialog.Close" is not.
  const std::regex toastKey(R"((Msg\.|_?Sys\.|_0\d_).*)");
  for (const auto& [key, text] : texts_) {
    if (!std::regex_match(key, toastKey)) continue;
    // The former toast is dismissed and given frames to go, so that Get finds the one shown next.
    UserController::ToastsDismissed.Raise();
    Frames();
    GameController::ShowMessage(text, ToastMode::Info);
    Frames();
    AuditTexts();
    EXPECT_LE(Get("Toast").size.y, kTallestToast) << key;
  }
}

// The Order takes its name from its craft, as "Order of Quorvindry" does, and not from the
// Quorvindel that it guards and loses; the story calls it by the name on the map.
TEST_P(TextsIn, NameTheOrderAfterItsCraftAndAlwaysAlike) {
  // Whole words are compared, so each inflected form of the name has to be listed by itself.
  const std::map<std::string, std::set<std::string>> artefact{
      {"en", {"Quorvindel"}},
      {"de", {"Quorvindel", "Quorvindels"}},
      {"es", {"Quorvindel"}},
      {"fr", {"Quorvindel"}},
      {"pt", {"Quorvindel"}},
      {"ro", {"Quorvindel", "Quorvindelul", "Quorvindelului"}},
      {"ru", {"Кворвиндел", "Кворвиндела", "Кворвинделу", "Кворвинделом"}}};
  const std::string& order = texts_.at("World.Order");
  // The craft is the last word: "Order of Quorvindry" gives "Quorvindry". With no space, npos + 1
  // is 0 and the whole name is taken.
  const std::string craft = order.substr(order.rfind(' ') + 1);
  EXPECT_FALSE(artefact.at(GetParam()).contains(craft)) << order;
  for (const char* key : {"Story.Welcome.1", "Story.Welcome.Tip"}) {
    EXPECT_THAT(texts_.at(key), testing::HasSubstr(craft)) << key;
  }
}

// A coloured bomb's hold tip calls what it hits by the name that the lessons, the plain bomb's tip
// and the stories give it.
TEST_P(TextsIn, CallWhatAColourBombHitsAnObstacleAsTheRestOfTheGameDoes) {
  // The match is by substring and minds capitals. The Russian entry is a stem, so it fits
  // "преграды" and "преградам" alike.
  const std::map<std::string, std::string> obstacles{
      {"en", "obstacles"},  {"de", "Hindernisse"}, {"es", "obstáculos"}, {"fr", "obstacles"},
      {"pt", "obstáculos"}, {"ro", "obstacole"},   {"ru", "преград"}};
  const std::string& word = obstacles.at(GetParam());
  for (const char* key : {"_02_WhiteBombDesc", "_05_QuestDestroyColoredDistortions",
                          "Lesson.Hidden.1", "_02_RedBombDesc", "_02_GreenBombDesc",
                          "_02_BlueBombDesc", "_02_OrangeBombDesc", "_02_VioletBombDesc"}) {
    EXPECT_THAT(texts_.at(key), testing::HasSubstr(word)) << key;
  }
}

// A language added here also needs its file in assets/text and an entry in both maps above, whose
// at() throws without one.
INSTANTIATE_TEST_SUITE_P(Language, TextsIn,
                         testing::Values("en", "de", "es", "fr", "pt", "ro", "ru"));

}  // namespace
}  // namespace qv

/*
 * Builds the tutorial of each scene in three steps: it creates the SavePoint, collects in a
 * Bindings the actions, constants and tables that the script may name, and has LoadGraph turn the
 * script into the graph. The order matters, since the actions capture the SavePoint, and LoadGraph
 * refuses a script with an action that is not bound yet. CommonBindings supplies what the scenes
 * share, and each scene adds its own names to that. The actions hold references to the scene's
 * controller, which must therefore live for as long as they can run.
 */
#include "tutorial/scene_tutorials.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/level_catalogue.h"
#include "progression/maps/level_controller.h"
#include "progression/quests/story_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/developer_controller.h"
#include "progression/shop/shop_controller.h"
#include "shell/active_board.h"
#include "shell/active_editor.h"
#include "shell/top_bar/options_controller.h"
#include "tutorial/add_ons.h"
#include "tutorial/event_manager.h"
#include "tutorial/graph_loader.h"
#include "tutorial/save_point.h"

namespace qv {
namespace {

// Tells the lessons that the level has ended, however it did, and keeps them out of the editor.
class BoardWatcher : public Component {
 private:
  void OnEnable() override {
    const auto levelOver = [](int) { EventManager::TriggerEvent("LevelOver"); };
    // Both events carry a number, which is dropped, so a script hears the same LevelOver whether
    // the game was completed or the time ran out.
    Listen(ActiveBoard::GameCompleted, levelOver);
    Listen(OptionsController::TimeExpired, levelOver);
    Listen(ActiveBoard::BoardLoaded, [this] {
      // Asked only once a board has loaded. The watcher sits on the SavePoint's own object, so
      // this switches off the tutorial along with it.
      if (ActiveEditor::instance) object().SetActive(false);
    });
  }
};

// Shared by the world map and the level map, whose LevelController is passed here as a
// MapController.
Bindings MapBindings(SavePoint& savePoint, MapController& map) {
  Bindings names = CommonBindings(savePoint);
  names.Bind("ShowTutorialArrow", [&map] { map.ShowTutorialArrow(); });
  names.Bind("HideTutorialArrow", [&map] { map.HideTutorialArrow(); });
  return names;
}

void BindArrows(Bindings& names, ActiveBoard& board) {
  names.Bind("ShowTutorialCanvasArrowAtPosition",
             [&board](int rack) { board.ShowTutorialCanvasArrowAtPosition(rack); });
  names.Bind("HideTutorialCanvasArrow", [&board] { board.HideTutorialCanvasArrow(); });
  names.Bind("ShowTutorialBoardArrowAtPosition",
             [&board](int position) { board.ShowTutorialBoardArrowAtPosition(position); });
  names.Bind("HideTutorialBoardArrow", [&board] { board.HideTutorialBoardArrow(); });
  names.Bind("GuideThrow", [&board](int bombType, int strength, int row, int column) {
    board.GuideThrow(bombType, strength, row, column);
  });
  names.Bind("GuideToDrops", [&board] { board.GuideToDrops(); });
  names.Bind("StopGuide", [&board] { board.StopGuide(); });
  // The instance is looked up when the action runs, not when it is bound, so the options need not
  // exist yet while the graph is loaded.
  names.Bind("SetDifficultyArrowActive",
             [] { OptionsController::instance->SetDifficultyArrowActive(true); });
}

void BindLessons(Bindings& names, ActiveBoard& board) {
  // Words for the codes, so that a script can name a bomb or a message where an action takes a
  // number, as GuideThrow and SetMessageDisplayed do.
  names.constants.insert({{"Plain", BombTypeCode::Plain},
                          {"Red", BombTypeCode::Red},
                          {"Green", BombTypeCode::Green},
                          {"Blue", BombTypeCode::Blue},
                          {"Violet", BombTypeCode::Violet},
                          {"Undo", BombTypeCode::Undo},
                          {"Time", BombTypeCode::Time},
                          {"Hint", BombTypeCode::Hint},
                          {"Win", BombTypeCode::Win},
                          {"Double", BombTypeCode::Double},
                          {"Ghost", BombTypeCode::Ghost},
                          {"Supply", BombTypeCode::Supply},
                          {"Fly", BombTypeCode::Fly},
                          {"Angle", BombTypeCode::Angle},
                          {"DifficultyIntro", MessageFlag::DifficultyIntro},
                          {"World8Pending", MessageFlag::World8Pending}});
  const Profile& profile = *GameVariables::instance;
  // Worked out once, while the bindings are made, and copied into the action. The world and level
  // must be selected before the tutorial is added, and a later selection does not change which
  // flag FinishLesson sets.
  const auto flag = LevelCatalogue::BoardTutorialFlag(profile.selectedWorld, profile.selectedLevel);
  names.Bind("FinishLesson", [&board, flag] {
    // Not every level has a flag; without one the script may still call FinishLesson, which then
    // records nothing.
    if (flag) board.SetMessageDisplayed(*flag);
  });
  names.Bind("SetMessageDisplayed", [&board](int msgNo) { board.SetMessageDisplayed(msgNo); });
  names.Bind("SetBlockingPanelTutorialBottom",
             [&board](bool active) { board.SetBlockingPanelTutorialBottom(active); });
  names.Bind("SetRackedLockedForRaycast", [&board](int bombType, int strength, bool locked) {
    board.SetRackedLockedForRaycast(bombType, strength, locked);
  });
  names.Bind("AddFreeBomb", [&board](int bombType) { board.AddFreeBomb(bombType); });
  names.Bind("AddFreeGlimos", [&board] { board.AddFreeGlimos(); });
  names.Bind("EnabledWhenBotArrives", [] { OptionsController::instance->EnabledWhenBotArrives(); });
  names.Bind("AppendInitialStoryNotifications",
             [] { StoryController::instance->AppendInitialStoryNotifications(); });
}

// Cells hold text, so a count of 5 is stored as "5". The meaning of "what" depends on the table: a
// period for the extractor terms, a bomb type for the bomb packs.
Bindings::Row MarketRow(const char* event, int what, int count, int price) {
  return {{"event", event},
          {"what", std::to_string(what)},
          {"count", std::to_string(count)},
          {"price", std::to_string(price)}};
}

}  // namespace

Bindings CommonBindings(SavePoint& savePoint) {
  Bindings names;
  names.Bind("HideLastDialogue", [&savePoint] { savePoint.HideLastDialogue(); });
  names.Bind("WriteTutorialDone",
             [&savePoint](bool forAllScenes) { savePoint.WriteTutorialDone(forAllScenes); });
  names.Bind("UnsetTutorialDone",
             [&savePoint](bool forAllScenes) { savePoint.UnsetTutorialDone(forAllScenes); });
  names.Bind("Reactivate", [&savePoint] { savePoint.Reactivate(); });
  names.BindText("TriggerEvent", &SavePoint::TriggerEvent);
  names.Bind("SetMinMaxGlimosPerAd", [&savePoint](int min, int max) {
    // SavePoint::Create puts a TutorialAddon on this same object, so the lookup finds one.
    savePoint.object().Get<TutorialAddon>()->SetMinMaxGlimosPerAd(min, max);
  });
  names.Bind("ShowAdPanel", [] { UnifiedAdController::instance->ShowAdPanel(); });
  // Splits one shop code into category and item, and leaves the name and price in the variables
  // Item and Price. The price goes through the int overload of SetVariable, which turns it into
  // digits. Each call overwrites the quote before it.
  names.Bind("QuoteItem", [&savePoint](int code) {
    const int category = ShopItemCode::Category(code);
    const int item = ShopItemCode::Item(code);
    savePoint.SetVariable("Item", ShopCatalogue::ItemName(category, item));
    savePoint.SetVariable("Price", ShopCatalogue::GetGlimosPrice(category, item));
  });
  return names;
}

void AddWorldMapTutorial(Object& root, MapController& map) {
  SavePoint& savePoint = SavePoint::Create(root);
  savePoint.graph = LoadGraph("world_map", MapBindings(savePoint, map));
}

void AddLevelMapTutorial(Object& root, LevelController& map) {
  SavePoint& savePoint = SavePoint::Create(root);
  Bindings names = MapBindings(savePoint, map);
  names.Bind("EnableAfterTutorial", [&map] { map.EnableAfterTutorial(); });
  // Depends on the world selected at this moment; the action keeps the number, so the introduction
  // is recorded for the world whose map was opened.
  const int flag = LevelCatalogue::LevelMapFlag(GameVariables::instance->selectedWorld);
  names.Bind("FinishIntroduction", [&map, flag] { map.SetMessageDisplayed(flag); });
  savePoint.graph = LoadGraph("level_map", names);
}

void AddBoardTutorial(Object& root, ActiveBoard& board) {
  SavePoint& savePoint = SavePoint::Create(root);
  // Shares the SavePoint's object, which lets the watcher deactivate the tutorial in the editor.
  savePoint.object().Add<BoardWatcher>();
  Bindings names = CommonBindings(savePoint);
  BindArrows(names, board);
  BindLessons(names, board);
  // The dialog type is fixed here, so the script calls this without an argument.
  names.Bind("RaiseGameWonPanel", [&board] { board.RaiseGameWonPanel(DialogType::Victory); });
  names.Bind("SetDeleteHintBombsDialogShown",
             [&board](bool shown) { board.SetDeleteHintBombsDialogShown(shown); });
  names.Bind("DeleteHintBombsNumber", [&board] { board.DeleteHintBombsNumber(); });
  savePoint.graph = LoadGraph("board", names);
}

Bindings ShopBindings(SavePoint& savePoint, ShopController& shop) {
  Bindings names = CommonBindings(savePoint);
  names.Bind("SetBlockingPanel", [&shop](bool active) { shop.SetBlockingPanel(active); });
  names.Bind("BuyItem", [&shop](int code) { shop.BuyItem(code); });
  // The prefix keeps it apart from the plain TriggerEvent of CommonBindings, so a script can
  // choose either one.
  names.BindText("ShopController.TriggerEvent", &ShopController::TriggerEvent);
  for (const ShopCatalogue::Department& department : ShopCatalogue::kDepartments) {
    for (int item = 0; item < department.itemCount; ++item) {
      // Packs category and item into the single code that QuoteItem takes apart again and BuyItem
      // accepts. A department with an itemCount of 3 adds three rows, for items 0, 1 and 2.
      const int code = ShopItemCode::Of(department.category, item);
      names.tables["StockedItems"].push_back({{"code", std::to_string(code)}});
    }
  }
  return names;
}

void AddShopTutorial(Object& root, ShopController& shop) {
  SavePoint& savePoint = SavePoint::Create(root);
  savePoint.graph = LoadGraph("shop", ShopBindings(savePoint, shop));
}

Bindings MarketBindings(SavePoint& savePoint, DeveloperController& market) {
  using namespace MarketOffers;
  Bindings names = CommonBindings(savePoint);
  for (const ExtractorTerm& term : kExtractorTerms) {
    // The period lands in "what", the number BuyDetector takes, and the days land in "count".
    names.tables["ExtractorTerms"].push_back(
        MarketRow(term.event, term.period, term.days, term.price));
  }
  for (const BombPack& pack : kBombPacks) {
    // Every pack costs the same kPackPrice; "what" and "count" are the two arguments of BuyBombs.
    Bindings::Row row = MarketRow(pack.event, pack.bombType, pack.quantity, kPackPrice);
    // Only the rows of this table have a picture, added after MarketRow has filled the shared
    // cells. It is the name of the bomb's sprite, so a pack's bomb type needs to have one.
    row["picture"] = ui::BombSprite(pack.bombType)->name;
    names.tables["BombPacks"].push_back(std::move(row));
  }
  names.constants["RemoveAdsPrice"] = kRemoveAdsPrice;

  // Sets the same Price variable as QuoteItem and QuoteExtraLifeSlot, so whichever ran last
  // decides what is read from it.
  names.Bind("Quote", [&savePoint](int count, int price) {
    savePoint.SetVariable("Count", count);
    savePoint.SetVariable("Price", price);
  });
  names.Bind("NameBombs", [&savePoint](int bombType) {
    // Expects the bomb type of one of the packs, such as the "what" of a BombPacks row. The name
    // is localized when the action runs, in the language of that moment.
    const auto pack = std::ranges::find(kBombPacks, bombType, &BombPack::bombType);
    savePoint.SetVariable("Item", Localize(pack->nameKey));
  });
  names.Bind("QuoteExtraLifeSlot", [&savePoint] {
    // Asked for at each call instead of being stored as a constant like RemoveAdsPrice, so the
    // quote follows the price that holds when the action runs.
    savePoint.SetVariable("Price", OptionsController::instance->GetExtraLifePrice());
  });
  names.Bind("SetBlockingPanel", [&market](bool active) { market.SetBlockingPanel(active); });
  names.Bind("BuyDetector", [&market](int period) { market.BuyDetector(period); });
  names.Bind("BuyBombs", [&market](int bombType, int count) { market.BuyBombs(bombType, count); });
  names.Bind("BuyExtraLifeSlot", [&market] { market.BuyExtraLifeSlot(); });
  names.Bind("BuyDisableAds", [&market] { market.BuyDisableAds(); });
  // With the tap of the market's buttons.
  names.BindText("DeveloperController.TriggerEvent", &DeveloperController::TriggerEvent);
  return names;
}

void AddMarketTutorial(Object& root, DeveloperController& market) {
  SavePoint& savePoint = SavePoint::Create(root);
  savePoint.graph = LoadGraph("market", MarketBindings(savePoint, market));
}

}  // namespace qv

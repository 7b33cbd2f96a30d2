/*
 * Pictures the title, the toasts, the start after a damaged save, and a sheet of the mascot's
 * outfits. Toasts and figures are put up directly, without playing up to them. The damaged save
 * takes the longer way: broken text is written into the stored save while the game is shut, and
 * the game is started again to show what it makes of it.
 */
#include <regex>

#include "driver/board_play.h"
#include "driver/map_play.h"
#include "engine/localization.h"
#include "model/style_codes.h"
#include "model/user_controller.h"
#include "platform/preferences.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/ui.h"
#include "tour/tour.h"

namespace qv {
namespace {

const TourStop title("title", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  tour.Shot("title");
  tour.GoTo(SceneName::About);
  tour.Shot("title-about");
});

const TourStop toasts("toasts", [](Tour& tour) {
  tour.StartAs();
  // All four are raised without a wait between them, so that the picture shows how they share the
  // screen.
  GameController::ShowMessage(Localize("Msg.MarketClosed"), ToastMode::Error);
  GameController::ShowMessage(Localize("Sys.StyleShop"), ToastMode::StyleItem,
                              ShopItemCode::Of(ShopCategory::Hat, 9));
  GameController::ShowMessage(Localize("_04_Advice02"), ToastMode::Advice);
  GameController::ShowMessage(Localize("_04_Advice04"), ToastMode::BlueBomb, 4);
  tour.Wait(0.5f);
  tour.Shot("toasts");
});

// What the title says after the save was damaged: first with a sound backup, then with one whose
// date does not read, then with none; and the world map that an early tap on Play opens.
const TourStop damagedSave("damaged-save", [](Tour& tour) {
  tour.StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    MapPlay::AdvanceTo(profile, 3, 5);
  });
  // Taken while the save is still sound, since the first two restarts rely on this backup.
  UserController::SaveLocalLoggedUserBackup();
  const auto damageAndStart = [&tour](bool backupToo) {
    // The game is shut first, so that it cannot write its own save over the damage.
    tour.Quit();
    {
      // Lives in a block of its own, so that it is gone before the game starts and opens the same
      // directory.
      Preferences store(tour.dataDir());
      // A lone opening brace is not complete JSON, so it cannot be parsed.
      store.SetString(UserController::SAVE_NAME, "{");
      if (backupToo) store.SetString(UserController::BACKUP_NAME, "{");
    }
    tour.Start();
    tour.WaitForTitle();
  };
  const auto tapPlay = [&tour] {
    tour.Tap("PlayButton");
    tour.WaitForScene(SceneName::World);
    tour.Wait(1);
  };
  damageAndStart(false);
  tour.Shot("damaged-save-restored");
  // Only the digits of the date are taken out, and the rest of the backup stays as it was, so the
  // date alone is at fault.
  CheckedPrefs::SetString(
      UserController::BACKUP_NAME,
      std::regex_replace(CheckedPrefs::GetString(UserController::BACKUP_NAME),
                         std::regex(R"("timestamp":"\d+")"), R"("timestamp":"")"));
  damageAndStart(false);
  tour.Shot("damaged-save-restored-undated");
  tapPlay();
  tour.Shot("damaged-save-restored-world");
  damageAndStart(true);
  tour.Shot("damaged-save-kept");
  tapPlay();
  tour.Shot("damaged-save-kept-world");
});

// Toasts keep off the board's cells and off the buttons of a dialog.
const TourStop toastsOver("toasts-over", [](Tour& tour) {
  tour.StartAs(Profiles::Veteran);
  const auto raise = [] {
    GameController::ShowMessage(Localize("Msg.MarketClosed"), ToastMode::Error);
    GameController::ShowMessage(Localize("_04_Advice02"), ToastMode::Advice);
    GameController::ShowMessage(Localize("_04_Advice04"), ToastMode::BlueBomb, 4);
  };
  for (const int world : {0, 10}) {
    BoardPlay::OpenLevel(tour, world, Const::LEVELS_COUNT[world] - 1, DifficultyCode::Normal);
    raise();
    tour.Wait(0.5f);
    tour.Shot(fmt::format("toasts-board-{}", world + 1));
    tour.Wait(2);
  }
  PanelsController::instance->ShowDialog(DialogType::Restart);
  tour.Wait(0.5f);
  // Raised after the dialog has had half a second to come in, so that its buttons are there to be
  // kept clear.
  raise();
  tour.Wait(0.5f);
  tour.Shot("toasts-dialog");
});

// Each figure is frozen in the outfit that was equipped when it woke.
const TourStop wardrobe("wardrobe", [](Tour& tour) {
  tour.StartAs();
  Object& sheet =
      Canvas::Create(Stage::instance->mainScene(), "Wardrobe", CanvasOrder::Fade).object();
  ui::Picture(sheet, "Paper", "", {0, 0, 1080, 1920});
  sheet.Wake();
  for (int item = 0; item < ShopCategory::StoredItemCount; ++item) {
    for (int category = 0; category < ShopCategory::Count; ++category) {
      // Categories with an ability have StoredItemCount items to choose from, the others as many
      // as there are hat colours.
      const int count = ShopCategory::HasAbility(category) ? ShopCategory::StoredItemCount
                                                           : std::ssize(Const::hatColorsArray);
      // The step of 4 for each category mixes the pieces, and the remainder keeps them in range:
      // with a count of 15, item 13 in category 1 gives 17 % 15 = 2.
      tour.profile().EquippedItem(category) = (item + 4 * category) % count;
    }
    // Woken inside the loop, before the next round changes the outfit. Three figures stand in a
    // row: item 4 is in the second column of the second row, at x = 350 - 360 = -10 and y = 790 -
    // 375 = 415.
    Mascot::AddFigure(sheet, "Figure")
        .At(item % 3 * 350 - 360, 790 - item / 3 * 375)
        .Scaled(0.5f)
        .Wake();
  }
  tour.Shot("wardrobe");
});

}  // namespace
}  // namespace qv

/*
 * Shows the state of the extractor, the three bonuses tied to it and a button that buys a day. The
 * constructor lays out the parts, and UpdateExtractorPanelValues fills them from the profile
 * whenever the dialog is enabled. One flag, whether the extractor is active, picks the machine's
 * picture, the checkmarks and the colours, so they cannot disagree.
 */
#include "shell/dialogs/extractor_dialog.h"

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/style_bonus.h"
#include "progression/rewards/ads_controller.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// One key for each entry of bonuses_, in the order of the cards from top to bottom.
constexpr const char* kBonusKeys[] = {"_04_ExtraLives", "_05_ExtractorDroprate",
                                      "_05_ExtractorRegen"};

void BuyADay() { DialogOutcomes::ShowRewardedVideo(RewardedAdCaller::Extractor); }

}  // namespace

ExtractorDialog::ExtractorDialog(Object& sheet)
    : machine_(ui::Picture(sheet, "Machine", "", {0, 350, 290, 290})),
      extractorStatus_(ui::Picture(sheet, "ExtractorStatus", "ui/kit/pill", {0, 150, 600, 96})),
      statusText_(
          ui::Value(extractorStatus_.object(), "Text", {0, 0, 540, 70}, 44, ColorCode::White)) {
  ui::Hover(machine_.object(), 4, 1.5f, 3);
  for (int i = 0; i < std::ssize(bonuses_); ++i) {
    // The cards stand at y 5, -135 and -275; at 128 high, that leaves 12 between them.
    Object& card = DialogParts::AddCard(sheet, "Bonus", {0, 5 - 140.0f * i, 740, 128});
    bonuses_[i] = {&ui::Picture(card, "Check", "", {-298, 2, 80, 80}),
                   &DialogParts::LeftAligned(ui::Value(card, "Text", {55, 0, 570, 104}, 38))};
  }
  DialogParts::AddClose(sheet, "CloseButton", DialogParts::CloseCorner(sheet.size));
  // The till is a temporary, but the guarded action keeps its opening time alive for as long as
  // the button holds it.
  Button& buy = DialogParts::AddAnswer(sheet, "BuyDayButton", "", 0,
                                       DialogParts::Till().Guard(BuyADay), ui::kPrimary, 500);
  // Taken before AddPrice puts another text, the amount, into the same button.
  extractorText_ = buy.object().GetInChildren<Text>();
  // The price is written once, when the dialog is built; a refresh does not touch it.
  DialogParts::AddPrice(buy).text =
      std::to_string(AdsController::PriceOf(RewardedAdCaller::Extractor));
}

// Keeps nothing from an earlier run, so it can be called again while the dialog is open, for
// instance after a day has been bought. It needs OptionsController::instance to exist.
void ExtractorDialog::UpdateExtractorPanelValues() {
  const Profile& profile = *GameVariables::instance;
  const bool active = profile.IsExtractorActive();
  const int color = active ? ColorCode::Green : ColorCode::Red;
  machine_.sprite = LoadSprite(active ? "ui/dialogs/extractorOn" : "ui/dialogs/extractorOff");
  statusText_.text = Util::ExtractorStatusText();
  ui::Recolor(extractorStatus_, color);
  for (int i = 0; i < std::ssize(bonuses_); ++i) {
    bonuses_[i].text->text = OptionsController::instance->GetExtractorMessage(kBonusKeys[i]);
    bonuses_[i].check->sprite =
        LoadSprite(active ? "ui/dialogs/checkmarkOn" : "ui/dialogs/checkmarkOff");
    ui::Recolor(*bonuses_[i].check, color);
  }
  extractorText_->text = "+1 " + Localize("_03_Day");
  OptionsController::instance->EnabledWhenBotArrives();
}

}  // namespace qv

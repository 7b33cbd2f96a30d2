/*
 * Buys from the market and from the reward panel on the board, and checks the price, the stock,
 * the toast and what is left after a restart. In the market a tap on a price brings a question,
 * and payment follows a willing answer; Buy goes through these steps and returns the glimos spent,
 * so 0 means declined or refused. The panel's offers are paid for on the tap alone. Starting
 * balances are often the sum of the planned purchases with a rest too small for one more, so that
 * a refusal has a known cause.
 */
#include <limits>

#include "driver/lesson_play.h"
#include "model/json_util.h"
#include "progression/maps/level_controller.h"
#include "progression/maps/world_map_object_controller.h"
#include "progression/rewards/ads_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/developer_controller.h"
#include "progression/shop/market_offers.h"
#include "progression/shop/price_button.h"
#include "progression/shop/shop_controller.h"
#include "progression/shopping.h"
#include "progression/timer_button.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

double ExtractorDaysLeft() {
  // Reads the date held by GameVariables, not the profile's own copy, and turns negative once the
  // term is over.
  return (GameVariables::instance->bonusExpiryDate - DateTime::Now()).TotalSeconds() / 86400;
}

class Market : public ShoppingTest {
 protected:
  // The edit reaches the profile before the market opens, so the cards are laid out from it.
  void EnterWith(int glimos, const ProfileEdit& edit = nullptr) {
    StartWith(glimos, edit);
    GoTo(SceneName::Developer);
  }

  // Taps an offer's price and answers its question. Returns what that cost.
  int Buy(const std::string& offer, bool willing = true) {
    // The balance is compared again after the tap, because nothing may be taken before the
    // question is answered. The half second at the end lets the purchase finish before the cost is
    // worked out.
    const int before = profile().glimos;
    Tap(offer);
    EXPECT_EQ(lastEvent, offer);
    EXPECT_EQ(profile().glimos, before);
    LessonPlay::Answer(*this, willing);
    Wait(0.5f);
    return before - profile().glimos;
  }
};

TEST_F(Market, ExtractorTermsAddUpAndOnlyASaleRestartsTheWaitForALife) {
  // The three terms cost 220 together, and the remaining 34 is one short of the cheapest, so the
  // fourth purchase fails for want of glimos.
  EnterWith(35 + 65 + 120 + 34);
  EXPECT_EQ(TextOf("StatusText"), Localize("Sys.Inactive"));
  EXPECT_EQ(Buy("BuyDetector30"), 35);
  EXPECT_NEAR(ExtractorDaysLeft(), 7, 0.01);
  EXPECT_EQ(profile().currentLives, 7);
  // No life was lost, yet a wait is running: the extractor lifts the maximum from 7 to 9, and the
  // shortened interval of 764 seconds starts with the sale.
  EXPECT_NEAR(lives().getRefillSecondsLeft(), 764, 1);

  EXPECT_EQ(Buy("BuyDetector60"), 65);
  EXPECT_EQ(Buy("BuyDetector90"), 120);
  EXPECT_EQ(TextOf("StatusText"), profile().bonusExpiryDate.ToDisplayText());

  const std::string nextLife = profile().regenerationTimestamp;
  EXPECT_EQ(Buy("BuyDetector30"), 0);
  EXPECT_EQ(TakeToast(), Localize("Msg.NotEnoughGlimos"));
  // Called directly, past the question. It takes no payment, as the 34 glimos at the end show, and
  // being no sale it has to leave the due time of the next life alone.
  DeveloperController::instance->BuyDetector(1);
  EXPECT_EQ(profile().regenerationTimestamp, nextLife);

  Tap("ExtractorInfo");
  // The three numbers must come in this order; the 15% is the cut that turns 899 seconds into 764.
  EXPECT_THAT(TakeToast(), testing::MatchesRegex(".*2.* / .*20%.* / .*15%.*"));
  Restart();
  EXPECT_NEAR(ExtractorDaysLeft(), 49, 0.01);
  EXPECT_EQ(profile().glimos, 34);
}

TEST_F(Market, SellsPacksOfBombsUpToAFullStock) {
  // Four packs can be paid for, and the rest is one glimo short of a fifth. A pack of undo bombs
  // goes into clocks, so 94 + 5 fills that stock to 99.
  EnterWith(4 * 30 + 29, [](Profile& p) { p.clocks = 94; });
  EXPECT_EQ(Buy("BuyUndoBombs"), 30);
  EXPECT_EQ(TextOf("BuyUndoBombsCard/Stock"), "x 99");
  // 119 glimos are left at this point, so only the full stock can be the reason for the refusal.
  EXPECT_EQ(Buy("BuyUndoBombs"), 0);
  EXPECT_EQ(TakeToast(), Localize("Msg.InventoryFull"));

  // Declining costs nothing and does not keep the same offer from being bought next.
  EXPECT_EQ(Buy("BuyTimeBombs", /*willing=*/false), 0);
  EXPECT_EQ(Buy("BuyTimeBombs"), 30);
  EXPECT_EQ(Buy("BuyHintBombs"), 30);
  EXPECT_EQ(Buy("BuyWinBombs"), 30);
  EXPECT_EQ(toast.mode, ToastMode::WinBomb);
  EXPECT_EQ(Buy("BuyWinBombs"), 0);
  EXPECT_EQ(TakeToast(), Localize("Msg.NotEnoughGlimos"));

  Restart();
  // Win bombs come in twos and the other packs in fives. The second field is the win bombs, so the
  // order is not that of the purchases.
  EXPECT_THAT(profile().Stocks(), testing::FieldsAre(99, 2, 5, 5, 0));
  EXPECT_EQ(profile().glimos, 29);
}

TEST_F(Market, SellsFiveLifeSlotsEachDearerThanTheLast) {
  EnterWith(49);
  EXPECT_EQ(Buy("BuyExtraLifeSlot"), 0);
  // Enough for all five slots, which cost 50 + 100 + 150 + 200 + 250 = 750.
  profile().glimos = 1000;
  for (int owned = 0; owned < 5; ++owned) {
    const int price = 50 * (owned + 1);
    EXPECT_EQ(TextOf("ExtraLivesCard/Quantity"), fmt::format("{}/5", owned));
    EXPECT_EQ(TextOf("BuyExtraLifeSlot"), fmt::format("{} GLM", price));
    EXPECT_EQ(Buy("BuyExtraLifeSlot"), price);
  }
  // The seven lives have become twelve without any wait, so each slot arrives with its life in it.
  EXPECT_EQ(profile().currentLives, 12);
  EXPECT_FALSE(Shows("ExtraLivesCard"));
  EXPECT_FALSE(Shows("RemoveAdsCard"));
}

TEST_F(Market, AStoredSlotCountBeyondTheFiveOnSaleReadsAsTheNearestOne) {
  const struct {
    int stored, read;
  } cases[] = {{std::numeric_limits<int>::max(), 5}, {50'000'000, 5}, {6, 5}, {-3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    StartWith(1000, [](Profile& p) { p.extraLives = 0; });
    // Measured first with no slots, so that the expectation below does not rest on a fixed
    // maximum.
    const int maxWithoutSlots = lives().getMaxNumberOfLives();
    Profile odd = profile();
    odd.extraLives = c.stored;
    // The odd count is written over the save itself and is brought into range when Restart loads
    // it.
    CheckedPrefs::SetString(UserController::SAVE_NAME, JsonUtil::WriteProfile(odd));
    Restart();
    EXPECT_EQ(profile().extraLives, c.read);
    EXPECT_EQ(lives().getMaxNumberOfLives(), maxWithoutSlots + c.read);
    GoTo(SceneName::Developer);
    EXPECT_EQ(Shows("ExtraLivesCard"), c.read < 5);
    // Only the row with -3 gets here: it reads as 0, so the first slot is on sale at its usual
    // price.
    if (c.read < 5) {
      EXPECT_EQ(TextOf("BuyExtraLifeSlot"), "50 GLM");
    }
  }

  // From 0 to 4 owned, the price is 50 * (owned + 1). A count outside that range gets the last
  // slot's 250, so it leads to neither a negative nor an overflowing price. These counts are set
  // on the live profile, where loading has no chance to correct them.
  const struct {
    int owned, price;
  } prices[] = {{0, 50},   {1, 100},          {2, 150},
                {3, 200},  {4, 250},          {5, 250},
                {-1, 250}, {50'000'000, 250}, {std::numeric_limits<int>::max(), 250}};
  for (const auto& p : prices) {
    profile().extraLives = p.owned;
    EXPECT_EQ(OptionsController::instance->GetExtraLifePrice(), p.price) << p.owned;
  }
}

TEST_F(Market, RemovesTheAdvertisementButtonOnce) {
  EnterWith(109, [](Profile& p) { p.noAds = Profile::kAdsShown; });
  EXPECT_EQ(TextOf("BuyDisableAds"), "110 GLM");
  EXPECT_EQ(Buy("BuyDisableAds"), 0);
  // Twice the price, so that a second payment would be possible; the direct call below must not
  // take it.
  profile().glimos = 220;
  EXPECT_EQ(Buy("BuyDisableAds"), 110);
  EXPECT_FALSE(Shows("RemoveAdsCard"));
  DeveloperController::instance->BuyDisableAds();
  Restart();
  EXPECT_EQ(profile().glimos, 110);
  EXPECT_EQ(profile().noAds, Profile::kAdsRemoved);
}

TEST_F(Market, APriceLabelIsWrittenOnceWhenItStartsAndKeepsItsTextForAnyOtherPrice) {
  EnterWith(1000);
  Object& card = Get("ExtraLivesCard");
  // The text is set before the component is added, so a label that was left alone can be told from
  // one that was written.
  const auto label = [&card](std::string_view name, int priceId) -> PriceApplyer& {
    Text& text = ui::Value(card, name, {0, 0, 300, 80}, 30);
    text.text = "as it was";
    return text.object().Add<PriceApplyer>(priceId);
  };
  // Three cases: an id with a price, an id that has none, and an object without a Text, whose
  // pointer has to stay null.
  PriceApplyer& slot = label("SlotPrice", PriceApplyer::kExtraLifeSlot);
  PriceApplyer& other = label("OtherPrice", 7);
  PriceApplyer& bare = card.AddChild("NoText").Add<PriceApplyer>(PriceApplyer::kRemoveAds);
  Frames();
  ASSERT_TRUE(slot.text);
  EXPECT_EQ(slot.text->text, "50 GLM") << "the slot that the next purchase would buy";
  EXPECT_EQ(other.text->text, "as it was");
  EXPECT_EQ(bare.text, nullptr);

  EXPECT_EQ(Buy("BuyExtraLifeSlot"), 50);
  // Switching the object off and on does not start the component again, so it keeps the old 50
  // while the market's own button has moved on to 100.
  slot.object().SetActive(false);
  slot.object().SetActive(true);
  Frames();
  EXPECT_EQ(TextOf("BuyExtraLifeSlot"), "100 GLM");
  EXPECT_EQ(slot.text->text, "50 GLM") << "not refreshed after a purchase";
}

// The scenes' tutorials hand what a lesson counted out to the top bar, which clears it.
TEST_F(Market, EachSceneClearsTheGlimosALessonCountedOut) {
  StartWith(40);
  using Hook = void (*)();
  for (const auto& [scene, hook] :
       {std::pair<const char*, Hook>{SceneName::World, &WorldMapObjectController::AddADGlimos},
        {SceneName::Level, &LevelController::AddADGlimos},
        {SceneName::Shop, &ShopController::AddADGlimos},
        {SceneName::Developer, &DeveloperController::AddADGlimos}}) {
    GoTo(scene);
    // The count is cleared without being paid out: the balance stays at 40 and does not become 45.
    profile().earnedGlimos = 5;
    hook();
    EXPECT_EQ(profile().earnedGlimos, 0) << scene;
    EXPECT_EQ(profile().glimos, 40) << scene;
  }
}

class RewardOffers : public ShoppingTest {
 protected:
  // AdButtonUsed is cleared so that a tap on the scroll can be seen to set it. Without Bot the
  // panel is opened through its controller instead, which leaves the flag as it is.
  void OpenOnTheBoard(int glimos, bool botArrived = true) {
    StartWith(glimos, [=](Profile& p) {
      p.messagesStatus[MessageFlag::AdButtonUsed] = 0;
      p.messagesStatus[MessageFlag::BotArrived] = botArrived;
    });
    GoTo(SceneName::Board);
    if (botArrived) {
      Tap("AdButtonScroll");
    } else {
      UnifiedAdController::instance->ShowAdPanel();
    }
    Wait(0.5f);
  }
};

TEST_F(RewardOffers, NoAdvertisementIsEverShownOrReady) {
  OpenOnTheBoard(0);
  AdsController& ads = *AdsController::instance;
  for (const auto& [name, ready] : {std::pair{"CanShowAds", ads.CanShowAds()},
                                    {"IsRewardedAdLoaded", ads.IsRewardedAdLoaded()},
                                    {"IsBannerAdLoaded", ads.IsBannerAdLoaded()},
                                    {"IsInterstitialAdLoaded", ads.IsInterstitialAdLoaded()}}) {
    EXPECT_FALSE(ready) << name;
  }
  const int glimos = profile().glimos;
  ads.ShowInterstitialAd();
  ads.CreateRewardedAd();
  ads.ShowRewardedVideo(RewardedAdCaller::HintBomb);
  EXPECT_EQ(profile().glimos, glimos) << "a hook grants nothing";

  UnifiedAdController& panel = *UnifiedAdController::instance;
  // Asking for them to be shown is the telling case; both values have to leave them hidden.
  for (const bool active : {true, false}) {
    panel.SetWatchAdButtonActive(active);
    panel.SetAddArrowActive(active);
    EXPECT_FALSE(Shows("WatchAd") || Shows("AdArrow"));
  }
  Object& watch = *Get("UnifiedAdCanvas").Find("WatchAd");
  Object& arrow = *Get("UnifiedAdCanvas").Find("AdArrow");
  // Switched on directly, so that their being off afterwards can only be the work of
  // UpdateButtons.
  watch.SetActive(true);
  arrow.SetActive(true);
  OptionsController::instance->UpdateButtons(SceneName::Board);
  EXPECT_FALSE(watch.activeSelf()) << "the layout of every scene hides them";
  EXPECT_FALSE(arrow.activeSelf());

  AdCanvasController& canvas = *Get("UnifiedAdCanvas").Get<AdCanvasController>();
  canvas.AdButtonIsIn();
  EXPECT_FALSE(Shows("WatchAd"));
  ASSERT_TRUE(Shows("PanelAdButtons"));
  canvas.PanelCheckOut();
  EXPECT_FALSE(Shows("PanelAdButtons"));
}

TEST_F(RewardOffers, EachIsPaidForAndKeptEvenIfTheGameQuitsAtOnce) {
  // Three bombs at 8 and two extractor days at 5. After the first day and the bombs, 5 glimos
  // remain: too few for another bomb, just enough for the second day.
  OpenOnTheBoard(3 * 8 + 5 + 5);
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::AdButtonUsed));
  Tap("extractorPanel/Buy");
  EXPECT_THAT(TakeToast(), testing::EndsWith(")  -> " + profile().bonusExpiryDate.ToDisplayText()));
  for (const char* offer : {"hintPanel/Buy", "timePanel/Buy", "undoPanel/Buy"}) {
    Tap(offer);
    EXPECT_THAT(TakeToast(), testing::EndsWith(" (x1)"));
  }
  Tap("hintPanel/Buy");
  EXPECT_EQ(TakeToast(), Localize("Msg.NotEnoughGlimos"));
  EXPECT_EQ(TextOf("PanelAdButtons/Balance"), "5");
  Tap("extractorPanel/Buy");

  // Follows the last purchase without a wait, so both the payment and the second day must have
  // been saved at the tap.
  Restart();
  EXPECT_EQ(profile().glimos, 0);
  EXPECT_THAT(profile().Stocks(), testing::FieldsAre(1, 0, 1, 1, 0));
  EXPECT_NEAR(ExtractorDaysLeft(), 2, 0.01);
}

TEST_F(RewardOffers, AFullStockRefusesItsBombAndTakesNothingForIt) {
  StartWith(8, [](Profile& p) {
    p.messagesStatus[MessageFlag::BotArrived] = 1;
    p.hints = MarketOffers::kLargestStock;
  });
  GoTo(SceneName::Board);
  Tap("AdButtonScroll");
  Wait(0.5f);
  Tap("hintPanel/Buy");
  EXPECT_EQ(TakeToast(), Localize("Msg.InventoryFull"));
  // Time enough for a late payment or a late bomb to show itself.
  Wait(2);
  EXPECT_EQ(profile().glimos, 8);
  EXPECT_EQ(profile().hints, MarketOffers::kLargestStock);
  // The same 8 glimos pay for this bomb, which shows that the refusal left them untouched.
  Tap("undoPanel/Buy");
  EXPECT_THAT(TakeToast(), testing::EndsWith(" (x1)")) << "another stock still takes one";
  EXPECT_EQ(profile().glimos, 0);
}

TEST_F(RewardOffers, ThereAreNoneBeforeBotArrivesAndTheRacksWaitForThePanelToGo) {
  OpenOnTheBoard(100, false);
  EXPECT_FALSE(Shows("hintPanel"));
  EXPECT_FALSE(profile().IsMessageDisplayed(MessageFlag::AdButtonUsed));
  Tap("ClosePanelButton");
  // The racks are still blocked just after the tap and come free only while the panel goes away,
  // within the half second that follows.
  EXPECT_TRUE(OptionsController::instance->RacksBlockingEnabled);
  Wait(0.5f);
  EXPECT_FALSE(OptionsController::instance->RacksBlockingEnabled);
  EXPECT_FALSE(Shows("BlockingPanelAdButtons"));
}

TEST_F(RewardOffers, ThePanelDoesNotFollowThePlayerToAnotherScene) {
  OpenOnTheBoard(0);
  GoTo(SceneName::Level);
  EXPECT_FALSE(Shows("PanelAdButtons"));
  // The scene is left without the close button, so the block has to be lifted on this way out too.
  EXPECT_FALSE(OptionsController::instance->RacksBlockingEnabled);
}

// Lit when the reward may be taken, pale while it is on its way, as in the top bar.
TEST_F(RewardOffers, TheEggAndCalendarPicturesFollowTheirCountdowns) {
  const auto picture = [this](std::string_view name) {
    return Get("UnifiedAdCanvas").Find("TimedRewards/" + std::string(name))->Get<Image>();
  };
  // 7 is none of the three kinds and falls back to the third egg's picture.
  for (const auto& [kind, drawn] : {std::pair{SurpriseEggType::Egg1, "board/bombs/egg1"},
                                    {SurpriseEggType::Egg2, "board/bombs/egg2"},
                                    {SurpriseEggType::Egg3, "board/bombs/egg3"},
                                    {7, "board/bombs/egg3"}}) {
    StartWith(0, [kind](Profile& p) {
      p.kinder = 0;
      p.kinderType = kind;
      p.kinderReward = "0,0,0,0,5,0";
      p.kinderDontAutoOpen = true;
    });
    GoTo(SceneName::Level);
    UnifiedAdController& panel = *UnifiedAdController::instance;
    // Starts the egg's wait afresh. The test then calls the Set method again after each skip
    // before it reads the alpha.
    TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
    panel.SetKinderImage();
    panel.SetCalendarImage();
    const Image& egg = *picture("KinderButton");
    const Image& calendar = *picture("CalendarButton");
    EXPECT_EQ(egg.sprite, LoadSprite(drawn)) << kind;
    EXPECT_LT(egg.object().alpha, 1) << kind;
    EXPECT_LT(calendar.object().alpha, 1) << kind;

    // One second past the egg's twenty minutes, which is still well within the calendar's day.
    SkipTime(20 * 60 + 1);
    panel.SetKinderImage();
    EXPECT_EQ(egg.object().alpha, 1) << kind;
    EXPECT_LT(calendar.object().alpha, 1) << "a calendar day is longer than an egg's wait";
    SkipTime(24 * 60 * 60);
    panel.SetCalendarImage();
    EXPECT_EQ(calendar.object().alpha, 1) << kind;
    EXPECT_EQ(calendar.sprite, LoadSprite("ui/icons/calendar"));
  }
}

}  // namespace
}  // namespace qv

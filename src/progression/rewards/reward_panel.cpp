/*
 * Builds the objects of the reward panel and returns handles to them; showing, hiding and playing
 * the clips are left to whoever holds the handles. The canvas carries a button of its own beside
 * the panel's content, and both start hidden. Cards come from kRewardOffers, and a tap on one
 * passes the offer's caller to the buy function. Clips reach their targets by object name, so the
 * names given in Build and those in AddClips must agree.
 */
#include "progression/rewards/reward_panel.h"

#include "engine/animator.h"
#include "progression/rewards/reward_offers.h"
#include "progression/shop/price_button.h"
#include "shell/small_components.h"
#include "shell/ui.h"

namespace qv {
namespace {

void AddOffer(RewardPanel& panel, const RewardOffer& offer, Vec2 at, ui::Action buy) {
  Object& card =
      ui::Picture(*panel.offers, offer.panelName, "ui/kit/card", {at.x, at.y, 400, 400}).object();
  Object& rays = ui::Picture(card, "Rays", "ui/kit/rays", {0, 92, 230, 230}, ui::kPrimary).object();
  rays.alpha = 0.6f;
  rays.Add<Rotator>(12.0f);
  Image& picture = ui::Picture(card, "Picture", offer.sprite, {0, 98, 160, 160});
  Text& name = ui::Label(card, "Name", offer.nameKey, {0, -28, 370, 80}, 38);
  // The price shown comes from the same table that AdsController charges from, so the two cannot
  // differ.
  PriceButton::Add(card, "Buy", {0, -128, 300, 100}, std::move(buy)).SetPrice(offer.price);
  // Only the extractor's picture and name are handed out. Its name key is empty in the table,
  // unlike those of the bombs.
  if (offer.caller != RewardedAdCaller::Extractor) return;
  panel.extractorButton = &picture;
  panel.extractorText = &name;
}

Animator& AddClips(Object& canvas) {
  auto& animator = canvas.Add<Animator>();
  animator.unscaledTime = true;
  // The sheet rises from -1600 in 0.4 seconds while the shade behind it fades in within 0.3; on
  // the way out both take 0.3 and end together.
  return animator
      .Add(Clip(RewardPanel::kIn)
               .Key("PanelAdButtons", Property::Y, {{0, -1600}, {0.4f, 0}}, Ease::Overshoot)
               .Key("BlockingPanelAdButtons", Property::Alpha, {{0, 0}, {0.3f, 1}}))
      .Add(Clip(RewardPanel::kOut)
               .Key("PanelAdButtons", Property::Y, {{0, 0}, {0.3f, -1600}}, Ease::In)
               .Key("BlockingPanelAdButtons", Property::Alpha, {{0, 1}, {0.3f, 0}}));
}

// It stands in for the board's own, which the shade of a dialog dims; PlayAdButton places it.
Animator& AddAdButton(RewardPanel& panel, Object& canvas, const std::function<void()>& open) {
  constexpr float kOffScreen = 300;
  Object& button = ui::IconButton(canvas, "AdButton", "tv", RewardPanel::kBoardButtonSpot, open)
                       .object()
                       .Hidden();
  panel.AdButtonImage = button.Find("Icon")->Get<Image>();
  auto& animator = button.Add<Animator>();
  animator.unscaledTime = true;
  // The empty name stands for the button itself, which carries this animator. Coming in, it is
  // made active at 0, before it slides; going out, it stays active until the slide ends at 0.25,
  // or the movement would not be seen. The reset clip hides it at once.
  return animator
      .Add(Clip(RewardPanel::kButtonIn)
               .Key("", Property::Active, {{0, 1}})
               .Key("", Property::X, {{0, kOffScreen}, {0.35f, 0}}, Ease::Overshoot))
      .Add(Clip(RewardPanel::kButtonOut)
               .Key("", Property::X, {{0, 0}, {0.25f, kOffScreen}}, Ease::In)
               .Key("", Property::Active, {{0, 1}, {0.25f, 0}}))
      .Add(Clip(RewardPanel::kButtonReset).Key("", Property::Active, {{0, 0}}));
}

}  // namespace

RewardPanel RewardPanel::Build(Object& parent, const std::function<void(int)>& buy,
                               const std::function<void()>& close,
                               const std::function<void()>& open) {
  RewardPanel panel;
  Object& canvas = Canvas::Create(parent, "UnifiedAdCanvas", CanvasOrder::RewardPanel).object();
  panel.adButtonAnimator = &AddAdButton(panel, canvas, open);
  // A sibling of the ad button and not its parent, so that hiding the content leaves the button
  // alone.
  panel.content = &canvas.AddChild("RewardPanel").Hidden();
  ui::Blocker(*panel.content, "BlockingPanelAdButtons");
  Object& sheet =
      ui::Picture(*panel.content, "PanelAdButtons", "ui/kit/panel", {0, -60, 940, 1160}, ui::kSheet)
          .object();
  ui::Ribbon(sheet, "Title", "Rewards.Title", {0, 560}, 640, ui::kPrimary);
  ui::IconButton(sheet, "ClosePanelButton", "close", {430, 555}, close);

  Object& purse = ui::Picture(sheet, "Balance", "ui/kit/pill", {0, 425, 320, 96}).object();
  ui::Picture(purse, "Glimo", "board/bombs/glimo", {-100, 0, 76, 76});
  panel.balance = &ui::Value(purse, "Text", {36, 0, 180, 70}, 48);

  // Must be set before the loop, since AddOffer builds its cards under panel.offers.
  panel.offers = &sheet.AddChild("Offers");
  for (int i = 0; const RewardOffer& offer : kRewardOffers) {
    // Two columns and two rows: the offers land at (-212, 135), (212, 135), (-212, -299) and (212,
    // -299). A fifth would fall on the third, so a longer table needs another layout.
    const Vec2 at(i % 2 == 0 ? -212 : 212, i < 2 ? 135 : -299);
    // The action keeps its own copy of buy, because the reference passed to Build may be gone by
    // the time of a tap.
    AddOffer(panel, offer, at, [buy, caller = offer.caller] { buy(caller); });
    ++i;
  }
  // Takes up the same middle of the sheet as the cards, so one of the two has to be hidden while
  // the other shows.
  panel.nothingOnSale = &sheet.AddChild("NothingOnSale");
  ui::Picture(*panel.nothingOnSale, "Television", "portraits/speakers/ads", {0, 70, 300, 300});
  ui::Label(*panel.nothingOnSale, "Text", "Rewards.NotYet", {0, -210, 720, 200}, 44);

  panel.WatchAd = &ui::Group(sheet, "WatchAd").Hidden();
  panel.AdArrow = &ui::Group(sheet, "AdArrow").Hidden();
  Object& timed = ui::Group(canvas, "TimedRewards").Hidden();
  panel.kinderButton = &ui::Picture(timed, "KinderButton", "board/bombs/egg1", {0, 0, 96, 96});
  panel.calendarButton = &ui::Picture(timed, "CalendarButton", "ui/icons/calendar", {0, 0, 96, 96});

  panel.canvasAnimator = &AddClips(canvas);
  return panel;
}

}  // namespace qv

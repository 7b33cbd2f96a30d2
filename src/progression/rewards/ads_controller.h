// Hands over what the reward panel sells. It also carries the advertisement hooks, which are all
// empty: the game never shows one.
#pragma once

#include "engine/component.h"
#include "model/reward_codes.h"

namespace qv {

class AdsController : public SingletonComponent<AdsController> {
 public:
  // In Glimos, by RewardedAdCaller; 0 for a caller that is no offer.
  static int PriceOf(int rewardedAdCaller);
  // Grants the offer and takes its price, which the caller has checked the player can pay.
  void RewardUserReward(int rewardedAdCaller);

  void HideBannerAd() {}
  void ShowBannerAd() {}
  void ShowInterstitialAd() {}
  void ShowRewardedVideo(int /*rewardedAdCaller*/ = 0) {}
  void CreateRewardedAd() {}
  bool CanShowAds() const { return false; }
  bool IsRewardedAdLoaded() const { return false; }
  bool IsBannerAdLoaded() const { return false; }
  bool IsInterstitialAdLoaded() const { return false; }
};

}  // namespace qv

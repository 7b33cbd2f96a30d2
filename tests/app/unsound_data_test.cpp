// Assets that are not as the baker writes them stop the game with the words of a damaged bundle,
// naming the asset.
#include "app/crafted_bundles.h"
#include "game_test.h"

namespace qv {
namespace {

using testing::HasSubstr;

auto FailsSaying(const std::string& words) {
  return testing::ThrowsMessage<FatalError>(HasSubstr(words));
}

struct BrokenAsset {
  const char* bundle;
  const char* path;
  const char* bytes;
  // Where it is first read: the start when none.
  std::string_view scene;
};

void PrintTo(const BrokenAsset& asset, std::ostream* out) { *out << asset.path; }

class BrokenAssetTest : public GameTest, public testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenAssetTest, StopsTheGameWithTheWordsOfADamagedBundle) {
  const BrokenAsset& asset = GetParam();
  CraftedBundles bundles;
  bundles.Put(asset.bundle, asset.path, asset.bytes);
  options.bundleDir = bundles.dir();
  const std::string words = fmt::format("{} is damaged at {}. Build or install the game again.",
                                        asset.bundle, asset.path);
  if (asset.scene.empty()) {
    EXPECT_THAT([&] { StartAs(); }, FailsSaying(words));
    return;
  }
  StartAs([](Profile& p) {
    Profiles::Veteran(p);
    p.selectedWorld = 0;
    p.calendarDontAutoOpen = p.kinderDontAutoOpen = true;
  });
  EXPECT_THAT([&] { GoTo(asset.scene); }, FailsSaying(words));
}

INSTANTIATE_TEST_SUITE_P(Readers, BrokenAssetTest,
                         testing::Values(BrokenAsset{"sprites", "sprites.json", "{}"},
                                         BrokenAsset{"sprites", "text/en.json", R"(["Play"])"},
                                         BrokenAsset{"songs_installed", "lengths.json",
                                                     R"({"tick": "short"})"},
                                         BrokenAsset{"sprites", "maps/world.json",
                                                     R"({"worlds": []})", SceneName::World},
                                         BrokenAsset{"sprites", "maps/levels.json",
                                                     R"({"worlds": [[[0, 0]]]})", SceneName::Level},
                                         BrokenAsset{"sprites", "clips/shop/outfitter.json",
                                                     R"({"a": {"x": []}})", SceneName::Shop}));

}  // namespace
}  // namespace qv

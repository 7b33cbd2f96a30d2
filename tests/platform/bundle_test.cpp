/*
 * Writes a small bundle to a temporary folder, reads and lists its assets, then damages the file
 * in several ways and checks the messages.
 */
#include "platform/bundle.h"

#include "platform/fixtures.h"

namespace qv {
namespace {

using testing::ElementsAre;

class BundleTest : public testing::Test {
 protected:
  BundleTest() {
    WriteBundle(file_, {{"text/en.json", "a long English text"},
                        {"text/de.json", ""},
                        {"text/old/fr.json", "x"},
                        {"textures.json", "y"}});
  }

  TemporaryFolder folder_;
  const std::string file_ = folder_.path() + "/sprites";
};

TEST_F(BundleTest, ReadsAndListsItsAssets) {
  const Bundle bundle(file_);
  // An empty asset reads as an empty string, which differs from the nullopt of a missing one.
  EXPECT_EQ(Bundle(file_).Read("text/de.json"), "");
  EXPECT_EQ(bundle.Read("text/en.json"), "a long English text");
  EXPECT_EQ(bundle.Read("text/xx.json"), std::nullopt);
  EXPECT_THAT([&] { bundle.Require("text/xx.json"); }, FailsSaying("lacks text/xx.json"));
  // Listing stops at one level, so old appears without its fr.json, and textures.json does not
  // count as being inside text.
  EXPECT_THAT(bundle.List("text"), ElementsAre("de.json", "en.json", "old"));
  EXPECT_THAT(bundle.List(""), ElementsAre("text", "textures.json"));
}

TEST_F(BundleTest, SaysWhatIsMissingOrDamaged) {
  EXPECT_THAT([&] { Bundle(file_ + "2"); }, FailsSaying("sprites2 is missing"));

  std::string bytes = *ReadFile(file_);
  // One flipped bit turns E into D and keeps every length, so only a check of the contents can
  // notice.
  bytes[bytes.find("English")] ^= 1;
  ASSERT_TRUE(WriteFileAtomically(file_, bytes));
  EXPECT_THAT([&] { Bundle(file_).Read("text/en.json"); }, FailsSaying("damaged at text/en.json"));

  for (const size_t length : {bytes.size() / 2, size_t{0}}) {
    ASSERT_TRUE(WriteFileAtomically(file_, bytes.substr(0, length)));
    // The braces matter: with parentheses this statement would declare a variable called file_.
    EXPECT_THAT([&] { Bundle{file_}; }, FailsSaying("is damaged"));
  }
}

}  // namespace
}  // namespace qv

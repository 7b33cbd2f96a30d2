#include "baker.h"

#include <gmock/gmock.h>
#include <zip.h>

#include <nlohmann/json.hpp>

#include "image.h"

namespace qv::bake {
namespace {

using nlohmann::json;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Wobble is turned off so that edges stay straight and single pixels can be compared exactly. The
// XML uses single quotes, which need no escaping here.
std::string Drawing(const std::string& body, const std::string& attributes = "") {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 32 32' data-wobble='0' " +
         attributes + ">" + body + "</svg>";
}

std::string Square(const std::string& colour) {
  return "<rect id='body' width='10' height='10' fill='" + colour + "'/>";
}

class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    Write("../Font.ttf", "letters");
    // Songs fail on purpose, which gives the error test a script failure to look for.
    Write("../scripts/render_song.sh", "exit 1");
    // The text of an effect's source is its length in seconds, handed to `synth`. The sound is
    // made as a WAV file first, then either encoded as MP3 or renamed, according to the suffix of
    // the output path.
    Write("../scripts/render_effect.sh", R"(sox -n -r 44100 -b 16 "$2.wav" synth $(<"$1")
        case $2 in *.mp3) lame --silent "$2.wav" "$2" ;; *) mv "$2.wav" "$2" ;; esac)");
  }

  void Write(const std::string& source, const std::string& text) {
    // Normalizing turns "assets/../Font.ttf" into "Font.ttf" beside the assets folder, so the path
    // works even before that folder exists.
    ReplaceFile((setup_.assets / source).lexically_normal(), text);
  }

  std::string Entry(const std::string& bundle, const std::string& path) {
    // The consistency flag makes a malformed archive fail to open. zip_discard closes without
    // writing, and unique_ptr does not call it for a null archive.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(
        zip_open((setup_.out / bundle).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr), zip_discard);
    zip_stat_t stat;
    if (!zip || zip_stat(zip.get(), path.c_str(), 0, &stat)) throw std::runtime_error("no " + path);
    std::string bytes(stat.size, '\0');
    zip_file_t* file = zip_fopen(zip.get(), path.c_str(), 0);
    zip_fread(file, bytes.data(), bytes.size());
    zip_fclose(file);
    return bytes;
  }

  // Declared before `setup_`, whose paths are built from it.
  ScratchFolder folder_;
  // Qualified because testing::Test has a member function named Setup, which would hide the type
  // inside this class.
  bake::Setup setup_{.assets = folder_.path() / "assets",
                     .scripts = folder_.path() / "scripts",
                     .font = folder_.path() / "Font.ttf",
                     .cache = folder_.path() / "cache",
                     .out = folder_.path() / "out"};
};

TEST_F(BakerTest, PutsEverySourceInItsPlace) {
  // With no assets at all, the bundle is still written and its lengths are an empty object.
  Bake(setup_);
  EXPECT_EQ(Entry("songs_installed", "lengths.json"), "{}");

  Write("art/board/red.svg", Drawing(Square("#f00")));
  Write("art/board/red.clips.json", R"({"Hop": {"loop": true, "body.y": [[0, 0], [1, 9]]}})");
  // Lies under ui, but its attributes rename it to "sea" and send it to the board atlas, so it
  // should share a page with red.
  Write("art/ui/blue.svg", Drawing(Square("#00f"), "data-name='sea' data-atlas='board'"));
  Write("art/sky.svg", Drawing(Square("#0f0"), "data-picture='Images/Sky.png'"));
  Write("levels/1.json", "[1]");
  Write("text/en.json", "[2]");
  Write("effects/ui/tap.wav.fx", "0.25");
  Write("effects/ui/hum.mp3.fx", "1.5");
  Bake(setup_);

  EXPECT_EQ(Entry("sprites", "Assets/Levels/Json/1.json"), "[1]");
  EXPECT_EQ(Entry("sprites", "text/en.json"), "[2]");
  EXPECT_EQ(Entry("sprites", "fonts/Font.ttf"), "letters");
  EXPECT_THAT(Entry("sprites", "clips/board/red.json"), HasSubstr("Hop"));
  // The MP3 has to measure exactly 1.5 as well. That is 66150 samples, or about 57.4 frames of
  // 1152, so counting whole frames would not give it.
  EXPECT_EQ(json::parse(Entry("songs_installed", "lengths.json")),
            (json{{"assets/sounds/effects/ui/tap.wav", 0.25},
                  {"assets/sounds/effects/ui/hum.mp3", 1.5}}));

  const json index = json::parse(Entry("sprites", "sprites.json"));
  EXPECT_EQ(index["drawings"], json::parse(R"({"board/red": ["body"], "sea": ["body"]})"));
  const struct {
    std::string sprite, texture;
    // Atlas sprites have two transparent pixels around their ink, while a picture begins right at
    // its corner.
    int margin;
    Pixel colour;
  } cases[] = {{"board/red/body", "atlas/board0.png", 2, {255, 0, 0, 255}},
               {"sea/body", "atlas/board0.png", 2, {0, 0, 255, 255}},
               {"Images/Sky.png", "Images/Sky.png", 0, {0, 255, 0, 255}}};
  for (const auto& [name, texture, margin, colour] : cases) {
    const json& sprite = index["sprites"].at(name);
    EXPECT_EQ(index["textures"].at(sprite["texture"].get<int>())["file"], texture);
    const Image page = DecodePng(Entry("sprites", texture));
    const int x = sprite["pixels"][0].get<int>() + margin;
    const int y = sprite["pixels"][1].get<int>() + margin;
    EXPECT_EQ(page.at(x, y), colour) << name;
    EXPECT_EQ(page.at(x + 9, y + 9), colour) << name;
    // Column 15 is past the square's columns 0 to 9. It is transparent but keeps the square's
    // colour, so that smoothing at the edge mixes in no other colour.
    EXPECT_EQ(page.at(x + 15, y + 9), (Pixel{colour.r, colour.g, colour.b, 0})) << name;
  }
}

TEST_F(BakerTest, BakesOnlyWhatChanged) {
  Write("art/board/a.svg", Drawing(Square("red")));
  Write("art/board/b.svg", Drawing(Square("green")));
  Write("art/ui/c.svg", Drawing(Square("blue")));
  Write("effects/ui/tap.wav.fx", "0.1");
  // Three drawings, two atlases (board and ui) and one sound. Text is bundled without being
  // counted, hence the 0 below.
  EXPECT_EQ(Bake(setup_), 6);
  Write("text/en.json", "{}");
  EXPECT_EQ(Bake(setup_), 0);
  Write("art/board/a.svg", Drawing(Square("pink")));
  EXPECT_EQ(Bake(setup_), 2) << "the drawing and its atlas";
  // The effect does not call this script, yet a change in the scripts folder is enough to make
  // sounds again.
  Write("../scripts/shared.sh", "");
  EXPECT_EQ(Bake(setup_), 1) << "the sound";
  setup_.version = "next";
  EXPECT_EQ(Bake(setup_), 5) << "all the art";

  const std::string bundle = ReadFile(setup_.out / "sprites");
  for (const auto& entry : std::filesystem::directory_iterator(setup_.cache)) {
    // Cuts each cache entry to half its length. Bake has to notice, redo all six items and arrive
    // at the same bytes as before.
    std::filesystem::resize_file(entry, entry.file_size() / 2);
  }
  EXPECT_EQ(Bake(setup_), 6) << "a damaged cache";
  EXPECT_TRUE(ReadFile(setup_.out / "sprites") == bundle);
}

TEST_F(BakerTest, ABadSourceIsNamedAndLeavesTheBundlesAlone) {
  Write("art/good.svg", Drawing(Square("red")));
  Bake(setup_);
  const std::string bundle = ReadFile(setup_.out / "sprites");
  const struct {
    std::string source, text, reason;
  } cases[] = {
      {"art/bad.svg", "<svg>\n<g></svg>", "line 2"},
      {"art/bad.svg", Drawing(Square("red") + Square("red")), "body: two parts"},
      {"art/bad.svg", Drawing("<g id='a' data-parent='b'/><g id='b'/>"), "not an earlier part"},
      {"art/bad.svg", Drawing("<g id='a' data-pivot='1'/>"), "data-pivot"},
      {"art/twin.svg", Drawing(Square("red"), "data-name='good' data-atlas='z'"), "is taken"},
      {"art/good.clips.json", R"({"Hop": {"leg.x": [[0, 0]]}})", "Hop: leg.x: unknown part"},
      {"art/good.clips.json", R"({"Hop": {"body.z": [[0, 0]]}})", "unknown property"},
      {"art/good.clips.json", R"({"Hop": {"x": [[1, 0], [0, 0]]}})", "out of order"},
      {"art/lost.clips.json", "{}", "no art/lost.svg"},
      {"levels/1.json", "{\n,", "line 2"},
      {"music/tune.abc", "", "render_song.sh failed"}};
  for (const auto& [source, text, reason] : cases) {
    Write(source, text);
    // The message must hold both the file's name and the reason.
    EXPECT_THAT([&] { Bake(setup_); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr(Path(source).filename().string()), HasSubstr(reason))));
    // Removed again so that the next case fails for its own reason only.
    std::filesystem::remove(setup_.assets / source);
  }
  EXPECT_TRUE(ReadFile(setup_.out / "sprites") == bundle);
}

}  // namespace
}  // namespace qv::bake

/*
 * Draws hand-made frames without a visible window and compares the pixels, from blending and
 * shrinking to partial redraws. AddQuad builds the frames, and TextureOf wraps a bitmap as a
 * texture that can count how often it is loaded. The cache tests use those counts to show when a
 * picture is loaded again, and check that pictures decoded together or over several calls arrive
 * whole, even after a failure. The rest covers PNG files, font measurements and the breaking of
 * message lines.
 */
#include "platform/display.h"
#include "platform/fixtures.h"
#include "platform/font.h"
#include "platform/renderer.h"
#include "platform/texture_cache.h"

namespace qv {
namespace {

constexpr Color kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};
constexpr Rect kScreen{{0, 0}, {36, 64}};

// The differences of the three channels may add up to 9, which allows for rounding in the
// renderers; alpha is not compared. The plus signs print the bytes as numbers, not characters.
MATCHER_P(Resembles, c, "") {
  *result_listener << +arg.r << " " << +arg.g << " " << +arg.b;
  return std::abs(arg.r - c.r) + std::abs(arg.g - c.g) + std::abs(arg.b - c.b) <= 9;
}

// The texture refers to the bitmap and the counter without owning them, so both must outlive it.
Texture TextureOf(const Bitmap& bitmap, int* loads = nullptr) {
  return {[&bitmap, loads] {
    if (loads) ++*loads;
    return std::make_shared<const Bitmap>(bitmap);
  }};
}

void AddQuad(DrawList& frame, const Texture* texture, Rect area, Color tint, Rect clip = kScreen) {
  // The batch records the index of its first quad, so it has to be added before the four vertices
  // are.
  frame.batches.push_back({texture, 0, clip, static_cast<int>(frame.vertices.size() / 4), 1});
  for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    frame.vertices.push_back({area.min + uv * area.size(), tint, uv});
  }
}

Color At(const Bitmap& bitmap, int x, int y) { return bitmap.pixels[y * bitmap.width + x]; }

TEST(CaptureTest, TintsBlendsAndClipsTheSameOnBothRenderers) {
  Bitmap halves{16, 128, std::vector<Color>(16 * 128, kWhite)};
  // The lower half is half transparent. Drawn 32 high, the picture changes at y = 16, so the
  // samples at 4 and 28 fall on either side: plain red, and red mixed evenly with the blue behind.
  std::fill(halves.pixels.begin() + 16 * 64, halves.pixels.end(), Color{255, 255, 255, 128});
  const TemporaryFolder folder;
  SavePng(halves, folder.path() + "/a.png");
  const Texture texture{.png = [&] { return *ReadFile(folder.path() + "/a.png"); }};
  DrawList frame{kBlue};
  AddQuad(frame, &texture, {{0, 0}, {16, 32}}, kRed);
  // The quad covers the whole screen but is clipped to 20..30 by 40..50, so (25, 45) is lightened
  // and (25, 55) stays blue.
  AddQuad(frame, nullptr, kScreen, {255, 255, 255, 128}, {{20, 40}, {30, 50}});

  for (const char* renderer : {"opengl", "software"}) {
    SCOPED_TRACE(renderer);
    // The hint is read when the display makes its renderer, so it comes first, and it is reset at
    // the end for the tests that follow.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    const Bitmap picture = HeadlessDisplay({kScreen.max}).Capture(frame);
    ASSERT_EQ(Vec2(picture.width, picture.height), kScreen.max);
    EXPECT_THAT(At(picture, 8, 4), Resembles(kRed));
    EXPECT_THAT(At(picture, 8, 28), Resembles(Color{128, 0, 127}));
    EXPECT_THAT(At(picture, 25, 45), Resembles(Color{128, 128, 255}));
    EXPECT_THAT(At(picture, 25, 55), Resembles(kBlue));
  }
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST(CaptureTest, AShrunkenSpriteKeepsThinLinesAndGainsNoFringe) {
  // One column in eight is white. The rest is clear, in a colour that must never show.
  Bitmap lines{128, 128, std::vector<Color>(128 * 128, Color{255, 0, 0, 0})};
  // The width is a multiple of 8, so the white pixels line up as columns. Shrinking to 16 averages
  // eight columns into one, and 255 / 8 is about 32. Sampling only a few of them would lose the
  // line or make it too bright.
  for (size_t i = 0; i < lines.pixels.size(); i += 8) lines.pixels[i + 2] = kWhite;
  const Texture texture = TextureOf(lines);
  DrawList frame{kBlack};
  AddQuad(frame, &texture, {{0, 0}, {16, 16}}, kWhite);
  EXPECT_THAT(At(HeadlessDisplay({kScreen.max}).Capture(frame), 8, 8),
              Resembles(Color{32, 32, 32}));
}

TEST(RendererTest, PatchingWhatChangedGivesThePictureOfAWholeRedraw) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const Subsystem video{SDL_INIT_VIDEO};
  const OwnedWindow window(SDL_CreateWindow("", 0, 0, kScreen.max.x, kScreen.max.y, 0));
  Renderer renderer(window.get(), false);
  // A red square moves under a half-transparent strip. Patching has to redraw the background and
  // the strip as well, since blending over the old pixels would lighten them twice.
  const auto frameAt = [](float y) {
    DrawList frame{kBlue};
    AddQuad(frame, nullptr, {{4.5f, y}, {12.5f, y + 8}}, kRed);
    AddQuad(frame, nullptr, {{0, 0}, {8, 64}}, {255, 255, 255, 128});
    return frame;
  };
  // The area covers the square's old and new places: 2 to 10 and 7 to 15 make 2 to 15. Frames with
  // different batches give no area at all.
  EXPECT_EQ(ChangedArea(frameAt(2), frameAt(7)), (Rect{{4.5f, 2}, {12.5f, 15}}));
  EXPECT_FALSE(ChangedArea(frameAt(2), DrawList{kBlue}));

  renderer.Draw(frameAt(12), kScreen);
  const Bitmap whole = renderer.ReadPixels();
  // Each patch spans the square's place 5 pixels higher and its new one, so the last step wipes
  // out the square at 7 and ends on the picture drawn whole at 12.
  for (const float y : {2.0f, 7.0f, 12.0f}) {
    renderer.DrawChange(frameAt(y), kScreen, *ChangedArea(frameAt(y - 5), frameAt(y)));
  }
  EXPECT_EQ(renderer.ReadPixels().pixels, whole.pixels);
}

TEST(TextureCacheTest, LoadsAgainOnlyWhatChangedOrWasLongUnseen) {
  const OwnedSurface screen(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  TextureCache cache(renderer.get());
  const Bitmap dot{1, 1, {kRed}};
  int loads = 0;
  Texture texture = TextureOf(dot, &loads);
  DrawList frame;
  AddQuad(frame, &texture, kScreen, kWhite);
  // Releasing comes before fetching, so a picture that was just let go is counted as a new load.
  const auto loadsAfter = [&](const DrawList& shown, Uint64 milliseconds) {
    cache.ReleaseUnused(shown, milliseconds);
    cache.Get(texture);
    return loads;
  };

  constexpr Uint64 kIdle = TextureCache::kIdleMilliseconds;
  EXPECT_EQ(loadsAfter(frame, 0), 1);
  EXPECT_EQ(loadsAfter(frame, 10 * kIdle), 1);
  // Last shown at 10, the picture has now been unseen for exactly the idle time and is still kept.
  // At 12 it is gone, so fetching it at 11 did not count as showing it.
  EXPECT_EQ(loadsAfter({}, 11 * kIdle), 1);
  EXPECT_EQ(loadsAfter({}, 12 * kIdle), 2);
  texture = TextureOf(dot, &loads);
  EXPECT_EQ(loadsAfter(frame, 12 * kIdle), 3) << "another texture at the same address";
  ++texture.revision;
  EXPECT_EQ(loadsAfter(frame, 12 * kIdle), 4);
}

// Pictures that a frame needs are decoded side by side. Each of these is taller than a strip and
// striped in its own colours, so rows handed to the wrong picture, or the wrong rows, would show.
TEST(TextureCacheTest, LoadsPicturesSideBySideAsItWouldOneByOne) {
  constexpr Rect kWide{{0, 0}, {160, 96}};
  const TemporaryFolder folder;
  std::vector<Bitmap> pictures;
  std::vector<std::string> pngs;
  for (int i = 0; i < 4; ++i) {
    Bitmap& picture = pictures.emplace_back(20 + 6 * i, 150 + 30 * i);
    for (int y = 0; y < picture.height; ++y) {
      const auto shade = static_cast<Uint8>(y * 255 / picture.height);
      // Red tells the picture, green and blue tell the row, and alpha alternates from row to row.
      const Color row{static_cast<Uint8>(60 * i), shade, static_cast<Uint8>(255 - shade),
                      static_cast<Uint8>(y % 2 ? 255 : 100 + 40 * i)};
      picture.pixels.insert(picture.pixels.end(), picture.width, row);
    }
    SavePng(picture, folder.path() + "/p.png");
    // The bytes are taken out at once, because the next picture overwrites the same file.
    pngs.push_back(*ReadFile(folder.path() + "/p.png"));
  }
  const auto frameOf = [&](const std::vector<Texture>& textures) {
    DrawList frame{kBlack};
    for (int i = 0; i < std::ssize(textures); ++i) {
      const float left = 40.0f * i;
      // The frame keeps pointers into the vector, so it must neither grow nor go away before the
      // capture. Each picture is drawn at two sizes, which tests it under different amounts of
      // shrinking.
      AddQuad(frame, &textures[i], {{left, 0}, {left + 30, 90}}, kWhite, kWide);
      AddQuad(frame, &textures[i], {{left + 31, 0}, {left + 38, 20}}, kWhite, kWide);
    }
    return frame;
  };
  std::vector<Texture> decoded, given, damaged;
  for (int i = 0; i < 4; ++i) {
    decoded.push_back({.png = [&pngs, i] { return pngs[i]; }, .halvable = i % 2 == 1});
    given.push_back(TextureOf(pictures[i]));
    given.back().halvable = i % 2 == 1;
    damaged.push_back(decoded.back());
  }
  damaged[2].png = [&pngs] { return pngs[2].substr(0, pngs[2].size() / 2); };

  HeadlessDisplay display({kWide.max});
  // The expected picture comes from bitmaps that never went through PNG decoding.
  const Bitmap expected = HeadlessDisplay({kWide.max}).Capture(frameOf(given));
  // The failure happens on the same display that then draws the sound pictures, so anything left
  // over from it would show there.
  EXPECT_THAT([&] { display.Capture(frameOf(damaged)); }, FailsSaying("damaged"));
  EXPECT_EQ(display.Capture(frameOf(decoded)).pixels, expected.pixels)
      << "after a failure, nothing half loaded is taken for the whole";
  // New revisions make the display load all four again, this time with earlier versions already in
  // its cache.
  for (Texture& texture : decoded) ++texture.revision;
  EXPECT_EQ(display.Capture(frameOf(decoded)).pixels, expected.pixels);
}

// Behind a cover, a frame need not wait: its pictures, and those that the cover hides, come in
// over several calls while the frames go on, and are then on the card whole.
TEST(TextureCacheTest, LoadsWithoutWaitingWhatAFrameShowsAndHides) {
  const OwnedSurface screen(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
  const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
  const TemporaryFolder folder;
  Bitmap tall(40, 900);
  for (int y = 0; y < tall.height; ++y) {
    tall.pixels.insert(tall.pixels.end(), tall.width, Color{static_cast<Uint8>(y % 256), 0, 0});
  }
  SavePng(tall, folder.path() + "/tall.png");
  const std::string png = *ReadFile(folder.path() + "/tall.png");
  int reads = 0;
  const auto picture = [&](std::string bytes) {
    // Each texture owns a copy of its bytes, while all share one count of reads.
    return Texture{.png = [&reads, bytes] { return ++reads, bytes; }};
  };
  Texture shown = picture(png), hidden = picture(png);
  const Texture damaged = picture(png.substr(0, png.size() / 2));
  DrawList frame;
  AddQuad(frame, &shown, kScreen, kWhite);
  frame.hidden = {&hidden};

  TextureCache cache(renderer.get());
  EXPECT_TRUE(cache.Prepare(frame));
  EXPECT_EQ(reads, 1) << "a frame that waits loads only what it shows";
  // The new revision makes the shown picture due again. With the hidden one that is two more
  // reads, hence 3 in all.
  ++shown.revision;
  int calls = 0;
  constexpr Uint64 kLongAfter = 100 * TextureCache::kIdleMilliseconds;
  // With false, Prepare returns before the work is done and says whether everything is ready, so
  // it is called until it is.
  for (; !cache.Prepare(frame, false); ++calls) {
    // Nothing on its way may be let go, however long it takes.
    cache.ReleaseUnused({}, kLongAfter);
    ASSERT_LT(calls, 1'000'000) << "the pictures never came";
  }
  EXPECT_EQ(reads, 3);
  ASSERT_NE(cache.Get(shown), nullptr);
  ASSERT_NE(cache.Get(hidden), nullptr);
  EXPECT_EQ(reads, 3) << "both were in whole";

  // The shown picture is already loaded, so the damaged one is all that is left to fetch, and the
  // loop can end properly only by its exception.
  frame.hidden = {&damaged};
  EXPECT_THAT(
      [&] {
        while (!cache.Prepare(frame, false)) continue;
      },
      FailsSaying("damaged"));
  // Without the damaged picture the frame is complete, so Prepare must neither throw again nor
  // wait for the load that failed.
  frame.hidden.clear();
  EXPECT_TRUE(cache.Prepare(frame, false)) << "a failed load is not taken up again";
}

TEST(PngTest, SurvivesARoundTripButNotTruncation) {
  const TemporaryFolder folder;
  // The pixel with an alpha of 4 must keep its exact colour, which multiplying by alpha and
  // dividing again would lose.
  const Bitmap bitmap{3, 1, {kRed, {1, 2, 3, 4}, kBlue}};
  SavePng(bitmap, folder.path() + "/a.png");
  const std::string png = *ReadFile(folder.path() + "/a.png");
  EXPECT_EQ(DecodePng(png).pixels, bitmap.pixels);
  // The closing chunk of a PNG takes 12 bytes, so cutting 25 also reaches into what comes before
  // it.
  EXPECT_THAT([&] { DecodePng(png.substr(0, png.size() - 25)); }, FailsSaying("damaged"));
}

TEST(FontTest, MeasuresAndPlacesGlyphsFromTheBaseline) {
  // The font must be installed at this path; otherwise value() throws and the test fails here.
  const Font font(ReadFile("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf").value());
  EXPECT_TRUE(font.Has(U'Ж') && font.Has(U'∞'));
  EXPECT_FALSE(font.Has(U'中'));
  EXPECT_GT(font.Advance(U'W'), 2 * font.Advance(U'i'));
  EXPECT_NEAR(font.Kerning(U'T', U'o'), -0.15, 0.02);
  EXPECT_NEAR(font.Kerning(U'H', U'H'), 0, 0.002);
  EXPECT_TRUE(font.Rasterize(U' ', 100).bitmap.pixels.empty());

  // Heights are measured upwards from the baseline, so the bottom is the top minus the height:
  // about 0 for letters that stand on the line and negative for the tail of j.
  const auto bottom = [](const GlyphPicture& g) { return g.topLeft.y - g.bitmap.height; };
  EXPECT_NEAR(font.Rasterize(U'H', 100).topLeft.y, 100 * font.capHeight(), 1.5);
  for (const char32_t letter : {U'H', U'Ă', U'Å', U'Й', U'x'}) {
    EXPECT_NEAR(bottom(font.Rasterize(letter, 100)), 0, 1.5) << +letter;
  }
  const GlyphPicture j = font.Rasterize(U'j', 100);
  EXPECT_LT(bottom(j), -10);
  // A glyph may begin left of the pen position, as the hook of j does.
  EXPECT_LT(j.topLeft.x, 0);
  EXPECT_THAT([] { Font("no font"); }, FailsSaying("font is damaged"));
}

TEST(MessageBoxTest, BreaksAtSpacesAndALongPathAfterItsSlashes) {
  // A line may be exactly full: "Close that" has 10 characters. A word too long for any line
  // starts on a new one, so "in" stands alone although "/home/" would fit beside it. Columns count
  // characters, not bytes: the 13 Cyrillic letters take 26 bytes, yet fit in 13 columns and split
  // into 5, 5 and 3.
  const struct {
    const char* text;
    std::size_t columns;
    const char* lines;
  } cases[] = {
      {"Close that copy first.", 40, "Close that copy first."},
      {"Close that copy first.", 10, "Close that\ncopy\nfirst."},
      {"Two\n\nparagraphs  stay apart", 10, "Two\n\nparagraphs\nstay apart"},
      {"in /home/wendeline/.local/share/quorvindel: no", 14,
       "in\n/home/\nwendeline/\n.local/share/\nquorvindel: no"},
      {"Несохранённые данные", 13, "Несохранённые\nданные"},
      {"Несохранённые", 5, "Несох\nранён\nные"},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(BreakIntoLines(c.text, c.columns), c.lines) << c.text;
}

}  // namespace
}  // namespace qv

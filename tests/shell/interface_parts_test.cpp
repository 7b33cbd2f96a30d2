/*
 * Tests small interface pieces by hanging bare objects in a running game's scene and reading back
 * what the pieces did to them: text sizes and fonts, edge insets, scroll positions, bounds, the
 * frame time readout, weapon turns, and layer pictures and tints. The fixture starts the game
 * first. A test then sets the shared state it depends on, such as the profile or the font table,
 * adds its objects and either lets frames pass or calls a helper directly. That order matters,
 * because the components read the shared state while they do their work.
 */
#include "engine/assets.h"
#include "engine/stage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game_test.h"
#include "model/colors_controller.h"
#include "model/const.h"
#include "platform/bundle.h"
#include "platform/font.h"
#include "platform/platform.h"
#include "shell/colorizer.h"
#include "shell/font_applyer.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/small_components.h"

namespace qv {
namespace {

class InterfaceParts : public GameTest {
 protected:
  void SetUp() override { StartAs(); }

  static Object& Add(std::string_view name) { return Stage::instance->mainScene().AddChild(name); }

  // A text with its FontApplyer, under the chain of parents named in `path`.
  Text& TextUnder(std::initializer_list<std::string_view> path, std::string_view name) {
    Object* parent = &Stage::instance->mainScene();
    // Each step becomes the parent of the next, so the path {"Card"} with the name "Text" gives
    // Card/Text under the main scene.
    for (const std::string_view step : path) parent = &parent->AddChild(step).Sized(400, 120);
    Object& object = parent->AddChild(name).Sized(200, 60);
    // The words and the size 30 double as markers: a test that still finds them knows that the
    // FontApplyer left them alone.
    Text& text = object.Add<Text>("as built", 30);
    object.Add<FontApplyer>("");
    // The FontApplyer has to have run before the caller reads the text.
    Frames();
    return text;
  }
};

TEST_F(InterfaceParts, ATextTakesItsSizeAndWordsFromWhereItSits) {
  Text& speaker = TextUnder({"Vertical With Image", "Speaker", "TextBg"}, "Name");
  EXPECT_EQ(speaker.text, GameController::GetTranslatedName(Speaker::Mascot));
  EXPECT_EQ(speaker.style.size, 44);
  EXPECT_EQ(speaker.object().position, Vec2(0, 1));

  // Parent and own name decide together: "Text" gets 42 under Button1 and 65 under LevelNumber,
  // while under Card it stays at 30 and BombTextCount gets 36. The braces initialise the path
  // members directly, so their backing arrays live as long as the table; assigning a braced list
  // to such a member later would leave it dangling.
  const struct {
    std::initializer_list<std::string_view> path;
    const char* name;
    float size;
  } cases[] = {{{"Vertical Dialog"}, "Text", 41}, {{"Vertical With Z03_Ads"}, "Text", 41},
               {{"Button1"}, "Text", 42},         {{"Card"}, "BombTextCount", 36},
               {{"Card"}, "BombTextLevel", 24},   {{"LevelNumber"}, "Text", 65},
               {{"StyleText"}, "Text", 18},       {{"Card"}, "Text", 30}};
  for (const auto& c : cases) {
    const Text& text = TextUnder(c.path, c.name);
    EXPECT_EQ(text.style.size, c.size) << *c.path.begin() << '/' << c.name;
    EXPECT_EQ(text.text, "as built") << *c.path.begin() << '/' << c.name;
  }

  Text& label = TextUnder({"WorldText"}, "Name");
  // Read after TextUnder's frames, so the rise is already in y and a second one would show.
  const float y = label.object().position.y;
  label.object().Get<FontApplyer>()->UpdateFont();
  EXPECT_EQ(label.object().position.y, y) << "it rises once, not at every refresh";
  EXPECT_EQ(label.style.size, 22);

  // Set before the text is built, because its words are put together during TextUnder's frames.
  profile().earnedGlimos = 5;
  EXPECT_EQ(TextUnder({"Card"}, "ADGlimosReward").text, "+5 GLM");
}

TEST_F(InterfaceParts, ADialogButtonsTextIsInsetAndShrinksToFit) {
  Object& button = Add("Answer").Tagged("DialogButton");
  Object& caption = button.AddChild("Text").Stretched();
  Text& text = caption.Add<Text>("", 30);
  caption.Add<FontApplyer>("Dialog.Continue");
  Frames();
  EXPECT_EQ(button.size, Vec2(330, 100));
  // The button spans -165 to 165, so the caption is inset by 15 at the left and right and keeps
  // the full height.
  EXPECT_EQ(UIExtensions::TransformBoundsTo(&caption, button), (Rect{{-150, -50}, {150, 50}}));
  EXPECT_EQ(text.style.size, 60);
  EXPECT_EQ(text.style.minSize, 30);
  EXPECT_EQ(text.text, Localize("Dialog.Continue"));
}

TEST_F(InterfaceParts, EachEdgeIsSetAsAnInsetFromItsAnchors) {
  using SetEdge = void (*)(Object&, float);
  // The frame's edges lie at -100 and 100 across and at -50 and 50 upwards. An inset of 10 moves
  // an edge inwards whichever side it is on: left goes to -90, top to 40.
  const struct {
    SetEdge set;
    Rect expected;
  } cases[] = {{FontApplyer::SetLeft, {{-90, -50}, {100, 50}}},
               {FontApplyer::SetRight, {{-100, -50}, {90, 50}}},
               {FontApplyer::SetTop, {{-100, -50}, {100, 40}}},
               {FontApplyer::SetBottom, {{-100, -40}, {100, 50}}}};
  for (const auto& c : cases) {
    Object& frame = Add("Frame").Sized(200, 100);
    Object& rect = frame.AddChild("Inside").Stretched();
    c.set(rect, 10);
    EXPECT_EQ(UIExtensions::TransformBoundsTo(&rect, frame), c.expected);
  }
}

TEST_F(InterfaceParts, TheGameHasOneTypefaceInBothPlacesOfTheFontTable) {
  const FontController& fonts = *FontController::instance;
  EXPECT_EQ(fonts.getFont(), fonts.getFont(1));
  EXPECT_EQ(fonts.getFont(0), &Assets::instance->font());
  EXPECT_EQ(fonts.getFont(1), &Assets::instance->font());
}

TEST_F(InterfaceParts, ATextIsSetInTheFontThatTheFontTableGives) {
  const Font other(Bundle(PlatformOptions::OfThisMachine().bundleDir + "/sprites")
                       .Require("fonts/Comfortaa-Bold.ttf"));
  // Replaced before the text exists, so that its FontApplyer finds this font in the table.
  FontController::instance->gameFont[1] = &other;
  Text& text = TextUnder({"Card"}, "Text");
  EXPECT_EQ(text.font, &other);
  text.text = "Quorvindel";
  Frames();
  EXPECT_EQ(text.Layout().letters().size(), 10u) << "laid out and drawn in it";
  // The font table and the text hold the address of a local font, so the game has to end while
  // that font still exists, not in the teardown after the body.
  Quit();
}

TEST_F(InterfaceParts, AScrollViewCentresAnElementWithinItsEnds) {
  Object& view = Add("View").Sized(1000, 200);
  ScrollView& scroll = ScrollView::Create<ScrollView>(view, Axis::Horizontal);
  scroll.content().size.x = 3000;
  const auto item = [&](float x) -> Object& {
    return scroll.content().AddChild("Item").Anchored(Anchor::Left).At(x, 0).Sized(100, 100);
  };
  Frames();
  // The content can travel 3000 - 1000 = 2000, and 500 of that is 0.25.
  EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(scroll, 0, 500), 0.25f);
  // Centring puts the item 500 from the view's left edge. For 1500 that gives (1500 - 500) / 2000
  // = 0.5; for 2900 it would be 1.2, which is held to 1.
  EXPECT_FLOAT_EQ(UIExtensions::ScrollToCenter(scroll, item(500)), 0);
  EXPECT_FLOAT_EQ(UIExtensions::ScrollToCenter(scroll, item(1500)), 0.5f);
  EXPECT_FLOAT_EQ(UIExtensions::ScrollToCenter(scroll, item(2900)), 1);
  scroll.SetNormalizedPosition(0.5f);
  Frames();
  // The same answer as before scrolling: the result is a position to go to, not a distance from
  // the present one.
  EXPECT_NEAR(UIExtensions::ScrollToCenter(scroll, item(1500)), 0.5f, 1e-5f);

  // Content narrower than the view leaves nothing to scroll, and both helpers then answer 0.
  scroll.content().size.x = 800;
  EXPECT_EQ(UIExtensions::NormalizeScrollDistance(scroll, 0, 500), 0);
  EXPECT_EQ(UIExtensions::ScrollToCenter(scroll, item(2900)), 0);
}

TEST_F(InterfaceParts, TheFrameRateReadoutSettlesOnTheFrameTime) {
  Object& canvas = Canvas::Create(Add("Readout"), "Canvas", 0).object();
  const FPSDisplay& fps = FPSDisplay::Create(canvas);
  EXPECT_EQ(fps.deltaTime(), 0);
  Frames();
  // Every frame closes a tenth of the gap to the real frame time, starting from 0.
  EXPECT_NEAR(fps.deltaTime(), kFrameSeconds * 0.1f, 1e-6f);
  Frames(120);
  // After 121 frames the gap is 0.9 to the power of 121, about three millionths of a frame, well
  // within the tolerance.
  EXPECT_NEAR(fps.deltaTime(), kFrameSeconds, 1e-5f);
  EXPECT_EQ(fps.object().Get<Text>()->text, "16.7 ms (60 fps)");
}

TEST_F(InterfaceParts, BoundsAreTakenInTheTargetsOwnSpace) {
  Object& target = Add("Target").At(300, 0).Scaled(0.5f);
  Object& source = target.AddChild("Source").At(100, 50).Sized(40, 20).Scaled(2);
  EXPECT_EQ(UIExtensions::TransformBoundsTo(nullptr, target), Rect{});
  // The target's own position and scale play no part. The source's scale does: 40 by 20 doubled
  // reaches 40 and 20 either side of (100, 50).
  EXPECT_EQ(UIExtensions::TransformBoundsTo(&source, target), (Rect{{60, 30}, {140, 70}}));
}

TEST_F(InterfaceParts, AHandThatHoldsWeaponsOtherwiseTurnsSomeOfThem) {
  Object& figure = Mascot::AddFigure(Stage::instance->mainScene(), "Figure");
  Object& weapon = *figure.Find("Arm/Weapon");
  auto& layer = *weapon.Get<ImageController>();
  // Euler angles: the tilt about the depth axis, then the half turn about the upright one, which
  // mirrors. So a mirrored weapon's tilt reads the other way round on the screen.
  const auto euler = [](float y, float z, Vec2 v) {
    const Vec2 tilted = Affine::Of({0, 0}, z, Vec2(1)).Vector(v);
    return y == 180 ? Vec2(-tilted.x, tilted.y) : tilted;
  };
  // y and z are the angles in space, rotation and scaleX the flat turn that must look the same.
  // Mirroring flips the sign of the tilt: y 180 with z -13 becomes rotation 13 with scaleX -1.
  const struct {
    int table, item;
    float y, z, rotation, scaleX;
  } cases[] = {{0, 2, 0, 0, 0, 1},     {1, 2, 0, 40, 40, 1},  {1, 4, 0, 20, 20, 1},
               {2, 1, 180, 0, 0, -1},  {2, 3, 0, -9, -9, 1},  {2, 5, 180, -13, 13, -1},
               {2, 6, 0, -20, -20, 1}, {2, 9, 180, -8, 8, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}/{}", c.table, c.item));
    // SetImage leaves a weapon without a turn as it is, so the result of one case could otherwise
    // pass for that of the next.
    weapon.rotation = 0;
    weapon.scale = {1, 1};
    layer.weaponRotation = c.table;
    profile().glimoWeapon = c.item;
    layer.SetImage();
    EXPECT_EQ(weapon.rotation, c.rotation);
    EXPECT_EQ(weapon.scale.x, c.scaleX);
    const Affine shown = Affine::Of({0, 0}, weapon.rotation, weapon.scale);
    // Two axis vectors settle a linear map, so agreement on both means agreement for every
    // direction.
    for (const Vec2 v : {Vec2(1, 0), Vec2(0, 1)}) {
      EXPECT_NEAR(shown.Vector(v).x, euler(c.y, c.z, v).x, 1e-5f);
      EXPECT_NEAR(shown.Vector(v).y, euler(c.y, c.z, v).y, 1e-5f);
    }
  }
  weapon.rotation = 7;
  layer.weaponRotation = 2;
  profile().glimoWeapon = 7;
  layer.SetImage();
  EXPECT_EQ(weapon.rotation, 7) << "a weapon without a turn keeps its own";
}

TEST_F(InterfaceParts, ALayerMayKeepItsOwnPictureAndColourExceptInTheShop) {
  const Sprite own{.name = "ui/own"};
  const Color ownColor{1, 2, 3, 255};
  profile().glimoHat = 3;
  profile().glimoHatColor = 2;
  // Builds a fresh portrait, then overwrites what its first frames put on the hat. If the own
  // sprite or colour comes back, UpdateImage left that part alone.
  const auto hatAfterUpdate = [&](bool setImage, bool setColor) {
    Object& portrait = Mascot::AddPortrait(Stage::instance->mainScene(), "Portrait");
    Frames();
    auto& hat = *portrait.Find("Head/Hat")->Get<ImageController>();
    Image& image = *hat.object().Get<Image>();
    image.sprite = &own;
    image.color = ownColor;
    hat.setImage = setImage;
    hat.setColor = setColor;
    hat.UpdateImage();
    return std::pair(image.sprite, image.color);
  };
  const Sprite* worn = Mascot::ItemSprite(ShopCategory::Hat, 3);
  const Color dyed = ColorsController::GetColor(Const::hatColorsArray[2]);
  EXPECT_EQ(hatAfterUpdate(true, true), std::pair(worn, dyed));
  EXPECT_EQ(hatAfterUpdate(false, true), std::pair(&own, dyed));
  EXPECT_EQ(hatAfterUpdate(true, false), std::pair(worn, ownColor));
  GoTo(SceneName::Shop);
  // In the shop the worn hat appears although setImage is false, but the colour still obeys
  // setColor and stays as it was.
  EXPECT_EQ(hatAfterUpdate(false, false), std::pair(worn, ownColor));
}

TEST_F(InterfaceParts, TheGlimosBombIsAlwaysInTheColourOfGlimos) {
  // The sprite's whole name counts: the third differs from the first by one letter at the end and
  // gets the requested red.
  const Sprite glimosBomb{.name = "ui/GlimosBomb"}, buttons{.name = "ui/UIButtons_18"},
      other{.name = "ui/GlimosBombs"};
  const auto tinted = [&](const Sprite& sprite) {
    Object& object = Add("Tinted");
    // The alpha of 77 must survive, as the tint replaces red, green and blue and nothing else.
    object.Add<Image>(&sprite, Color{1, 2, 3, 77});
    object.Add<Colorizer>(ColorCode::Red).UpdateColor();
    return object.Get<Image>()->color;
  };
  const Color glimos = ColorsController::GetColor(ColorCode::Glimos);
  const Color red = ColorsController::GetColor(ColorCode::Red);
  EXPECT_EQ(tinted(glimosBomb), (Color{glimos.r, glimos.g, glimos.b, 77}));
  EXPECT_EQ(tinted(buttons), (Color{glimos.r, glimos.g, glimos.b, 77}));
  EXPECT_EQ(tinted(other), (Color{red.r, red.g, red.b, 77}));
}

}  // namespace
}  // namespace qv

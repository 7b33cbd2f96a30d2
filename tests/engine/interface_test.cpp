/*
 * Drives the interface as a player would, with touches and typed text pushed into the headless
 * display, and checks what the widgets and the camera make of them. Points are measured from the
 * middle of the canvas, where a widget stands unless it is moved with At. Clicks are recorded in
 * the fixture's log, so its order shows which widget answered.
 */
#include "engine/camera.h"
#include "engine/engine_test.h"
#include "engine/raycast.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Interface : public EngineTest {
 protected:
  // A click writes the button's name to the log. The button reaches 100 to each side of its
  // centre, which decides whether the touches in these tests hit or miss.
  Button& AddButton(Object& parent, const char* name) {
    return parent.AddChild(name).Sized(200, 200).Add<Button>([this, name] { log.push_back(name); });
  }

  // The base class is built first, so the engine and its main scene exist by the time this canvas
  // is created.
  Object& canvas = Canvas::Create(scene(), "Canvas", 1).object();
};

TEST_F(Interface, OnlyTheTopmostButtonIsClickedAndOnlyWhenReleasedOnIt) {
  Button& top = AddButton(canvas, "top");
  AddButton(Canvas::Create(scene(), "Behind", 0).object(), "behind");
  // Both in one frame, as a quick click arrives.
  Push({.kind = Kind::PointerDown, .position = Screen::Size() / 2.0f});
  Push({.kind = Kind::PointerUp, .position = Screen::Size() / 2.0f});
  Frames(2);
  // The release at 300 is outside the button, which ends at 100, so this adds no click.
  Swipe({0, 0}, {300, 0});
  // A button that is not interactable still blocks the one behind it: the next tap logs nothing.
  // Only once it is inactive does the tap get through.
  top.interactable = false;
  Tap({0, 0});
  top.object().SetActive(false);
  Tap({0, 0});
  EXPECT_THAT(log, ElementsAre("top", "behind"));
}

TEST_F(Interface, AScrollViewTakesTheDragGlidesAndCutsOffTaps) {
  auto& scroll = ScrollView::Create(canvas.AddChild("View").Sized(400, 200), Axis::Horizontal);
  scroll.content().Add<LayoutGroup>(Axis::Horizontal).fitContent = true;
  for (const char* name : {"a", "b", "c", "d"}) AddButton(scroll.content(), name);
  Frames();
  // The view is 400 wide and ends at 200, so this tap lands on a part of the content that is cut
  // off.
  Tap({300, 0});
  Swipe({150, 0}, {-50, 0});
  EXPECT_THAT(log, IsEmpty());
  EXPECT_GT(scroll.velocity(), 500);
  Frames(120);
  EXPECT_EQ(scroll.normalizedPosition(), 1);
  EXPECT_EQ(scroll.velocity(), 0);
  // Four buttons of 200 make 800 in a view of 400. Scrolled to the end, the view shows the last
  // two, and "d" covers 0 to 200.
  Tap({100, 0});
  EXPECT_THAT(log, ElementsAre("d"));
}

TEST_F(Interface, ASnapViewRestsOnAnItem) {
  auto& snap =
      ScrollView::Create<SnapScrollView>(canvas.AddChild("View").Sized(900, 200), Axis::Horizontal);
  for (int i = 0; i < 6; ++i) snap.AddItem("Item", {300, 200});
  Frames();
  Swipe({300, 0}, {0, 0});
  Frames(90);
  ASSERT_EQ(snap.currentIndex(), 2);
  EXPECT_NEAR(snap.content().child(2).WorldPosition().x, 0, 0.01);
}

TEST_F(Interface, AFieldEditsWholeLettersUpToItsLimit) {
  Object& box = canvas.AddChild("Field").Sized(400, 100);
  auto& field = box.Add<InputField>(box.AddChild("Text").Stretched().Add<Text>());
  // The limit counts letters, not bytes: the three that are kept take seven bytes in UTF-8.
  // Backspace likewise removes the whole last letter.
  field.characterLimit = 3;
  Tap({0, 0});
  Push({.kind = Kind::Text, .text = "Жé∞x"});
  Frames();
  EXPECT_EQ(field.text(), "Жé∞");
  Push({Kind::Backspace});
  Frames();
  // The tap outside takes the focus away. The field has room for one more letter, so "y" is
  // refused for want of focus and not because of the limit.
  Tap({0, 500});
  Push({.kind = Kind::Text, .text = "y"});
  Frames();
  EXPECT_EQ(field.text(), "Жé");
}

TEST_F(Interface, AFieldRefusesTheLettersThatTheFontCannotDraw) {
  Object& box = canvas.AddChild("Field").Sized(400, 100);
  auto& field = box.Add<InputField>(box.AddChild("Text").Stretched().Add<Text>());
  Tap({0, 0});
  // A face, a family joined by zero-width joiners, a heart with its emoji selector, a flag.
  Push({.kind = Kind::Text, .text = "Ana 😀 👨\u200d👩\u200d👧 ❤\ufe0f 🇷🇴 Ñu"});
  Frames();
  // The five spaces that stood around the four emoji remain. The joiners and the selector go with
  // their emoji, as they would otherwise stay behind unseen.
  EXPECT_EQ(field.text(), "Ana     Ñu");
}

// On a slow machine the letters and the tap on "Save" arrive in the same frame.
TEST_F(Interface, LettersTypedBeforeATapElsewhereAreTheFieldsWhenTheTapActs) {
  Object& box = canvas.AddChild("Field").Sized(400, 100);
  auto& field = box.Add<InputField>(box.AddChild("Text").Stretched().Add<Text>());
  canvas.AddChild("Save").Sized(200, 200).At(0, 500).Add<Button>(
      [&] { log.push_back(field.text()); });
  Tap({0, 0});
  Push({.kind = Kind::Text, .text = "W"});
  Frames();
  Push({.kind = Kind::Text, .text = "endeline"});
  Tap({0, 500});
  Push({.kind = Kind::Text, .text = "typed after"});
  Frames();
  EXPECT_THAT(log, ElementsAre("Wendeline"));
  EXPECT_FALSE(field.isFocused());
}

TEST_F(Interface, TextWrapsThenShrinksThenOwnsUp) {
  auto& text = canvas.AddChild("Text").Add<Text>("Think first and then go boom", 60);
  // Resizes the text's box and returns the layout for the new size, so each check below works on
  // its own box.
  const auto in = [&](float width, float height) -> const TextLayout& {
    text.object().Sized(width, height);
    return text.Layout();
  };
  EXPECT_EQ(in(600, 200).fontSize(), 60);
  // More than two font sizes high, so the text has wrapped at its full size.
  EXPECT_GT(in(600, 200).extent().y, 120);
  EXPECT_LT(in(800, 70).fontSize(), 60);
  EXPECT_FALSE(in(800, 70).overflows());
  EXPECT_TRUE(in(300, 70).overflows());
  // There is height to spare here, so it is the width that is too small.
  EXPECT_TRUE(in(60, 4000).overflows());
}

TEST_F(Interface, TheCameraPansWithinItsLimitsButNotFromACanvas) {
  auto& camera = scene().AddChild("Camera").Add<Camera>(9.6f, Color{});
  camera.limits = Rect{{-8, -5}, {8, 5}};
  AddButton(canvas, "button").object().At(0, 500);
  Swipe({0, 500}, {400, 500});
  EXPECT_EQ(camera.position(), Vec2(0, 0));
  Swipe({0, 0}, {400, 400});
  Frames(60);
  // The limits hold the edges of the view and not just its centre: it reaches 5.4 to each side,
  // and -8 + 5.4 is -2.6. In y the view is taller than the limits, so the camera stays in their
  // middle.
  EXPECT_NEAR(camera.position().x, -2.6, 1e-4);
  EXPECT_EQ(camera.position().y, 0);
}

TEST_F(Interface, APinchZoomsAboutTheFingersAndIsNoTap) {
  auto& camera = scene().AddChild("Camera").Add<Camera>(10.0f, Color{});
  Object& cell = scene().AddChild("Cell").At(2, 0);
  cell.Add<BoxCollider>();
  // The subscription has to be kept in a variable, because letting go of it ends the listening.
  const auto listening = camera.Resized.Subscribe([&](Vec2) { log.push_back("resized"); });
  Touch(Kind::PointerDown, {0, 0}, 1);
  Touch(Kind::PointerDown, {0, 100}, 2);
  // The gap between the fingers doubles from 100 to 200, so the camera's size halves from 10 to 5.
  Touch(Kind::PointerMove, {0, 200}, 2);
  Touch(Kind::PointerUp, {0, 0}, 1);
  EXPECT_FALSE(Input::instance->pointer().IsTap());
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 5);
  EXPECT_THAT(log, ElementsAre("resized"));
  // The point midway between the fingers, now (0, 100), stays in place while all else moves twice
  // as far from it. The cell showed at (192, 0), which is 192 right and 100 below, so it ends 384
  // right and 200 below, at (384, -100).
  EXPECT_THAT(RaycastColliders(Screen::FromCanvas().Point({384, -100})), ElementsAre(&cell));
}

}  // namespace
}  // namespace qv

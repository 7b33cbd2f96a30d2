/*
 * Builds the title screen once, from back to front: backdrop, turning rays and stars, hill,
 * villains, bombs, mascot, logo, tagline, Play button and, last, the dark panel over them all. Two
 * tables place the villains and the bombs, and AddVillain and AddBomb turn their rows into objects
 * that then move by themselves. At the end the Play image and the panel go to WelcomeController,
 * which gives the image its sprite and switches the panel off when the profile is loaded.
 */
#include "shell/welcome_scene.h"

#include <fmt/core.h>

#include "engine/animator.h"
#include "engine/particles.h"
#include "engine/sprite_renderer.h"
#include "model/game_variables.h"
#include "platform/random.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/small_components.h"
#include "shell/title_art.h"
#include "shell/ui.h"
#include "shell/welcome_controller.h"

namespace qv {
namespace {

struct Villain {
  const char* drawing;
  int color;
  Vec2 at;
  float scale;
};
// Back to front.
constexpr Villain kVillains[] = {{"coconut", ColorCode::Green, {-372, -380}, 0.8f},
                                 {"cone", ColorCode::Violet, {358, -410}, 0.7f},
                                 {"engine", ColorCode::Orange, {-355, -765}, 1.0f},
                                 {"cannon", ColorCode::Blue, {350, -790}, 1.05f},
                                 {"bulls_eye", ColorCode::Red, {-120, -850}, 1.15f},
                                 {"snail", ColorCode::Green, {95, -860}, 1.15f}};

struct FloatingBomb {
  int type;
  int strength;
  Vec2 at;
  float size;
  float turn;
};
constexpr FloatingBomb kBombs[] = {{BombTypeCode::Red, 3, {-385, 215}, 190, 18},
                                   {BombTypeCode::Blue, 2, {395, 250}, 160, -14},
                                   {BombTypeCode::Plain, 1, {-330, -5}, 120, -10},
                                   {BombTypeCode::Orange, 5, {400, 10}, 125, 12}};

// Plays a drawing's own clips, now and then.
class Fidget : public Component {
 public:
  // Keeps a view of the clips, not a copy, so their storage must outlive the component.
  explicit Fidget(std::span<const Clip> clips) : clips_(clips) {}

 private:
  void Start() override {
    auto& animator = object().Add<Animator>(clips_);
    // Both times are drawn once, when the component starts: a first wait of 1 to 4 seconds, then a
    // steady gap of 3 to 6, so the villains fall out of step with one another. The clip is picked
    // afresh at each call.
    InvokeRepeating(Random::Range(1.0f, 4.0f), Random::Range(3.0f, 6.0f),
                    [this, &animator] { animator.Restart(Random::Pick(clips_).name); });
  }

  std::span<const Clip> clips_;
};

void AddVillain(Object& canvas, const Villain& villain) {
  const std::string drawing = fmt::format("board/views/{}", villain.drawing);
  Object& root = canvas.AddChild(villain.drawing).At(villain.at).Scaled(villain.scale);
  for (SpriteRenderer* part : AddParts(root, drawing)) {
    // Parts whose sprite id ends in Bg take the villain's colour and the rest follow the theme, so
    // the suffix in the art decides what is tinted.
    part->object().Add<Colorizer>(part->sprite->id().ends_with("Bg") ? villain.color
                                                                     : ColorCode::Theme);
  }
  root.Add<Fidget>(Assets::instance->Clips(drawing));
}

void AddBomb(Object& canvas, const FloatingBomb& bomb) {
  Image& image =
      ui::Picture(canvas, "Bomb", "", {bomb.at.x, bomb.at.y, bomb.size, bomb.size}, bomb.type);
  image.sprite = ui::BombSprite(bomb.type, bomb.strength);
  // The period grows with the size, from 3.4 seconds for the bomb of 120 to 4.1 for that of 190,
  // so the bombs do not bob in step.
  ui::Hover(image.object().Rotated(bomb.turn), 9, 4, 2.2f + bomb.size / 100);
  // A child of the picture, so the fuse follows its bob and turn. At size 190 it sits at 57, 76
  // from the middle.
  Object& fuse = image.object().AddChild("Fuse").At(Vec2(0.3f, 0.4f) * bomb.size);
  fuse.Add<ParticleSystem>(ParticleSettings{.sprites = {LoadSprite("board/effects/spark")},
                                            .rate = 14,
                                            .lifetime = {0.2f, 0.35f},
                                            .size = {bomb.size * 0.25f, bomb.size * 0.4f},
                                            .growth = 0.4f,
                                            .speed = {10, 70},
                                            .spin = {-200, 200},
                                            .playOnEnable = true});
}

}  // namespace

void BuildWelcomeScene(Object& root) {
  root.AddChild("GameController").Add<GameController>();

  Object& canvas = TitleArt::AddBackdrop(
      root, "WelcomeCanvas", GameController::starImages(GameVariables::instance->isDarkMode));
  Object& rays =
      ui::Picture(canvas, "Rays", "ui/kit/rays", {0, 40, 1700, 1700}, ColorCode::Yellow).object();
  rays.alpha = 0.4f;
  rays.Add<Rotator>(-2.0f);
  Object& circle = ui::Group(canvas, "StarCircle", {0, 40, 1300, 1300});
  circle.Add<Image>(GameController::rainbowStarImages(GameVariables::instance->isDarkMode));
  circle.Add<Rotator>(3.0f);

  ui::Picture(canvas, "Ground", "title/ground/hill", {0, -710, 1120, 520});
  for (const Villain& villain : kVillains) AddVillain(canvas, villain);
  for (const FloatingBomb& bomb : kBombs) AddBomb(canvas, bomb);
  ui::Hover(Mascot::AddInShip(canvas, "Mascot").At(0, 70).Scaled(0.88f), 14, 2, 4.5f);

  TitleArt::AddLogo(canvas, {0, 615}, 1020);
  ui::Ribbon(canvas, "Tagline", "Welcome.Tagline", {0, 425}, 840).style.size = 40;

  // The box sets the touch padding, here none since 200 exceeds 96; WelcomeController later
  // resizes the object to its sprite.
  Object& play =
      ui::Hotspot(canvas, "PlayButton", {0, -565, 340, 200}, GameController::OnPlayClicked)
          .object();
  auto& playImage = play.Add<Image>();
  play.Add<Colorizer>();
  ui::Loop(play, Clip("Beckon").Key("", Property::Scale, {{0, 1}, {0.8f, 1.06f}, {1.6f, 1}}));

  root.Add<WelcomeController>(playImage, ui::Blocker(canvas, "DarkPanel", 0.9f));
}

}  // namespace qv

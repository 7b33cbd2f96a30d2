/*
 * Shows the result of a level as coloured stars, with sounds, sparkles and confetti. The
 * constructor builds all of it, and ShowStars later either paints the final state at once or
 * paints the earlier result and starts a routine that replaces it star by star. The index in
 * kPlaces ties together a star's object, its clip and its entry in stars_.
 */
#include "shell/dialogs/star_award.h"

#include "model/game_variables.h"
#include "shell/audio_controller.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr float kSecondsBetweenStars = 0.5f;

struct Place {
  const char* name;  // of its object and of its clip
  ui::Box box;
  float turn;
};
// The order is the order of counting, from left to right. There must be a place for each entry of
// stars_, since both are walked with one index.
constexpr Place kPlaces[] = {{"Star", {-255, -22, 220, 220}, 14},
                             {"Star2", {0, 14, 280, 280}, 0},
                             {"Star3", {255, -22, 220, 220}, -14}};

// By the number of stars won.
constexpr int kStarColors[] = {ColorCode::Theme, ColorCode::StarEasy, ColorCode::StarNormal,
                               ColorCode::StarHard};
constexpr int kConfettiColors[] = {ColorCode::Red, ColorCode::Yellow, ColorCode::Green,
                                   ColorCode::Blue, ColorCode::Pink};

ParticleSystem& AddParticles(Object& object, int color, ParticleSettings settings) {
  auto& particles = object.Add<ParticleSystem>(std::move(settings));
  particles.colorOverLifetime.alphas = {{1, 0.75f}, {0, 1}};
  object.Add<Colorizer>(color);
  return particles;
}

ParticleSystem& AddSparkles(Object& group, Vec2 at) {
  return AddParticles(group.AddChild("Sparkles").At(at), ColorCode::Yellow,
                      {.sprites = {LoadSprite("board/effects/sparkle")},
                       .burst = 14,
                       .lifetime = {0.45f, 0.75f},
                       .size = {36, 70},
                       .growth = 0.4f,
                       .speed = {450, 800},
                       .spin = {-180, 180},
                       .radius = 50,
                       .drag = 3});
}

// Fires up and inwards from one side of the screen.
ParticleSystem& AddConfetti(Object& group, float side, int color) {
  // Straight up is 90. From the right, where side is 1, the aim is 104 and the pieces spread from
  // 84 to 124. From the left it is 76, with a spread from 56 to 96.
  const float aim = 90 + 14 * side;
  return AddParticles(
      group.AddChild("Confetti").At(540 * side, -200), color,
      {.sprites = {LoadSprite("ui/dialogs/confetti0"), LoadSprite("ui/dialogs/confetti1"),
                   LoadSprite("ui/dialogs/confetti2")},
       .burst = 7,
       .lifetime = {2, 3.2f},
       .size = {34, 54},
       .speed = {1300, 3400},
       .direction = {aim - 20, aim + 20},
       .spin = {-320, 320},
       .gravity = {0, -1000},
       .drag = 2});
}

}  // namespace

StarAward::StarAward(Object& group, Object& confettiLayer)
    : levelStatusAnimator_(group.Add<Animator>()) {
  for (int i = 0; i < std::ssize(stars_); ++i) {
    const Place& place = kPlaces[i];
    Image& image = ui::Picture(group, place.name, "ui/dialogs/star", place.box);
    // The sparkles become a sibling of the star and not its child, so the clip's scaling and
    // turning of the star does not carry over to them.
    stars_[i] = {&image, &AddSparkles(group, image.object().Rotated(place.turn).position)};
    // The clip ends after 0.4 seconds, before the next star begins at 0.5.
    levelStatusAnimator_.Add(
        Clip(place.name)
            .Key(place.name, Property::Scale, {{0, 1.9f}, {0.14f, 0.88f}, {0.26f, 1.1f}, {0.4f, 1}})
            .Key(place.name, Property::Rotation, {{0, 40}, {0.3f, 0}}, Ease::Overshoot)
            .OnLayer(i));
  }
  // Five colours on two sides make ten systems of 7 pieces, so a win throws 70.
  for (const int color : kConfettiColors) {
    for (const float side : {-1.0f, 1.0f})
      confetti_.push_back(&AddConfetti(confettiLayer, side, color));
  }
}

void StarAward::ShowStars(bool again) {
  const int status = GameVariables::instance->SelectedLevelStatus();
  if (again) return Paint(status);
  AudioController::WinLevel();
  for (ParticleSystem* cannon : confetti_) cannon->Play();
  const int oldStatus = GameVariables::instance->oldLevelStatus;
  // A won level first shows the earlier result, which the routine then overwrites. With one star
  // before and three now, the first star starts in StarEasy, and the three turn to StarHard after
  // 0.5, 1 and 1.5 seconds.
  Paint(LevelStatus::IsWon(status) ? oldStatus : status);
  if (status != oldStatus) StartRoutine(AnimateStars(status));
}

void StarAward::Paint(int status) {
  const int earned = LevelStatus::Stars(status);
  for (int i = 0; i < std::ssize(stars_); ++i) {
    // The colour follows the total, not the star's own position. With two earned, the first two
    // stars take StarNormal and the third takes entry 0. The total must lie between 0 and 3.
    ui::Recolor(*stars_[i].image, kStarColors[i < earned ? earned : 0]);
  }
}

Routine StarAward::AnimateStars(int status) {
  const int earned = LevelStatus::Stars(status);
  for (int i = 0; i < earned; ++i) {
    co_await Seconds{kSecondsBetweenStars};
    ui::Recolor(*stars_[i].image, kStarColors[earned]);
    stars_[i].sparkles->Play();
    levelStatusAnimator_.Restart(kPlaces[i].name);
    AudioController::StarShow();
  }
}

}  // namespace qv

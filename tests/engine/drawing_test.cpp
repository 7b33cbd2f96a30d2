/*
 * Runs whole frames on a headless engine and checks what comes out: the draw list, animated poses,
 * and the timing and gain of a sound. The tests add objects to the main scene, advance time with
 * Frames at 60 to the second, and then read the result.
 */
#include "engine/animator.h"
#include "engine/engine_test.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/image.h"

namespace qv {
namespace {

using testing::ElementsAre;
using Drawing = EngineTest;

TEST_F(Drawing, BatchesAsFarAsOverlapsAllowAndKeepsTheOrder) {
  const auto add = [&](float x, int order, const char* sprite, std::uint8_t mark) {
    auto& image = scene().AddChild("Image").At(x, 0).Sized(100, 100).Add<Image>(
        sprite ? LoadSprite(sprite) : nullptr, Color{mark});
    image.sorting = Sorting{.order = order};
  };
  // Discs 1 and 2 share a batch: 2 stands 300 away from the plain image 3, which is 100 wide, so
  // it can be drawn ahead of it. Image 4 overlaps 3 and has to follow it, which makes three
  // batches. Image 9 lies off the screen and yields no vertices.
  add(0, 3, "ui/kit/disc", 4);
  add(0, 2, nullptr, 3);
  add(300, 2, "ui/kit/disc", 2);
  add(0, 1, "ui/kit/disc", 1);
  add(5000, 0, nullptr, 9);
  Frames();

  const DrawList& list = engine.Draw();
  std::vector<int> marks;
  for (std::size_t i = 0; i < list.vertices.size(); i += 4)
    marks.push_back(list.vertices[i].color.r);
  EXPECT_THAT(marks, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(list.batches.size(), 3u);

  const DrawList before = list;
  Frames();
  EXPECT_TRUE(engine.Draw() == before);

  // At alpha 254 what lies under the veil still shows, so five quads are drawn. At 255 only the
  // veil and image 4, whose order 3 puts it on top, are left.
  auto& veil =
      scene().AddChild("Veil").Sized(Screen::kCanvasSize).Add<Image>(nullptr, Color{0, 0, 0, 254});
  veil.sorting = Sorting{.order = 2};
  Frames();
  EXPECT_EQ(engine.Draw().vertices.size(), 5 * 4u);
  veil.color.a = 255;
  EXPECT_EQ(engine.Draw().vertices.size(), 2 * 4u);
}

TEST_F(Drawing, ClipsPoseCueAndReturnToRest) {
  Object& part = scene().AddChild("Part").At(5, 0);
  auto& animator = scene().Add<Animator>();
  animator
      .Add(Clip("Jump")
               .Key("Part", Property::Y, {{0, 0}, {1, 10}}, Ease::Linear)
               .Call(0.5f, [&] { log.push_back("half"); })
               .Then("Spin"))
      .Add(Clip("Spin")
               .Key("Part", Property::Rotation, {{0, 0}, {1, 360}})
               .Call(0.25f, [&] { log.push_back("lap"); })
               .Looping())
      .Add(Clip("Fade").Key("Part", Property::Alpha, {{0, 1}, {0.1f, 0.5f}}).OnLayer(1))
      .OnBool("jumping", true, "Jump");
  animator.SetBool("jumping", true);
  animator.SetTrigger("Fade");
  Frames(15);
  // Playing the clip that already runs does not restart it: 15 + 30 frames are 0.75 s, hence a
  // height of 7.5 and not 5.
  animator.Play("Jump");
  Frames(30);
  EXPECT_NEAR(part.WorldPosition().y, 7.5, 1e-3);
  EXPECT_EQ(part.pose.alpha, 0.5f);

  // This makes 4 s in all. Jump ended at 1 s, and Spin passed its cue at 1.25, 2.25 and 3.25 s.
  // Spin has no key for Y, so the part is back at its resting height.
  Frames(195);
  EXPECT_THAT(log, ElementsAre("half", "lap", "lap", "lap"));
  EXPECT_EQ(part.WorldPosition(), Vec2(5, 0));
  animator.SetEnabled(false);
  EXPECT_TRUE(part.pose == Pose{});
}

TEST_F(Drawing, ASourceKeepsTimeWithNoSoundCardAndObeysTheMixer) {
  auto& source = scene().Add<AudioSource>("Effects");
  source.Play("assets/sounds/effects/ui/chimes.wav");
  // The cast rounds down, so the sound may outlast this count by part of a frame; the three extra
  // frames below cover that.
  const int frames = static_cast<int>(AudioMixer::instance->Length(source.clip) * 60);
  AudioMixer::instance->SetVolume("Effects", -20);
  EXPECT_FLOAT_EQ(source.Gain(), 0.1f);
  Frames(frames - 1);
  EXPECT_TRUE(source.isPlaying());
  Frames(3);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace qv

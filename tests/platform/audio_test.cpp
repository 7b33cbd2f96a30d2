#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio_device.h"
#include "platform/fixtures.h"
#include "platform/limiter.h"
#include "platform/platform.h"

namespace qv {
namespace {

// A minute of mono silence at 8 kHz, far longer than any of these tests.
std::string LongWave() {
  constexpr int kSamples = 60 * 8000;
  const auto words = [](std::initializer_list<std::int32_t> list) {
    return std::string(reinterpret_cast<const char*>(list.begin()), 4 * list.size());
  };
  // Two 16-bit fields share a word, low half first: 0x10001 is PCM with one channel, and 0x80001
  // is one byte per frame with 8 bits per sample. Copying the words as they lie in memory needs a
  // little-endian machine.
  return "RIFF" + words({36 + kSamples}) + "WAVEfmt " + words({16, 0x10001, 8000, 8000, 0x80001}) +
         "data" + words({kSamples}) + std::string(kSamples, '\x80');
}

class AudioTest : public testing::Test {
 protected:
  AudioTest() { WriteBundle(file_, {{"long.wav", LongWave()}}); }

  std::unique_ptr<AudioDevice> Open(const char* driver) {
    // The override priority beats an SDL_AUDIODRIVER set in the environment, and the hint has to
    // be in place before the device is opened.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return OpenAudioDevice();
  }

  TemporaryFolder folder_;
  const std::string file_ = folder_.path() + "/songs";
  LoggedLines log_;
};

TEST_F(AudioTest, IsSilentWithNoCard) {
  EXPECT_EQ(Open("none")->Play(Bundle(file_), "long.wav", {}), Voice::None);
  EXPECT_THAT(log_.lines, testing::ElementsAre(testing::HasSubstr("no sound card")));
}

TEST_F(AudioTest, ACrowdOfEffectsDisplacesTheOldestButNoLoop) {
  const auto device = Open("dummy");
  const Bundle bundle(file_);
  const Voice loop = device->Play(bundle, "long.wav", {.loop = true});
  const Voice oldest = device->Play(bundle, "long.wav", {});
  for (int i = 0; i < 40; ++i) EXPECT_NE(device->Play(bundle, "long.wav", {}), Voice::None);

  // The oldest has already lost its channel, so stopping it must not silence the sound that took
  // its place. The loop is older still but kept playing, so stopping it lowers the count by one.
  const int playing = Mix_Playing(-1);
  device->Stop(oldest);
  EXPECT_EQ(Mix_Playing(-1), playing);
  device->Stop(loop);
  EXPECT_EQ(Mix_Playing(-1), playing - 1);
  EXPECT_EQ(device->Play(bundle, "absent.wav", {}), Voice::None);
}

TEST_F(AudioTest, ASongOutlivesItsBundleAndReplacesTheLast) {
  const auto device = Open("dummy");
  // The temporary Bundle is gone after this statement, so the device cannot count on it for the
  // rest of the stream.
  const Voice first = device->Play(Bundle(file_), "long.wav", {.stream = true});
  device->SetPaused(true);
  const Voice second = device->Play(Bundle(file_), "long.wav", {.volume = 0.5f, .stream = true});
  EXPECT_TRUE(Mix_PausedMusic());
  device->SetPaused(false);
  // The first voice is stale by now. Neither call may touch the second song, which keeps its half
  // volume and goes on playing.
  device->SetVolume(first, 0);
  device->Stop(first);
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  device->Stop(second);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, AVolleyOfExplosionsOverTheMusicIsLoudButNeverClips) {
  const std::string recording = folder_.path() + "/recording";
  // SDL's disk driver reads this name when it opens, so it is set before the device exists.
  // Closing the device at the end of the block completes the file before it is measured.
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  {
    const auto device = Open("disk");
    const Bundle sounds(PlatformOptions::OfThisMachine().bundleDir + "/songs_installed");
    ASSERT_NE(device->Play(sounds, "assets/sounds/music/song0.mp3", {.stream = true}), Voice::None);
    // Held back so that all begin on the same sample, which is as bad as it gets.
    device->SetPaused(true);
    for (int i = 0; i < 12; ++i) {
      ASSERT_NE(device->Play(sounds, "assets/sounds/effects/board/explosion0.wav", {}),
                Voice::None);
    }
    device->SetPaused(false);
    while (Mix_Playing(-1) > 0) SDL_Delay(10);
  }
  std::vector<float> levels(std::filesystem::file_size(recording) / sizeof(float));
  std::ifstream(recording).read(reinterpret_cast<char*>(levels.data()),
                                levels.size() * sizeof(float));
  for (float& level : levels) level = std::abs(level);

  // Taking the maximum of an empty range is undefined, so an empty recording stops the test here.
  ASSERT_FALSE(levels.empty());
  EXPECT_NEAR(std::ranges::max(levels), Limiter::kCeiling, 0.02f);
  // A wave that was cut off, not turned down, would lie along the ceiling for thousands of samples.
  EXPECT_LT(
      std::ranges::count_if(levels, [](float level) { return level > Limiter::kCeiling - 1e-4f; }),
      100);
}

TEST(LimiterTest, LetsGoAfterAPeakAndThenChangesNothing) {
  Limiter limiter;
  const auto level = [&](float in) {
    std::vector<float> buffer(2048, in);
    limiter.Process(buffer);
    return buffer.front();
  };
  EXPECT_EQ(level(0.5f), 0.5f);
  // The very first sample is already held to the ceiling, so the limiter has no delay in turning
  // down.
  EXPECT_FLOAT_EQ(level(-4), -Limiter::kCeiling);
  // The gain is still about kCeiling / 4 from the peak, which makes 0.5 an eighth of kCeiling.
  EXPECT_LT(level(0.5f), 0.2f);
  for (int buffer = 0; buffer < 30; ++buffer) level(0.5f);
  // Exact equality asks that the gain return to 1 itself, not merely come near it.
  EXPECT_EQ(level(0.5f), 0.5f);
}

}  // namespace
}  // namespace qv

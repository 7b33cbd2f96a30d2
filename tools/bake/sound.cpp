/*
 * Makes a sound by running a bash script on a source file, and works out from a sound's bytes how
 * long it plays. RenderSound gives the script an input and an output path in a scratch folder,
 * which is removed on return. SoundSeconds picks the reader by the leading RIFF and takes the rest
 * for MP3.
 */
#include "sound.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "bytes.h"

namespace qv::bake {
namespace {

double WavSeconds(std::string_view wav) {
  constexpr size_t kFirstChunk = 12, kChunkHeader = 8, kByteRateAt = 8;
  double byte_rate = 0;
  for (size_t at = kFirstChunk; at < wav.size();) {
    const std::string_view kind = wav.substr(at, 4);
    const size_t size = FromLittleEndian(wav, at + 4, 4);
    if (kind == "fmt ") byte_rate = FromLittleEndian(wav, at + kChunkHeader + kByteRateAt, 4);
    // The rate comes from an earlier fmt chunk: 96000 bytes at 48000 a second last 2 seconds.
    if (kind == "data" && byte_rate > 0) return size / byte_rate;
    // Chunks are padded to an even length, so a size of 5 moves on by 14.
    at += kChunkHeader + size + size % 2;
  }
  throw std::runtime_error("the WAV file has no samples");
}

// The first frame holds no sound, but the count of frames and the silence added at either end.
double Mp3Seconds(std::string_view mp3) {
  constexpr uint32_t kMpeg1Layer3 = 0x7ffd;
  constexpr double kRates[] = {44100, 48000, 32000};
  constexpr size_t kLatestSummary = 36, kFramesAt = 8, kSilenceAt = 141;
  constexpr double kSamplesPerFrame = 1152;
  const uint32_t header = FromBigEndian(mp3, 0, 4);
  const size_t rate = header >> 10 & 3;
  const size_t summary = std::min(mp3.find("Xing"), mp3.find("Info"));
  // A find without a match gives npos, which is also above the limit.
  if (header >> 17 != kMpeg1Layer3 || rate >= std::size(kRates) || summary > kLatestSummary) {
    throw std::runtime_error("the MP3 file does not state its length");
  }
  const uint32_t silence = FromBigEndian(mp3, summary + kSilenceAt, 3);
  // Two counts of 12 bits. With 576 and 624, 100 frames at 48000 Hz last (115200 - 1200) / 48000 =
  // 2.375 seconds.
  const uint32_t leading = silence >> 12, trailing = silence & 0xfff;
  return (FromBigEndian(mp3, summary + kFramesAt, 4) * kSamplesPerFrame - leading - trailing) /
         kRates[rate];
}

}  // namespace

std::string RenderSound(const Path& script, const std::string& source, const Path& source_name,
                        const std::string& extension) {
  // The script reads a copy, so that what is cached is made from the very bytes that were hashed.
  const ScratchFolder scratch;
  std::string shell = "bash", program = script;
  std::string in = scratch.path() / source_name, out = scratch.path() / ("sound" + extension);
  ReplaceFile(in, source);
  char* const arguments[] = {shell.data(), program.data(), in.data(), out.data(), nullptr};
  pid_t child = 0;
  int status = 0;
  // waitpid runs only after a successful spawn, and a status other than 0 covers a failing exit
  // and a fatal signal alike.
  if (posix_spawnp(&child, shell.c_str(), nullptr, nullptr, arguments, environ) != 0 ||
      waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(script.filename().string() + " failed");
  }
  return ReadFile(out);
}

double SoundSeconds(std::string_view sound) {
  return sound.starts_with("RIFF") ? WavSeconds(sound) : Mp3Seconds(sound);
}

}  // namespace qv::bake

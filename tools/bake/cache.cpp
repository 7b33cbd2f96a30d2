/*
 * Keeps blobs in one file per key, so that a later call can read them back. Split accepts a stored
 * file only while its checksum fits. Otherwise Get counts a miss, makes the blobs and puts a new
 * file in its place.
 */
#include "cache.h"

#include <optional>

#include "bytes.h"

namespace qv::bake {
namespace {

constexpr size_t kWord = 4;

// Each blob follows its size; a checksum of them all comes first.
std::string Join(const Blobs& blobs) {
  std::string body;
  for (const std::string& blob : blobs) body += LittleEndian(blob.size(), kWord) + blob;
  return LittleEndian(Crc32(body), kWord) + body;
}

std::optional<Blobs> Split(std::string_view bytes) {
  if (bytes.size() <= kWord || FromLittleEndian(bytes, 0, kWord) != Crc32(bytes.substr(kWord))) {
    return std::nullopt;
  }
  Blobs blobs;
  // Blobs of 3 and 5 bytes start at 4 and 11, and the walk ends at 20.
  for (size_t at = kWord; at < bytes.size(); at += kWord + blobs.back().size()) {
    blobs.emplace_back(bytes.substr(at + kWord, FromLittleEndian(bytes, at, kWord)));
  }
  return blobs;
}

}  // namespace

Blobs Cache::Get(const std::string& key, const std::function<Blobs()>& make) {
  const Path file = folder_ / key;
  if (std::filesystem::exists(file)) {
    if (auto stored = Split(ReadFile(file))) return std::move(*stored);
  }
  ++misses_;
  Blobs blobs = make();
  ReplaceFile(file, Join(blobs));
  return blobs;
}

}  // namespace qv::bake

// The key-value store in preferences.db. Reads come from memory; the writes of one frame reach the
// disk together or not at all.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/singleton.h"

namespace qv {

class Preferences : public Singleton<Preferences> {
 public:
  // Throws FatalError when the folder cannot be written or another game is using it. A damaged
  // file is set aside and a new one begun.
  explicit Preferences(const std::string& folder);
  ~Preferences();

  // A key that is missing, or holds another type, reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes what changed in one transaction. When the disk refuses, the changes are kept for the
  // next try and the result is false.
  bool Commit();
  // Commits, then moves the log's transactions into the file itself. Until then a log cut short,
  // as by a power cut, takes its transactions with it.
  bool Checkpoint();
  // From now on changes last only as long as this object, and the file stays as it is.
  void StopWriting();

  // Where the damaged file found at the start was put; empty when all was well.
  const std::string& setAsideFile() const;

 private:
  struct Store;
  std::unique_ptr<Store> store_;
};

}  // namespace qv

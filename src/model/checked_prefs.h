// Preferences that notice tampering. A value is stored as it is beside a digest of it; one that is
// missing, edited or without its digest reads as the caller's default.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

#include "platform/singleton.h"

namespace qv {

// The secrets that go into every digest. GameVariables owns the live ones.
class IntegrityKeys : public Singleton<IntegrityKeys> {
 public:
  // From the text of settings.json. Throws FatalError when they are not there.
  explicit IntegrityKeys(std::string_view settings);

  std::string privateKey;
  std::array<std::string, 4> keys;
};

// The keys that more than one floor uses.
namespace PrefKey {
inline constexpr char GameLanguage[] = "GameLanguage";
inline constexpr char DarkMode[] = "DarkMode";
inline constexpr char UserName[] = "UserName";
inline constexpr char LevelBeforeJump[] = "LevelBeforeJump";
}  // namespace PrefKey

namespace CheckedPrefs {

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = "");

// Whether there is a value at all, sound or not.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

std::string Md5(std::string_view text);

}  // namespace CheckedPrefs

// One value in the checked preferences under a fixed key, typed by what it holds.
template <typename T>
requires std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>
class CheckedPref {
 public:
  constexpr explicit CheckedPref(std::string_view key) : key_(key) {}

  std::string_view key() const { return key_; }
  bool Exists() const { return CheckedPrefs::HasKey(key_); }
  void Delete() const { CheckedPrefs::DeleteKey(key_); }

  T Get(const T& defaultValue = T{}) const {
    if constexpr (std::same_as<T, int>) return CheckedPrefs::GetInt(key_, defaultValue);
    if constexpr (std::same_as<T, float>) return CheckedPrefs::GetFloat(key_, defaultValue);
    if constexpr (std::same_as<T, std::string>) return CheckedPrefs::GetString(key_, defaultValue);
  }
  void Set(const T& value) const {
    if constexpr (std::same_as<T, int>) CheckedPrefs::SetInt(key_, value);
    if constexpr (std::same_as<T, float>) CheckedPrefs::SetFloat(key_, value);
    if constexpr (std::same_as<T, std::string>) CheckedPrefs::SetString(key_, value);
  }

 private:
  std::string_view key_;
};
}  // namespace qv

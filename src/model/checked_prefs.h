// Preferences that notice tampering. A value is stored as it is beside a digest of it; one that is
// missing, edited or without its digest reads as the caller's default.
#pragma once

#include <array>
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
}  // namespace qv

/*
 * Stores each value in the preferences with two companion entries: a digest of it and the index of
 * the secret key that went into the digest. A getter reads the value, computes the digest again
 * with that key and returns the caller's default when the two differ. IntegrityKeys must therefore
 * exist before the first get or set, and values saved under other secrets read as defaults.
 */
#include "model/checked_prefs.h"

#include <fmt/core.h>
#include <md5.h>

#include <cmath>

#include "platform/document.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"

namespace qv {

IntegrityKeys::IntegrityKeys(std::string_view settings) {
  try {
    const Document::Json document = Document::Parse(settings);
    const Document::Json& section = Document::Require(document, "checkedPrefs");
    Document::Read(Document::Require(section, "privateKey"), privateKey);
    const Document::Json& listed = Document::AsArray(Document::Require(section, "keys"));
    Document::Expect(listed.size() == keys.size(), "there should be four keys");
    for (std::size_t i = 0; i < keys.size(); ++i) Document::Read(listed[i], keys[i]);
  } catch (const Document::BadDocument& fault) {
    // A BadDocument from any step above, be it parsing, a lookup or the count, ends up here, so
    // the caller has one kind of error to expect.
    throw FatalError(fmt::format("The game's settings.json is damaged: {}.", fault.what()));
  }
}

namespace CheckedPrefs {
namespace {

// A value as its digest sees it.
struct Checked {
  explicit Checked(int value) : type("int"), text(std::to_string(value)) {}
  // Adding zero turns a negative zero into a plain one.
  explicit Checked(float value)
      : type("float"), text(fmt::format("{:.0f}", std::floor(value * 1000) + 0.0f)) {}
  explicit Checked(std::string_view value) : type("string"), text(value) {}

  // The type is part of the digested text, so an int 5 and a string "5" get different digests, and
  // a value must be read with the type it was saved as. The index must be within `keys`;
  // CheckEncryption sees to that for stored ones.
  std::string Digest(int keyIndex) const {
    const IntegrityKeys& secrets = *IntegrityKeys::instance;
    return Md5(fmt::format("{}_{}_{}_{}", type, secrets.privateKey, secrets.keys[keyIndex], text));
  }

  std::string_view type;
  std::string text;
};

Preferences& Store() { return *Preferences::instance; }
int KeyCount() { return static_cast<int>(IntegrityKeys::instance->keys.size()); }
// For a key "coins" the companions are "coins_encryption_check" and "coins_used_key", so no other
// value may use such a name.
std::string CheckEntry(std::string_view key) { return fmt::format("{}_encryption_check", key); }
std::string UsedKeyEntry(std::string_view key) { return fmt::format("{}_used_key", key); }

// The index is saved too, because the digest can be computed again only with the same key.
void SaveEncryption(std::string_view key, const Checked& value) {
  const int keyIndex = Random::Range(0, KeyCount());
  Store().SetString(CheckEntry(key), value.Digest(keyIndex));
  Store().SetInt(UsedKeyEntry(key), keyIndex);
}

bool CheckEncryption(std::string_view key, const Checked& value) {
  const int keyIndex = Store().GetInt(UsedKeyEntry(key));
  // The range test has to come before Digest, which uses the index on the array unchecked; a
  // stored index out of range thus makes the value read as the default.
  return Store().HasKey(key) && keyIndex >= 0 && keyIndex < KeyCount() &&
         Store().GetString(CheckEntry(key)) == value.Digest(keyIndex);
}

}  // namespace

void SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
  SaveEncryption(key, Checked(value));
}

void SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
  // The stored float keeps its precision, but the digest covers it floored to thousandths: 1.2345
  // is digested as "1234".
  SaveEncryption(key, Checked(value));
}

void SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  SaveEncryption(key, Checked(value));
}

int GetInt(std::string_view key, int defaultValue) {
  // Read without the caller's default, which takes no part in the check and is used just when that
  // fails.
  const int value = Store().GetInt(key);
  return CheckEncryption(key, Checked(value)) ? value : defaultValue;
}

float GetFloat(std::string_view key, float defaultValue) {
  const float value = Store().GetFloat(key);
  return CheckEncryption(key, Checked(value)) ? value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
  std::string value = Store().GetString(key);
  return CheckEncryption(key, Checked(value)) ? value : std::string(defaultValue);
}

bool HasKey(std::string_view key) { return Store().HasKey(key); }

// The companions go with the value, so that no digest is left behind for a key that is gone.
void DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
  Store().DeleteKey(CheckEntry(key));
  Store().DeleteKey(UsedKeyEntry(key));
}

void DeleteAll() { Store().DeleteAll(); }

std::string Md5(std::string_view text) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  // MD5Data writes hex digits and a closing zero into the buffer and returns a pointer to it; the
  // returned string copies them before the buffer goes away.
  return MD5Data(reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), digits);
}

}  // namespace CheckedPrefs
}  // namespace qv

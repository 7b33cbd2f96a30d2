// Strict, bounded access to every JSON text that the game reads: the assets of its bundles, the
// files of its data folder and what it keeps in its preferences. A text nested too deeply is
// refused before it is built, and a number is read only within its range. Whatever is not as
// expected throws BadDocument, which a reader catches once, at its top.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qv::Document {

// Keeps its keys in the order they were added, which the stored forms fix.
using Json = nlohmann::ordered_json;

struct BadDocument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void Expect(bool sound, const char* fault);

// A text that is one JSON object.
Json Parse(std::string_view text);
// A text that is one JSON array.
Json ParseArray(std::string_view text);
// Without white space.
std::string Write(const Json& json);

// Null when the object has no such key.
const Json* Find(const Json& object, const std::string& key);
const Json& Require(const Json& object, const std::string& key);
const Json& AsArray(const Json& json);
const Json& AsObject(const Json& json);

// A number is cut toward zero, and stops at the ends of an int.
void Read(const Json& json, int& value);
// Only a whole number that fits.
void Read(const Json& json, std::int64_t& value);
// Only a number far from the ends of a float.
void Read(const Json& json, float& value);
void Read(const Json& json, bool& value);
void Read(const Json& json, std::string& value);

template <class T>
T As(const Json& json) {
  T value{};
  Read(json, value);
  return value;
}

}  // namespace qv::Document

/*
 * Turns JSON text into checked values: a wrong type, a missing required key or too deep a nesting
 * ends in BadDocument. Parse and ParseArray settle the outermost type, Find and Require fetch
 * members, and the Read overloads convert them, leaving the target untouched when they throw.
 */
#include "platform/document.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qv::Document {
namespace {

// Far beyond any position or countdown, and small enough for a caller to turn into an int.
constexpr double kLargestFloat = 1e7;
// Copying a value recurses, so a text of nothing but brackets could use up the stack.
constexpr int kDeepestNesting = 16;

}  // namespace

void Expect(bool sound, const char* fault) {
  if (!sound) throw BadDocument(fault);
}

namespace {

Json ParseAny(std::string_view text) {
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    Expect(depth <= kDeepestNesting, "it is nested too deeply");
    return true;
  };
  // Bad syntax throws nothing here but gives a discarded value, which is neither object nor array,
  // so the callers' type check refuses it.
  return Json::parse(text, limitDepth, /*allow_exceptions=*/false);
}

}  // namespace

Json Parse(std::string_view text) {
  Json json = ParseAny(text);
  Expect(json.is_object(), "it is not a JSON object");
  return json;
}

Json ParseArray(std::string_view text) {
  Json json = ParseAny(text);
  Expect(json.is_array(), "it is not a JSON array");
  return json;
}

std::string Write(const Json& json) {
  // Writes one line, and replaces invalid UTF-8 where dump would otherwise throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Null means only that the key is absent; a key whose value is JSON null gives a pointer. It
// points into the object, and is good only while that lives unchanged.
const Json* Find(const Json& object, const std::string& key) {
  Expect(object.is_object(), "a value should be an object");
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

const Json& Require(const Json& object, const std::string& key) {
  const Json* value = Find(object, key);
  if (!value) throw BadDocument("\"" + key + "\" is missing");
  return *value;
}

const Json& AsArray(const Json& json) {
  Expect(json.is_array(), "a value should be an array");
  return json;
}

const Json& AsObject(const Json& json) {
  Expect(json.is_object(), "a value should be an object");
  return json;
}

void Read(const Json& json, int& value) {
  Expect(json.is_number(), "a value should be a number");
  // Clamped while still a double, as casting one out of range is undefined: 3e9 becomes
  // 2147483647, and 2.9 becomes 2.
  value = static_cast<int>(std::clamp<double>(json.get<double>(), INT_MIN, INT_MAX));
}

void Read(const Json& json, std::int64_t& value) {
  Expect(json.is_number_integer(), "a value should be a whole number");
  // Without this check 9223372036854775808, one past the largest, would wrap to a negative number.
  Expect(!json.is_number_unsigned() || json.get<std::uint64_t>() <= INT64_MAX,
         "a number is too large");
  value = json.get<std::int64_t>();
}

void Read(const Json& json, float& value) {
  Expect(json.is_number(), "a value should be a number");
  Expect(std::abs(json.get<double>()) <= kLargestFloat, "a number is too large");
  value = json.get<float>();
}

void Read(const Json& json, bool& value) {
  Expect(json.is_boolean(), "a value should be true or false");
  value = json.get<bool>();
}

void Read(const Json& json, std::string& value) {
  Expect(json.is_string(), "a value should be a text");
  value = json.get<std::string>();
}

}  // namespace qv::Document

// Strict access to the JSON of level files and save games, for the model's own readers. Whatever is
// not as expected throws BadDocument, which a reader catches once, at its top.
#pragma once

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

Json Parse(std::string_view text);
// Without white space.
std::string Write(const Json& json);

// Null when the object has no such key.
const Json* Find(const Json& object, const std::string& key);
const Json& Require(const Json& object, const std::string& key);
const Json& AsArray(const Json& json);

// A number is cut toward zero, and stops at the ends of an int.
void Read(const Json& json, int& value);
void Read(const Json& json, float& value);
void Read(const Json& json, bool& value);
void Read(const Json& json, std::string& value);

}  // namespace qv::Document

#pragma once
// Strict readers for the fields of one configuration record, and the text forms of field values.
// A field takes only its own JSON type: a number for int, float and enumeration fields, a string
// for strings, true/false for bools. A missing key, null, "3" for 3 or 1 for true is an error.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace cfg {

using Json = nlohmann::ordered_json;

namespace detail {

// "a string", "null", "an array"... for messages.
const char* JsonTypeName(const Json& value);

// The number of an int field, truncated toward zero. Beyond the 32-bit range is an error.
std::int32_t ReadInt(const Json& object, std::string_view key);
// The nearest float to the number; a number too large for a float is an error.
float ReadFloat(const Json& object, std::string_view key);
bool ReadBool(const Json& object, std::string_view key);
std::string ReadString(const Json& object, std::string_view key);
// An enumeration field holds the member's number; any 32-bit number is kept, member or not.
template <typename E>
E ReadEnum(const Json& object, std::string_view key) {
  return static_cast<E>(ReadInt(object, key));
}

// Builds a record's text form: "{ key:value,key:value,}".
class RecordText {
 public:
  RecordText() : text_("{ ") {}
  RecordText& Add(std::string_view key, std::int32_t value);
  RecordText& Add(std::string_view key, float value);
  RecordText& Add(std::string_view key, bool value);
  RecordText& Add(std::string_view key, std::string_view value);
  RecordText& Add(std::string_view key, const std::string& value) { return Add(key, std::string_view(value)); }
  RecordText& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value)); }
  std::string Finish() { return std::move(text_) + "}"; }

 private:
  std::string text_;
};

}  // namespace detail

// The shortest text that reads back as the same float: 5 -> "5", 0.1 -> "0.1", 1e20 -> "1e+20".
std::string FloatText(float value);
// "True" or "False".
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace cfg

/*
 * Typed access to the fields of a JSON object, plus the text form of records. Each reader gets its
 * value through Field, which insists on presence and type, then applies its own range check;
 * failures leave as SerializationError naming the key. RecordText collects "key:value," pieces,
 * with a trailing comma after each.
 */
#include "Sarvi/script/RecordFields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Sarvi/script/ConfigErrors.h"

namespace cfg {
namespace detail {
const char* JsonTypeName(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::binary:
      return "binary data";
    case Json::value_t::discarded:
      return "nothing";
    // Signed, unsigned and floating values all end here.
    default:
      return "a number";
  }
}

namespace {

// Being noreturn lets ReadInt end in a call to it without a return statement.
[[noreturn]] void Fail(std::string_view key, std::string problem) {
  throw SerializationError(std::string(key), std::move(problem));
}

// The type test is passed as a member pointer, so one function serves all the readers. The result
// refers into the caller's JSON and lives no longer than it.
const Json& Field(const Json& object, std::string_view key, bool (Json::*isExpected)() const noexcept,
                  const char* expected) {
  auto it = object.find(key);
  if (it == object.end()) Fail(key, "missing (expected " + std::string(expected) + ")");
  const Json& v = *it;
  if (!(v.*isExpected)()) {
    std::string problem = "expected " + std::string(expected) + ", got " + JsonTypeName(v);
    // Only scalars are quoted, as in: expected a number, got a string ("7"). Objects and arrays
    // could be of any length.
    if (v.is_string() || v.is_boolean() || v.is_number()) problem += " (" + v.dump() + ")";
    Fail(key, std::move(problem));
  }
  return v;
}

}  // namespace

std::int32_t ReadInt(const Json& object, std::string_view key) {
  const Json& v = Field(object, key, &Json::is_number, "a number");
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // is_number_integer is also true for unsigned values, hence the second test. Each kind is
  // fetched in its own 64-bit type, so a huge unsigned number cannot wrap to a negative one and
  // pass.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    auto n = v.get<std::int64_t>();
    if (n >= kMin && n <= kMax) return static_cast<std::int32_t>(n);
  } else if (v.is_number_unsigned()) {
    auto n = v.get<std::uint64_t>();
    if (n <= static_cast<std::uint64_t>(kMax)) return static_cast<std::int32_t>(n);
  } else {
    // Truncated toward zero; checked before the cast, which would be undefined out of range.
    double t = std::trunc(v.get<double>());
    // 2147483647.9 is cut to 2147483647 and accepted; 2147483648.0 is refused.
    if (t >= static_cast<double>(kMin) && t <= static_cast<double>(kMax)) return static_cast<std::int32_t>(t);
  }
  Fail(key, "number " + v.dump() + " is outside the 32-bit range");
}

float ReadFloat(const Json& object, std::string_view key) {
  const Json& v = Field(object, key, &Json::is_number, "a number");
  double d = v.get<double>();
  constexpr double kMax = std::numeric_limits<float>::max();
  // Halfway between the largest float and the next power of two: from here on the nearest
  // float is infinity.
  constexpr double kOverflow = kMax + 0x1p103;
  double mag = std::fabs(d);
  // The isfinite test is needed for NaN, which would pass the comparison.
  if (!std::isfinite(d) || mag >= kOverflow) Fail(key, "number " + v.dump() + " is too large for a float");
  // Just above the largest float but below the halfway point, the nearest float is still the
  // largest one, so it is returned with the sign kept.
  if (mag > kMax) return d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
  return static_cast<float>(d);
}

bool ReadBool(const Json& object, std::string_view key) {
  return Field(object, key, &Json::is_boolean, "true or false").get<bool>();
}

std::string ReadString(const Json& object, std::string_view key) {
  return Field(object, key, &Json::is_string, "a string").get_ref<const std::string&>();
}

RecordText& RecordText::Add(std::string_view key, std::int32_t value) {
  text_ += key;
  text_ += ':';
  text_ += std::to_string(value);
  text_ += ',';
  return *this;
}

RecordText& RecordText::Add(std::string_view key, float value) {
  text_ += key;
  text_ += ':';
  text_ += FloatText(value);
  text_ += ',';
  return *this;
}

RecordText& RecordText::Add(std::string_view key, bool value) {
  text_ += key;
  text_ += ':';
  text_ += BoolText(value);
  text_ += ',';
  return *this;
}

RecordText& RecordText::Add(std::string_view key, std::string_view value) {
  text_ += key;
  text_ += ':';
  text_ += value;
  text_ += ',';
  return *this;
}

}  // namespace detail

std::string FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return std::to_string(value);
  return std::string(buf, end);
}

}  // namespace cfg

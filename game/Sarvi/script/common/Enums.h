#pragma once
// The enumerations of the configuration records. A file holds the member's number; a number
// that names no member is kept as it is (the text form then shows the number).
#include <cstdint>
#include <string>

namespace cfg::common {

// The five kinds of line, one per line table, in table order.
enum class BorrakSayType : std::int32_t { Normal = 0, Effect = 1, Select = 2, Option = 3, Fixed = 4 };
enum class BorrakGradeType : std::int32_t { Neutral = 0, Good = 1, Bad = 2, All = 3 };
enum class BorrakBehaviorType : std::int32_t { None = 0, Talk = 1, Handle = 2 };
enum class BorrakNextType : std::int32_t { Immediate = 0, Queue = 1, Prediction = 2 };

// The member's name, or the number in decimal when no member has that value.
std::string ToString(BorrakSayType value);
std::string ToString(BorrakGradeType value);
std::string ToString(BorrakBehaviorType value);
std::string ToString(BorrakNextType value);

}  // namespace cfg::common

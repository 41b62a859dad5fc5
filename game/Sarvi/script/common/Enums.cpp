/*
 * Turns enumeration values into text by using the number as an index into a name list, through one
 * shared template.
 */
#include "Sarvi/script/common/Enums.h"

#include <iterator>

namespace cfg::common {
namespace {

template <typename E, std::size_t N>
std::string Name(E value, const char* const (&names)[N]) {
  auto n = static_cast<std::int32_t>(value);
  // With the three names of kNextTypes, 2 gives "Prediction", while 3 and -1 give "3" and "-1".
  if (n >= 0 && static_cast<std::size_t>(n) < N) return names[n];
  return std::to_string(n);
}

// Position is the value here and in the lists below, so their order must match Enums.h.
constexpr const char* kSayTypes[] = {"Normal", "Effect", "Select", "Option", "Fixed"};
constexpr const char* kGradeTypes[] = {"Neutral", "Good", "Bad", "All"};
constexpr const char* kBehaviorTypes[] = {"None", "Talk", "Handle"};
constexpr const char* kNextTypes[] = {"Immediate", "Queue", "Prediction"};

}  // namespace

std::string ToString(BorrakSayType value) { return Name(value, kSayTypes); }
std::string ToString(BorrakGradeType value) { return Name(value, kGradeTypes); }
std::string ToString(BorrakBehaviorType value) { return Name(value, kBehaviorTypes); }
std::string ToString(BorrakNextType value) { return Name(value, kNextTypes); }

}  // namespace cfg::common

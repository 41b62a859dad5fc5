#pragma once
// The enumerations that steer the character's lines and behaviours. The tables' own
// enumerations (cfg::common) have the same members with the same numbers, without Custom, and a
// record's value is taken over by number: a number that names no member stays that number.
#include <cstdint>

#include "Sarvi/script/common/Enums.h"

namespace Borrak::Enum {

// The table a line came from; Select lines are yes/no questions; Custom lines are made in code.
enum class SayType : std::int32_t { Normal = 0, Effect = 1, Select = 2, Option = 3, Fixed = 4, Custom = 5 };
// As a search argument, All accepts every grade.
enum class GradeType : std::int32_t { Neutral = 0, Good = 1, Bad = 2, All = 3 };
// The kind of follow-up of a line or an answer.
enum class NextBehaviorType : std::int32_t { None = 0, Talk = 1, Handle = 2 };
// How a behaviour is queued: Immediate is served first and cuts the running behaviour short;
// Queue waits its turn; Prediction waits aside until the tree's assign step draws it.
enum class NextTrigger : std::int32_t { Immediate = 0, Queue = 1, Prediction = 2 };
// The kind of a queued behaviour; None while nothing runs.
enum class BehaviorType : std::int32_t { None = 0, Wait = 1, Move = 2, Talk = 3, Handle = 4 };
// What the tree's assign step adds when the queues are empty: nothing; waits and moves in turn;
// or, by a growing chance, a line or an action, and waits and moves otherwise.
enum class AssignBehaviorMode : std::int32_t { None = 0, WaitAndMove = 1, WaitAndMoveAndTalkAndHandle = 2 };

inline SayType FromTable(cfg::common::BorrakSayType v) { return static_cast<SayType>(static_cast<std::int32_t>(v)); }
inline GradeType FromTable(cfg::common::BorrakGradeType v) {
  return static_cast<GradeType>(static_cast<std::int32_t>(v));
}
inline NextBehaviorType FromTable(cfg::common::BorrakBehaviorType v) {
  return static_cast<NextBehaviorType>(static_cast<std::int32_t>(v));
}
inline NextTrigger FromTable(cfg::common::BorrakNextType v) {
  return static_cast<NextTrigger>(static_cast<std::int32_t>(v));
}

}  // namespace Borrak::Enum

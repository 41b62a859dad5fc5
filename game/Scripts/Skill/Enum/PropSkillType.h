#pragma once
// How a prop's skill is used from the prop-skill box.
#include <cstdint>

namespace Skill::Enum {

enum class PropSkillType : int32_t {
  None = 0,      // no usable skill: Use always refuses, the box is not opened
  Click = 1,     // each press is one use
  Activate = 2,  // a press switches the effect on, the next switches it off
};

}  // namespace Skill::Enum

#pragma once
// Where a bird is in its cycle: waiting, on the slingshot, flying, lying still after its flight.
namespace Prop::Enum {

enum class BirdState : int { Idle = 0, Preparation = 1, Launch = 2, End = 3 };

}  // namespace Prop::Enum

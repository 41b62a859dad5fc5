// The game's class registrations, called once by the program and by the test fixtures.
#include "GameRegistry.h"

namespace borrak {

void RegisterGameClasses() {}

}  // namespace borrak

// The game's class registrations, called once by the program and by the test fixtures.
#include "GameRegistry.h"

#include "Scripts/Audio/Register.h"
#include "Scripts/Common/Register.h"
#include "Scripts/Game/Register.h"

namespace borrak {

void RegisterGameClasses() {
  Game::RegisterClasses();
  Audio::RegisterClasses();
  Common::RegisterClasses();
}

}  // namespace borrak

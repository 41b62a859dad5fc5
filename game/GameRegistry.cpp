// The game's class registrations, called once by the program and by the test fixtures.
#include "GameRegistry.h"

#include "Scripts/Audio/Register.h"
#include "Scripts/Bird/Register.h"
#include "Scripts/Borrak/Entity/Area/Register.h"
#include "Scripts/Building/Register.h"
#include "Scripts/Common/Register.h"
#include "Scripts/Game/Register.h"
#include "Scripts/Level/Entity/Wave/Register.h"
#include "Scripts/Level/Manager/Register.h"
#include "Scripts/Level/RegisterBodies.h"
#include "Scripts/Level/Static/CameraManagerRegister.h"
#include "Scripts/Pig/Register.h"
#include "Scripts/Prop/Controller/Register.h"
#include "Scripts/Prop/Manager/Register.h"
#include "Scripts/Slingshot/Register.h"
#include "Scripts/Vimo/Register.h"

namespace borrak {

// Calls the registration function of each game module in turn and keeps no state of its own. Level
// and Prop are spread over several calls, so one call doesn't cover the whole namespace. A new
// module needs its own call here, and an exception from one call leaves the modules after it
// unregistered.
void RegisterGameClasses() {
  Game::RegisterClasses();
  Audio::RegisterClasses();
  Common::RegisterClasses();
  Level::RegisterBodyClasses();
  Prop::RegisterBirdClasses();
  Pig::RegisterClasses();
  Building::RegisterClasses();
  Prop::RegisterControllerClasses();
  Slingshot::RegisterClasses();
  Prop::Manager::RegisterClasses();
  Level::Manager::RegisterClasses();
  Level::Entity::Wave::RegisterClasses();
  Level::Static::RegisterCameraManager();
  Borrak::Entity::Area::RegisterClasses();
  Vimo::RegisterClasses();
}

}  // namespace borrak

#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle1100.h"

#include "Scripts/Level/Entity/Score/BaseBody.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle1100);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle1100::OnStart() {
  // Through the body's base, so that any body of the character will do.
  if (auto* body = Character()->GetComponent<Level::Entity::Score::BaseBody>()) body->currentHealth = 5000;
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data

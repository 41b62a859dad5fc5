#include "Scripts/Borrak/Entity/Handle/Data/BorrakHandle1100.h"

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::Data::BorrakHandle1100);

namespace Borrak::Entity::Handle::Data {

void BorrakHandle1100::OnStart() {
  // Written directly, not as a change: the body's filter would refuse it while the character dies.
  if (auto* body = Character()->GetComponent<Body::BorrakBaseBody>()) body->currentHealth = 5000;
  HandleEnd();
}

}  // namespace Borrak::Entity::Handle::Data

/*
 * Registers the rigid body and the four collider types in one explicit call; a further component
 * meant to be registered with them needs its own line here.
 */
#include "engine/physics/PhysicsRegistry.h"

#include "engine/core/ClassRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void RegisterPhysicsClasses() {
  ClassRegistry::Register<Rigidbody2D>();
  ClassRegistry::Register<BoxCollider2D>();
  ClassRegistry::Register<CircleCollider2D>();
  ClassRegistry::Register<PolygonCollider2D>();
  ClassRegistry::Register<EdgeCollider2D>();
}

}  // namespace engine

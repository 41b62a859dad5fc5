#pragma once
// Registers the physics components with the ClassRegistry ("Rigidbody2D", "BoxCollider2D",
// "CircleCollider2D", "PolygonCollider2D", "EdgeCollider2D"), so prefabs can name them.
namespace engine {

void RegisterPhysicsClasses();

}  // namespace engine

#pragma once
// The small enumerations of 2D physics. Prefab files store them as their numbers.
namespace engine {

// How a body moves: Dynamic under forces and contacts, Kinematic by its velocity only, Static not at all.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// AddForce: Force acts over one step (N); Impulse changes the velocity at once (N*s).
enum class ForceMode2D { Force = 0, Impulse = 1 };

// Continuous also sweeps the body against other moving bodies (costs more); Discrete sweeps it
// only against static ones, so a fast body can pass through a thin moving one.
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

}  // namespace engine

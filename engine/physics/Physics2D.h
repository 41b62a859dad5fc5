#pragma once
// Queries of the 2D world and its settings. Every query first takes over transforms and
// colliders changed since the last step, so it sees the scene as the code left it.
//
// Layer masks have one bit per layer (Layers::GetMask). Depth is the collider's world z;
// only colliders with minDepth <= z <= maxDepth count. Disabled colliders (and those out of
// the simulation) are never met; triggers only while queriesHitTriggers is set.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
  // Every layer but "Ignore Raycast" (2).
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Whether queries meet triggers (default false) and rays starting inside a collider meet it
  // at distance 0 (default true). Reset by PhysicsWorld::ResetForTests.
  static inline bool queriesHitTriggers = false;
  static inline bool queriesStartInColliders = true;

  static Vector2 gravity();
  static void setGravity(Vector2 g);

  // The first collider along the ray (the nearest); a false hit when there is none.
  // `direction` need not be unit length; a zero direction meets nothing.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              uint32_t layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                              float maxDepth = kInfinity);
  // Every collider along the ray, nearest first, each once.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                                              float maxDepth = kInfinity);
  // The segment from `start` to `end`.
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = kDefaultRaycastLayers,
                               float minDepth = -kInfinity, float maxDepth = kInfinity);

  // Colliders overlapping a circle, a box (angle in degrees) or containing a point, each once.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                   uint32_t layerMask = kDefaultRaycastLayers,
                                                   float minDepth = -kInfinity, float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                uint32_t layerMask = kDefaultRaycastLayers, float minDepth = -kInfinity,
                                                float maxDepth = kInfinity);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers,
                                                  float minDepth = -kInfinity, float maxDepth = kInfinity);
  static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers,
                                  float minDepth = -kInfinity, float maxDepth = kInfinity);
};

}  // namespace engine

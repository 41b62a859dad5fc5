#include "engine/app/Systems.h"

#include <optional>

#include "engine/audio/AudioRegistry.h"
#include "engine/camera/CameraConfiner.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void InstallEngineSystems() {
  RegisterPhysicsClasses();
  PhysicsWorld::Install();
  RegisterRenderClasses();
  InstallRendering();
  RegisterAudioClasses();
  // A camera confined to an object keeps inside that object's collider (the level's camera
  // boundary is a trigger that meets nothing); an object without one falls back to its sprite.
  static bool confinerWired = false;
  if (!confinerWired) {
    confinerWired = true;
    auto spriteBounds = CameraConfiner::objectBounds;
    CameraConfiner::objectBounds = [spriteBounds](GameObject& go) -> std::optional<Rect2D> {
      if (auto* c = go.GetComponent<Collider2D>()) {
        Bounds b = c->bounds();
        return Rect2D({b.min().x, b.min().y}, {b.max().x, b.max().y});
      }
      return spriteBounds ? spriteBounds(go) : std::nullopt;
    };
  }
}

}  // namespace engine

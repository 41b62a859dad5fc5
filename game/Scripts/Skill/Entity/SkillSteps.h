#pragma once
// Steps that pig and building skills share: the level's current bird, spawning an effect, the
// once-per-bird slow-down and the homing flight towards the current bird.
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace Prop::Entity {
class BirdEntity;
}
namespace Level::Entity::Score {
class BaseBody;
}

namespace Skill::Entity {

// The level's current bird, or null.
Prop::Entity::BirdEntity* CurrentBird();

// Instantiates `effect` at `at` with no rotation and no parent; nothing for an absent template.
void SpawnEffect(engine::GameObject* effect, engine::Vector3 at);

// Takes `fraction` of the current bird's velocity away, once per bird: `lastBird` remembers the
// bird slowed last, and the same bird again is left alone. `ownerPresent`: the skill's body is
// still there. The effect (if any) is spawned on the bird.
void SlowBirdOnce(engine::Ref<Prop::Entity::BirdEntity>& lastBird, bool ownerPresent, float fraction,
                  engine::GameObject* effect);

// Flies `body` straight at whichever bird is current, `speed` units per second without gravity,
// turning once a second when `trackRotation`, until `*tracedTime` (the skill's own, never reset)
// reaches `maxTraceTime` or the level has no bird; then gravity scale 1. The moves go through the
// body move tween, so the body still meets what is in its way.
engine::Routine TraceCurrentBird(engine::Ref<Level::Entity::Score::BaseBody> body, float* tracedTime,
                                 float maxTraceTime, float speed, bool trackRotation);

}  // namespace Skill::Entity

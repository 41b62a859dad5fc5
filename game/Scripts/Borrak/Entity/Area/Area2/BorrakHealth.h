#pragma once
// Area 2's scripts give the character a health of their own, written over what its body set.

namespace Borrak::Entity::Area::Area2 {

// Sets the character body's maximum and current health to `health` (written, not a health
// change) when the character's object exists, whether or not it is active or dying.
void SetBorrakHealth(float health);

}  // namespace Borrak::Entity::Area::Area2

#pragma once
// The kind of a body with health; only the pink projectile tells them apart.
namespace Level::Enum {

enum class BodyType : int { Bird = 0, Pig = 1, Building = 2 };

}  // namespace Level::Enum

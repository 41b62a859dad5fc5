#pragma once
// What dealt a health change. Only explosion-proof buildings care about the difference.
namespace Level::Enum {

enum class DamageType : int { Default = 0, Explosion = 1 };

}  // namespace Level::Enum

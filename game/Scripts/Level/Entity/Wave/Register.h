#pragma once

namespace Level::Entity::Wave {
// Registers the wave component by its full name.
void RegisterClasses();
}  // namespace Level::Entity::Wave

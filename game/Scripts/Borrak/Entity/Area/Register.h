#pragma once

namespace Borrak::Entity::Area {
// Registers the level dialogue scripts by their full names (the level flow finds them by name).
void RegisterClasses();
}  // namespace Borrak::Entity::Area

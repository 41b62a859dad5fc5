#pragma once

namespace Prop::Manager {
// Registers the in-level manager by its full name (and the reset of the level's hooks for tests).
void RegisterClasses();
}  // namespace Prop::Manager

#pragma once

namespace Level::Manager {
// Registers the level set-up component by its full name.
void RegisterClasses();
}  // namespace Level::Manager

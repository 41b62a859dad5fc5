#pragma once

namespace Game {
// Registers the start-up classes by their full names.
void RegisterClasses();
}  // namespace Game

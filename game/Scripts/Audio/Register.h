#pragma once

namespace Audio {
// Registers the sound player by its full name.
void RegisterClasses();
}  // namespace Audio

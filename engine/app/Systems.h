#pragma once
// Puts the platform layer's subsystems in place: their frame-loop hooks installed (their
// component classes register themselves). The program calls it at start-up and test fixtures
// before each run; calling it again changes nothing.
namespace engine {

void InstallEngineSystems();

}  // namespace engine

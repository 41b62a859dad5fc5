#pragma once
namespace Level {
// The level's shared flags and the score record and picture.
void RegisterBodyClasses();
}  // namespace Level

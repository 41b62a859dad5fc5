#pragma once

namespace borrak {

// Registers every component and data-asset class of the game by its full name.
void RegisterGameClasses();

}  // namespace borrak

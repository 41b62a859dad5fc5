#pragma once

namespace Common {
// Registers the shared effect components by their full names.
void RegisterClasses();
}  // namespace Common

#pragma once
namespace Building {
void RegisterClasses();
}  // namespace Building

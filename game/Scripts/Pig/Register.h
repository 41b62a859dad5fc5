#pragma once
namespace Pig {
void RegisterClasses();
}  // namespace Pig

#pragma once
namespace Prop {
// The plain bird (the other bird kinds register with their own code).
void RegisterBirdClasses();
}  // namespace Prop

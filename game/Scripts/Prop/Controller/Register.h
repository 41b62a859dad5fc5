#pragma once
namespace Prop {
// The level edge.
void RegisterControllerClasses();
}  // namespace Prop

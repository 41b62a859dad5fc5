#pragma once
// The screens' scene components, registered by name for scenes and templates.
namespace Vimo {

void RegisterClasses();

}  // namespace Vimo

#pragma once
namespace Slingshot {
void RegisterClasses();
}  // namespace Slingshot

#pragma once
// What level play asks of the character (its manager and body live in the character's own
// code). Each slot is empty until the character fills it, normally when its classes are
// registered, with a lambda that reads BorrakManager::Instance at the time of the call:
//   hasManager          a character manager exists in the scene
//   functionTemplate    its `borrakFunctionObj`, the template cloned for the level script
//   managerTransform    the manager's own object, the level script's parent
//   borrakObjPresent    its `borrakObj` (the character's object) still exists
//   isBorrakPresent     the character's object exists, is active and its body is not dying
//   openBorrakCollider, closeBorrakCollider
// An empty slot reads as "no character": nothing is called, nothing is cloned.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Prop::Manager {

struct BorrakHooks {
  // Stand-in until Borrak.Manager.BorrakManager exists: its `Instance`.
  static inline std::function<bool()> hasManager;
  // Stand-in until Borrak.Manager.BorrakManager exists: its `borrakFunctionObj`.
  static inline std::function<engine::GameObject*()> functionTemplate;
  // Stand-in until Borrak.Manager.BorrakManager exists: the manager's own transform.
  static inline std::function<engine::Transform*()> managerTransform;
  // Stand-in until Borrak.Manager.BorrakManager exists: its `borrakObj`.
  static inline std::function<bool()> borrakObjPresent;
  // Stand-in until Borrak.Entity.Body.BorrakBaseBody exists: `borrakObj` active and its body not `IsDying`.
  static inline std::function<bool()> isBorrakPresent;
  // Stand-in until Borrak.Manager.BorrakManager exists: its `OpenBorrakCollider()`.
  static inline std::function<void()> openBorrakCollider;
  // Stand-in until Borrak.Manager.BorrakManager exists: its `CloseBorrakCollider()`.
  static inline std::function<void()> closeBorrakCollider;

  static bool HasManager() { return hasManager && hasManager(); }
  static void ResetForTests();
};

}  // namespace Prop::Manager

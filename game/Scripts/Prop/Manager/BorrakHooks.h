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
  static inline std::function<bool()> hasManager;
  static inline std::function<engine::GameObject*()> functionTemplate;
  static inline std::function<engine::Transform*()> managerTransform;
  static inline std::function<bool()> borrakObjPresent;
  static inline std::function<bool()> isBorrakPresent;
  static inline std::function<void()> openBorrakCollider;
  static inline std::function<void()> closeBorrakCollider;

  static bool HasManager() { return hasManager && hasManager(); }
  static void ResetForTests();
};

}  // namespace Prop::Manager

#pragma once
// A component of which one instance lasts the whole run: the first one made is kept across
// scene loads, and a later copy destroys its own object as it is created.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Talvoreth::BuffSystem::Dependence {

template <class T>
class ComponentSingleton : public engine::Component {
 public:
  // The kept instance; null before the first one is made (or once it is gone).
  static T* GetInstance() { return instance.get(); }
  // Tests: forget the instance, as at the start of a run.
  static void ResetInstanceForTests() { instance = nullptr; }

  void Awake() override {
    T* existing = instance.get();
    if (existing && existing != this) {
      engine::Destroy(gameObject());
      return;
    }
    instance = static_cast<T*>(this);
    engine::DontDestroyOnLoad(gameObject());
  }

 protected:
  static inline engine::Ref<T> instance;
};

}  // namespace Talvoreth::BuffSystem::Dependence

#pragma once
// Classes by full name ("Namespace.Sub.Class"): the factory that adds a component of that class
// to an object, or makes a data asset of that class. An unknown name gives nothing: the caller
// decides what to fall back to. The game registers its classes from one function per folder,
// called explicitly at start-up, so no registration can be dropped by the linker.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<Object>()>;

  // Registers T under T::kClassName (a concrete class declared with ENGINE_CLASS).
  template <class T>
  static void Register() {
    RegisterFactory(T::kClassName, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
  }
  static void RegisterFactory(const std::string& fullName, Factory f);

  static bool Has(const std::string& fullName);
  // A new instance of the class, or nullptr for an unknown name.
  static std::shared_ptr<Object> Create(const std::string& fullName);
  // Adds a component of the named class to `go`; nullptr when the name is unknown or not a component.
  static Component* AddComponent(GameObject& go, const std::string& fullName);
  static std::vector<std::string> Names();
  static void Clear();
};

}  // namespace engine

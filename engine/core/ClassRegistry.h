#pragma once
// Classes by full name ("Namespace.Sub.Class"): the factory that adds a component of that class
// to an object, or makes a data asset of that class. An unknown name gives nothing: the caller
// decides what to fall back to.
//
// A class registers itself in its own .cpp, and nowhere else:
//     ENGINE_REGISTER_CLASS(Pig::Entity::PigEntity);
// The registration runs during static initialisation (the engine and the game are linked whole,
// so no object file with a registration can be dropped). The table starts with every declared
// class; `Clear` goes back to exactly that set, dropping what a test added by hand (a hand
// registration under a declared name replaces the declared class until then).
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
  // Back to the declared classes only (what ENGINE_REGISTER_CLASS put in).
  static void Clear();

  // Used by ENGINE_REGISTER_CLASS: adds a class to the declared set (and to the table).
  template <class T>
  static bool Declare() {
    DeclareFactory(T::kClassName, [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); });
    return true;
  }
  static void DeclareFactory(const std::string& fullName, Factory f);
};

}  // namespace engine

#define ENGINE_REGISTER_CONCAT_(a, b) a##b
#define ENGINE_REGISTER_CONCAT(a, b) ENGINE_REGISTER_CONCAT_(a, b)
// Registers a concrete class (declared with ENGINE_CLASS) under its full name. Put it in the
// class's own .cpp, at namespace scope.
#define ENGINE_REGISTER_CLASS(Type)                                                        \
  [[maybe_unused]] static const bool ENGINE_REGISTER_CONCAT(kClassRegistered_, __LINE__) = \
      ::engine::ClassRegistry::Declare<Type>()

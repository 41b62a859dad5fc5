#pragma once
// Base of everything the engine hands out by handle (game objects, components, assets),
// and Ref<T>, the weak handle that game code holds: it reads as absent once the object is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class FieldVisitor;
struct PrefabAccess;
class Component;
struct Collision2D;
class Collider2D;

// The component callbacks the frame loop and the contact delivery make, as bits. A component is
// visited for a callback only when its class overrides it (see CallbacksOverriddenBy).
enum CallbackBits : unsigned {
  kCallsFixedUpdate = 1u << 0,
  kCallsUpdate = 1u << 1,
  kCallsLateUpdate = 1u << 2,
  kCallsCollisionEnter = 1u << 3,
  kCallsCollisionExit = 1u << 4,
  kCallsTriggerEnter = 1u << 5,
  kCallsTriggerExit = 1u << 6,
  kCallsAll = (1u << 7) - 1,
  kCallsContacts = kCallsCollisionEnter | kCallsCollisionExit | kCallsTriggerEnter | kCallsTriggerExit,
};

// Which of those callbacks the class T overrides, worked out at compile time: `&T::Update` names
// the nearest declaration of Update, which is Component's own exactly when no class between
// Component and T declares one. A name T declares in an unusual way (an overload set, say)
// counts as overridden: a needless call of the empty default is harmless, a missed one is not.
template <class T>
constexpr unsigned CallbacksOverriddenBy() {
  if constexpr (!std::is_base_of_v<Component, T>) {
    return 0;
  } else {
    unsigned bits = 0;
#define ENGINE_CALLBACK_BIT_(fn, Sig, bit)                               \
  if constexpr (requires { &T::fn; }) {                                  \
    if constexpr (!std::is_same_v<decltype(&T::fn), Sig>) bits |= (bit); \
  } else {                                                               \
    bits |= (bit);                                                       \
  }
    ENGINE_CALLBACK_BIT_(FixedUpdate, void(Component::*)(), kCallsFixedUpdate)
    ENGINE_CALLBACK_BIT_(Update, void(Component::*)(), kCallsUpdate)
    ENGINE_CALLBACK_BIT_(LateUpdate, void(Component::*)(), kCallsLateUpdate)
    ENGINE_CALLBACK_BIT_(OnCollisionEnter2D, void(Component::*)(const Collision2D&), kCallsCollisionEnter)
    ENGINE_CALLBACK_BIT_(OnCollisionExit2D, void(Component::*)(const Collision2D&), kCallsCollisionExit)
    ENGINE_CALLBACK_BIT_(OnTriggerEnter2D, void(Component::*)(Collider2D*), kCallsTriggerEnter)
    ENGINE_CALLBACK_BIT_(OnTriggerExit2D, void(Component::*)(Collider2D*), kCallsTriggerExit)
#undef ENGINE_CALLBACK_BIT_
    return bits;
  }
}

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint64_t GetInstanceID() const { return id_; }

  // The full class name ("Namespace.Sub.Class") under which the class is registered.
  virtual const char* ClassName() const { return "Object"; }
  // A fresh instance of the same concrete class with constructor defaults (nullptr: not clonable).
  virtual std::shared_ptr<Object> NewSameType() const { return nullptr; }
  // The serialised fields, declared once: drives loading, cloning and checking.
  virtual void Fields(FieldVisitor&) {}
  // The callbacks (CallbackBits) this object's class overrides. Every bit unless the class is
  // declared with ENGINE_CLASS; a subclass of such a class that is not declared itself gets
  // every bit too, so an undeclared class is never skipped, only visited needlessly.
  virtual unsigned OverriddenCallbacks() const { return kCallsAll; }

  // Set when the object has been destroyed (after the end of the frame in which Destroy was called).
  bool destroyed() const { return destroyed_; }

 protected:
  friend class World;
  bool destroyed_ = false;

 private:
  uint64_t id_;
};

// Declares a concrete class's registered name and its factory. Put at the top of the class body.
#define ENGINE_CLASS(Type, FullName)                                                                      \
 public:                                                                                                  \
  static constexpr const char* kClassName = FullName;                                                     \
  const char* ClassName() const override { return FullName; }                                             \
  std::shared_ptr<::engine::Object> NewSameType() const override { return std::make_shared<Type>(); }     \
  unsigned OverriddenCallbacks() const override {                                                         \
    return typeid(*this) == typeid(Type) ? ::engine::CallbacksOverriddenBy<Type>() : ::engine::kCallsAll; \
  }                                                                                                       \
                                                                                                          \
 private:

// For abstract classes: only the name.
#define ENGINE_ABSTRACT_CLASS(FullName)                       \
 public:                                                      \
  static constexpr const char* kClassName = FullName;         \
  const char* ClassName() const override { return FullName; } \
                                                              \
 private:

// A weak handle. Reads as absent (null) when the object was never set, or has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { Set(p); }   // NOLINT: handles are made from plain pointers all the time
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) {  // NOLINT
    Set(o.get());
  }

  T* get() const {
    if (!raw_ || weak_.expired()) return nullptr;
    auto* base = static_cast<const Object*>(raw_);
    return base->destroyed() ? nullptr : raw_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT

  void reset() {
    raw_ = nullptr;
    weak_.reset();
  }
  Ref& operator=(T* p) {
    Set(p);
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  template <class U>
  bool operator==(const Ref<U>& o) const {
    return get() == o.get();
  }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  void Set(T* p) {
    raw_ = p;
    if (p) {
      weak_ = static_cast<const Object*>(p)->weak_from_this();
      // An object not (yet) owned by a shared_ptr can't be tracked: treat it as absent.
      if (weak_.expired()) raw_ = nullptr;
    } else {
      weak_.reset();
    }
  }
  T* raw_ = nullptr;
  std::weak_ptr<const Object> weak_;
};

}  // namespace engine

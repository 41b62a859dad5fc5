#pragma once
// Field declarations. Every component and data-asset class lists its serialised fields once:
//
//   void Fields(FieldVisitor& v) override { Base::Fields(v); v("maxHealth", maxHealth); v("imgList", imgList); }
//
// The same list drives loading from JSON, cloning a live object and checking shipped files.
// Supported field types: bool, int, int64_t, float, double, std::string, Vector2, Vector3, Color,
// enums (stored as their number), std::vector<T> of any of these, plain structs with their own
// Fields(FieldVisitor&), Ref<T> to game objects and components, std::shared_ptr<T> to assets.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Asset;

// A reference to a game object or component.
struct ObjectRefSlot {
  virtual ~ObjectRefSlot() = default;
  virtual Object* Get() const = 0;
  // Stores `o` if it has the slot's type; false otherwise (the slot is then cleared).
  virtual bool Set(Object* o) = 0;
  // What this slot would hold when pointed at `go`: the object, or its component of the slot's type.
  virtual Object* ResolveOn(GameObject& go) const = 0;
  virtual const char* TypeName() const = 0;
};

// A reference to a shared asset (sprite, sound clip, data asset ...).
struct AssetRefSlot {
  virtual ~AssetRefSlot() = default;
  virtual std::shared_ptr<Asset> Get() const = 0;
  virtual bool Set(const std::shared_ptr<Asset>& a) = 0;
  virtual std::type_index AssetType() const = 0;
  virtual const char* TypeName() const = 0;
};

struct StructSlot {
  virtual ~StructSlot() = default;
  virtual void Fields(FieldVisitor& v) = 0;
};

struct ListSlot {
  virtual ~ListSlot() = default;
  virtual size_t Size() const = 0;
  virtual void Resize(size_t n) = 0;
  // Visits element i as a field with the empty name.
  virtual void VisitElement(FieldVisitor& v, size_t i) = 0;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(const char* name, bool& v) = 0;
  virtual void Visit(const char* name, int& v) = 0;
  virtual void Visit(const char* name, int64_t& v) = 0;
  virtual void Visit(const char* name, float& v) = 0;
  virtual void Visit(const char* name, double& v) = 0;
  virtual void Visit(const char* name, std::string& v) = 0;
  virtual void Visit(const char* name, Vector2& v) = 0;
  virtual void Visit(const char* name, Vector3& v) = 0;
  virtual void Visit(const char* name, Color& v) = 0;
  virtual void VisitObjectRef(const char* name, ObjectRefSlot& slot) = 0;
  virtual void VisitAssetRef(const char* name, AssetRefSlot& slot) = 0;
  virtual void VisitStruct(const char* name, StructSlot& slot) = 0;
  virtual void VisitList(const char* name, ListSlot& slot) = 0;
  // Called by a class's Fields after its fields were visited, for a value it can't take (a
  // negative damping, a size no physics step survives). A reader of a file reports it as a bad
  // field, naming the file, the object and the field (a template is refused); every other
  // visitor ignores it.
  virtual void Refuse(const char* /*name*/, const std::string& /*why*/) {}

  template <class T>
  void operator()(const char* name, T& value);
};

// Defined in GameObject.h: the object itself, or its first component of type T.
template <class T>
Object* ResolveRefTarget(GameObject& go);

namespace fields_detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
  using Element = T;
};

template <class T>
concept HasFields = requires(T t, FieldVisitor& v) {
  t.Fields(v);
};

template <class T>
struct RefSlot final : ObjectRefSlot {
  explicit RefSlot(Ref<T>& r) : ref(r) {}
  Ref<T>& ref;
  Object* Get() const override { return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(ref.get())); }
  bool Set(Object* o) override {
    if (!o) {
      ref = nullptr;
      return true;
    }
    auto* t = dynamic_cast<T*>(o);
    ref = t;
    return t != nullptr;
  }
  Object* ResolveOn(GameObject& go) const override { return ResolveRefTarget<T>(go); }
  const char* TypeName() const override {
    if constexpr (requires { T::kClassName; }) return T::kClassName;
    else return typeid(T).name();
  }
};

template <class T>
struct SharedSlot final : AssetRefSlot {
  explicit SharedSlot(std::shared_ptr<T>& p) : ptr(p) {}
  std::shared_ptr<T>& ptr;
  std::shared_ptr<Asset> Get() const override { return std::static_pointer_cast<Asset>(ptr); }
  bool Set(const std::shared_ptr<Asset>& a) override {
    if (!a) {
      ptr = nullptr;
      return true;
    }
    ptr = std::dynamic_pointer_cast<T>(a);
    return ptr != nullptr;
  }
  std::type_index AssetType() const override { return typeid(T); }
  const char* TypeName() const override {
    if constexpr (requires { T::kClassName; }) return T::kClassName;
    else return typeid(T).name();
  }
};

template <class T>
struct StructSlotImpl final : StructSlot {
  explicit StructSlotImpl(T& v) : value(v) {}
  T& value;
  void Fields(FieldVisitor& v) override { value.Fields(v); }
};

template <class T>
struct ListSlotImpl final : ListSlot {
  explicit ListSlotImpl(std::vector<T>& v) : list(v) {}
  std::vector<T>& list;
  size_t Size() const override { return list.size(); }
  void Resize(size_t n) override { list.resize(n); }
  void VisitElement(FieldVisitor& v, size_t i) override {
    if constexpr (std::is_same_v<T, bool>) {
      bool b = list[i];
      v("", b);
      list[i] = b;
    } else {
      v("", list[i]);
    }
  }
};

}  // namespace fields_detail

template <class T>
void FieldVisitor::operator()(const char* name, T& value) {
  using namespace fields_detail;
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
                std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>) {
    Visit(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    int n = static_cast<int>(value);
    Visit(name, n);
    value = static_cast<T>(n);
  } else if constexpr (IsRef<T>::value) {
    RefSlot<typename IsRef<T>::Target> slot(value);
    VisitObjectRef(name, slot);
  } else if constexpr (IsShared<T>::value) {
    SharedSlot<typename IsShared<T>::Target> slot(value);
    VisitAssetRef(name, slot);
  } else if constexpr (IsVector<T>::value) {
    ListSlotImpl<typename IsVector<T>::Element> slot(value);
    VisitList(name, slot);
  } else if constexpr (HasFields<T>) {
    StructSlotImpl<T> slot(value);
    VisitStruct(name, slot);
  } else {
    static_assert(sizeof(T) == 0, "this field type can't be serialised");
  }
}

}  // namespace engine

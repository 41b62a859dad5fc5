#pragma once
// Event listeners of the UI toolkit (clicks, slider changes, list item clicks, page changes).
//
// A handler has an identity, so that adding one that is already present adds no copy:
//   button->onClick.Add(this, &TitleBoxEntity::OnStartClick);   // owner + method
//   button->onClick.Add(&OnQuitClick);                           // free function
//   button->onClick.Add(HandlerKey::Of(player), [..] { .. });    // explicit key + callable
//   auto key = button->onClick.Add([..] { .. });                 // anonymous: a fresh key each time
// Handlers run in the order they were added; one added or removed while the event is being
// dispatched takes effect from the next dispatch (a removed one is not called any more).
// An owner given by pointer must outlive its handlers or remove them.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine::ui {

class GObject;

struct EventContext {
  GObject* sender = nullptr;     // the object whose listener is being called
  GObject* initiator = nullptr;  // the object the pointer was on when the event started
  GObject* item = nullptr;       // for a list's item click: the clicked item
  Vector2 position;              // pointer position in root coordinates (0,0 when not from the pointer)
  bool stopped = false;          // set by StopPropagation: the click goes no further up the tree
  void StopPropagation() { stopped = true; }
};

class HandlerKey {
 public:
  HandlerKey() = default;
  // A key that equals no other key.
  static HandlerKey Unique();
  // A key made of an owner and a small tag of the caller's choice.
  static HandlerKey Of(const void* owner, std::uintptr_t tag = 0);
  template <class T, class M>
  static HandlerKey Method(const T* owner, M method) {
    static_assert(std::is_member_function_pointer_v<M>);
    static_assert(sizeof(M) <= kBytes, "member function pointer too large");
    HandlerKey k;
    k.owner_ = static_cast<const void*>(owner);
    std::memcpy(k.bytes_.data(), &method, sizeof(M));
    k.kind_ = 2;
    return k;
  }
  template <class F>
  static HandlerKey Function(F* fn) {
    HandlerKey k;
    auto p = reinterpret_cast<std::uintptr_t>(fn);
    std::memcpy(k.bytes_.data(), &p, sizeof(p));
    k.kind_ = 3;
    return k;
  }
  bool valid() const { return kind_ != 0; }
  bool operator==(const HandlerKey& o) const {
    return kind_ == o.kind_ && owner_ == o.owner_ && serial_ == o.serial_ && bytes_ == o.bytes_;
  }

 private:
  static constexpr std::size_t kBytes = 16;
  const void* owner_ = nullptr;
  std::array<unsigned char, kBytes> bytes_{};
  std::uint64_t serial_ = 0;
  int kind_ = 0;  // 0 none, 1 tag/unique, 2 method, 3 function
};

class EventListener {
 public:
  using Callback = std::function<void(EventContext&)>;

  // Adds cb under key unless a handler with that key is present; returns the key.
  HandlerKey Add(const HandlerKey& key, Callback cb);
  HandlerKey Add(const HandlerKey& key, std::function<void()> cb);
  // Anonymous handlers: each call adds one more; keep the key to remove it.
  HandlerKey Add(Callback cb) { return Add(HandlerKey::Unique(), std::move(cb)); }
  HandlerKey Add(std::function<void()> cb) { return Add(HandlerKey::Unique(), std::move(cb)); }
  // A free or static function: its address is its identity. (A template, so that lambdas go to
  // the overloads above.)
  template <class F>
  requires std::is_function_v<F> HandlerKey Add(F* fn) {
    if constexpr (std::is_invocable_v<F*, EventContext&>) return Add(HandlerKey::Function(fn), Callback(fn));
    else return Add(HandlerKey::Function(fn), std::function<void()>(fn));
  }
  template <class T, class C>
  requires std::is_base_of_v<C, T> HandlerKey Add(T* owner, void (C::*method)()) {
    C* o = owner;
    return Add(HandlerKey::Method(o, method), std::function<void()>([o, method] { (o->*method)(); }));
  }
  template <class T, class C>
  requires std::is_base_of_v<C, T> HandlerKey Add(T* owner, void (C::*method)(EventContext&)) {
    C* o = owner;
    return Add(HandlerKey::Method(o, method), Callback([o, method](EventContext& c) { (o->*method)(c); }));
  }

  bool Remove(const HandlerKey& key);
  template <class F>
  requires std::is_function_v<F>
  bool Remove(F* fn) { return Remove(HandlerKey::Function(fn)); }
  template <class T, class C, class... A>
  requires std::is_base_of_v<C, T>
  bool Remove(T* owner, void (C::*method)(A...)) {
    C* o = owner;
    return Remove(HandlerKey::Method(o, method));
  }
  // Removes every handler, then adds this one.
  HandlerKey Set(Callback cb) {
    Clear();
    return Add(std::move(cb));
  }
  HandlerKey Set(std::function<void()> cb) {
    Clear();
    return Add(std::move(cb));
  }
  void Clear();

  bool Has(const HandlerKey& key) const;
  std::size_t Count() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  // Calls every handler present now, in order; ctx.sender is left as the caller set it.
  void Call(EventContext& ctx);
  void Call(GObject* sender = nullptr);

 private:
  struct Handler {
    HandlerKey key;
    Callback cb;
    std::uint64_t serial;
  };
  std::vector<Handler> handlers_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace engine::ui

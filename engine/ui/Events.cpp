/*
 * Gives handlers an identity and dispatches events to them. Add refuses a key that is already
 * present, and each stored handler also gets a serial number of its own, which Call uses to tell
 * which handlers are still there.
 */
#include "engine/ui/Events.h"

#include <algorithm>

namespace engine::ui {

// Serials start at 1 while Of leaves its serial at 0, so the two never compare equal although they
// share a kind.
HandlerKey HandlerKey::Unique() {
  static std::uint64_t next = 1;
  HandlerKey k;
  k.serial_ = next++;
  k.kind_ = 1;
  return k;
}

HandlerKey HandlerKey::Of(const void* owner, std::uintptr_t tag) {
  HandlerKey k;
  k.owner_ = owner;
  std::memcpy(k.bytes_.data(), &tag, sizeof(tag));
  k.kind_ = 1;
  return k;
}

// The key comes back even when nothing was added; for a duplicate, the earlier callback stays.
HandlerKey EventListener::Add(const HandlerKey& key, Callback cb) {
  if (!cb || !key.valid() || Has(key)) return key;
  handlers_.push_back({key, std::move(cb), nextSerial_++});
  return key;
}

HandlerKey EventListener::Add(const HandlerKey& key, std::function<void()> cb) {
  // Tested before wrapping, since the lambda around an empty function would itself count as a
  // callable.
  if (!cb) return key;
  return Add(key, Callback([f = std::move(cb)](EventContext&) { f(); }));
}

bool EventListener::Remove(const HandlerKey& key) {
  auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.key == key; });
  if (it == handlers_.end()) return false;
  handlers_.erase(it);
  return true;
}

void EventListener::Clear() { handlers_.clear(); }

bool EventListener::Has(const HandlerKey& key) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.key == key; });
}

void EventListener::Call(EventContext& ctx) {
  if (handlers_.empty()) return;
  // Work on a copy: a handler may add or remove handlers, or drop the object that owns this
  // listener. A handler removed by an earlier one is skipped.
  std::vector<Handler> snapshot = handlers_;
  for (auto& h : snapshot) {
    // Compares serials, not keys: a handler removed and added again under the same key during this
    // dispatch is a new one and waits for the next.
    bool present =
        std::any_of(handlers_.begin(), handlers_.end(), [&](const Handler& x) { return x.serial == h.serial; });
    if (!present) continue;
    h.cb(ctx);
  }
}

void EventListener::Call(GObject* sender) {
  EventContext ctx;
  ctx.sender = sender;
  ctx.initiator = sender;
  Call(ctx);
}

}  // namespace engine::ui

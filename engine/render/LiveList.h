#pragma once
// A list of live components of one kind, kept by handle: entries whose component has been
// destroyed (or that the keep-test rejects) drop out as the list is walked. Used for the
// cameras, virtual cameras and volumes, so a frame never searches the whole world for them.
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class LiveList {
 public:
  void Add(T* item) {
    if (item) items_.emplace_back(item);
  }
  // Calls fn(T*) for every present entry for which keep(T*) holds, in insertion order, and
  // drops the others (calling dropped(T*) for those still alive).
  template <class Keep, class Fn, class Dropped>
  void Walk(Keep keep, Fn fn, Dropped dropped) {
    size_t out = 0;
    const size_t n = items_.size();  // entries added while walking are kept for the next walk
    for (size_t i = 0; i < n; ++i) {
      T* t = items_[i].get();
      if (!t) continue;
      if (!keep(t)) {
        dropped(t);
        continue;
      }
      if (out != i) items_[out] = items_[i];
      ++out;
      fn(t);
    }
    for (size_t i = n; i < items_.size(); ++i) items_[out++] = items_[i];
    items_.resize(out);
  }
  // Drops the entries whose component has been destroyed, keeping the others in order.
  void PruneDestroyed() {
    size_t out = 0;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].get()) {
        if (out != i) items_[out] = items_[i];
        ++out;
      }
    items_.resize(out);
  }
  size_t size() const { return items_.size(); }
  void Clear() { items_.clear(); }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace engine

#pragma once
// The run-wide registry of the object templates that code creates by id (birds, pigs, props,
// buildings by type), the spacing of the waiting birds, and the shared bird-state objects.
#include <cstddef>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Scripts/Bird/Enum/BirdState.h"
#include "Scripts/Building/Enum/BuildingType.h"
#include "engine/core/GameObject.h"

namespace Prop::State {
class IBirdState;
}

namespace Level::Static {

// A dictionary that keeps its entries in the order they were added (random picks draw among
// `keys()`; walks follow the folder's order).
template <class K, class V>
class OrderedDic {
 public:
  using Entry = std::pair<K, V>;

  // False (nothing changed) when the key is already there.
  bool Add(const K& key, V value) {
    if (ContainsKey(key)) return false;
    entries_.emplace_back(key, std::move(value));
    return true;
  }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  // The value under `key`, or nullptr.
  const V* Find(const K& key) const {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  V* Find(const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // The value under `key`, or a default-made one.
  V Get(const K& key) const {
    const V* v = Find(key);
    return v ? *v : V{};
  }
  std::vector<K> keys() const {
    std::vector<K> out;
    out.reserve(entries_.size());
    for (auto& e : entries_) out.push_back(e.first);
    return out;
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

class LevelCommonStatic {
 public:
  using PrefabDic = OrderedDic<int, engine::Ref<engine::GameObject>>;

  static inline PrefabDic birdPrefabDic;
  static inline PrefabDic pigPrefabDic;
  static inline PrefabDic propPrefabDic;
  // Per building type (Metal has no folder and no entry).
  static inline OrderedDic<Building::Enum::BuildingType, PrefabDic> buildingPrefabDic;
  static inline float birdIntervalDistance = 0.6f;
  static inline std::map<Prop::Enum::BirdState, std::shared_ptr<Prop::State::IBirdState>> birdStateDic;

  // Fills the registry once per run; a second call does nothing.
  static void InitData();
  static bool isLoaded() { return isLoad_; }
  // The shared state object for `state` (nullptr before InitData).
  static Prop::State::IBirdState* State(Prop::Enum::BirdState state);
  static void ResetForTests();

 private:
  static void Fill();
  static inline bool isLoad_ = false;
};

}  // namespace Level::Static

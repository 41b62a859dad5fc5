#pragma once
// One configuration table: the records of one file, as a list in file order and as a map from
// each record's key to the record. Both views hold the same record objects, and the map
// enumerates in insertion order (which is file order), not in key order.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "Sarvi/script/ConfigErrors.h"
#include "Sarvi/script/RecordFields.h"

namespace cfg {

class Tables;

template <typename R>
class RecordMap {
 public:
  struct Entry {
    std::int32_t key;
    const R& value;
  };

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = Entry;
    using pointer = void;
    const_iterator() = default;
    Entry operator*() const { return Entry{map_->keys_[i_], map_->list_[i_]}; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      auto old = *this;
      ++i_;
      return old;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    friend class RecordMap;
    const_iterator(const RecordMap* map, std::size_t i) : map_(map), i_(i) {}
    const RecordMap* map_ = nullptr;
    std::size_t i_ = 0;
  };

  std::size_t size() const { return keys_.size(); }
  bool empty() const { return keys_.empty(); }
  bool ContainsKey(std::int32_t key) const { return index_.count(key) != 0; }
  // The record with that key, or nullptr.
  const R* TryGet(std::int32_t key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &list_[it->second];
  }
  // The record with that key; KeyNotFoundError when there is none.
  const R& at(std::int32_t key) const {
    if (const R* r = TryGet(key)) return *r;
    throw KeyNotFoundError(key);
  }
  const R& operator[](std::int32_t key) const { return at(key); }
  // The keys in insertion order.
  const std::vector<std::int32_t>& Keys() const { return keys_; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, keys_.size()); }

  RecordMap(const RecordMap&) = delete;
  RecordMap& operator=(const RecordMap&) = delete;

 private:
  template <typename, auto>
  friend class Table;
  explicit RecordMap(const std::vector<R>& list) : list_(list) {}
  void Reserve(std::size_t n) {
    keys_.reserve(n);
    index_.reserve(n);
  }
  // Adds the record at `index` of the list under `key`; a key already held is an error.
  void Add(std::int32_t key, std::size_t index) {
    auto [it, added] = index_.emplace(key, index);
    if (!added) throw DuplicateKeyError(key, it->second);
    keys_.push_back(key);
  }

  const std::vector<R>& list_;
  std::vector<std::int32_t> keys_;
  std::unordered_map<std::int32_t, std::size_t> index_;
};

// `KeyField` is the record's key member (&R::Id, or &R::Level).
template <typename R, auto KeyField>
class Table {
 public:
  using RecordType = R;

  // The records are the elements of an array, or the member values of an object, in order;
  // any other value (null for an empty file) has none. An element that is not an object, a
  // record that does not read, or a key seen before is an error, and nothing of the table is
  // kept.
  explicit Table(const Json& value) : map_(list_) {
    if (!value.is_array() && !value.is_object()) return;
    list_.reserve(value.size());
    map_.Reserve(value.size());
    std::size_t index = 0;
    for (const Json& element : value) {
      try {
        if (!element.is_object()) {
          throw SerializationError("", std::string("expected an object, got ") + detail::JsonTypeName(element));
        }
        list_.emplace_back(element);
        map_.Add(list_.back().*KeyField, index);
      } catch (ConfigError& e) {
        e.SetRecord(index);
        throw;
      }
      ++index;
    }
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  const std::vector<R>& DataList() const { return list_; }
  const RecordMap<R>& DataMap() const { return map_; }
  // The record with that key, or nullptr.
  const R* GetOrDefault(std::int32_t key) const { return map_.TryGet(key); }
  // The record with that key; KeyNotFoundError when there is none.
  const R& Get(std::int32_t key) const { return map_.at(key); }
  const R& operator[](std::int32_t key) const { return map_.at(key); }

  void ResolveRef(const Tables& tables) const {
    for (const R& r : list_) r.ResolveRef(tables);
  }

 private:
  std::vector<R> list_;
  RecordMap<R> map_;
};

}  // namespace cfg

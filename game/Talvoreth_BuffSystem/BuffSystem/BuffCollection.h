#pragma once
// The buff templates by id: entry i of the list is the template of id i. The file names each
// template by its resource path ({"class": "Talvoreth.BuffSystem.BuffCollection", "fields":
// {"size": 20, "buffList": ["Buff/Templates/Bleed", null, ...]}}); an empty place (null) holds a
// placeholder, and so does a template whose buff class is not in the game (with a warning).
#include <memory>
#include <string>
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "engine/assets/Asset.h"

namespace Talvoreth::BuffSystem {

class BuffCollection : public engine::DataAsset {
  ENGINE_CLASS(BuffCollection, "Talvoreth.BuffSystem.BuffCollection")
 public:
  static constexpr int kMaxSize = 10000;
  int size = 20;  // the number of ids (0 to kMaxSize)

  int Size() const { return size; }
  // Cuts the list to `n` entries or fills it with placeholders whose id is their place.
  void Resize(int n);
  void Resize() { Resize(size); }
  // The template of id i; null for a place the list doesn't reach or a template that failed to load.
  std::shared_ptr<Buff> Entry(int id);
  // The templates; code that builds a collection fills this (the file's paths are read first).
  std::vector<std::shared_ptr<Buff>>& BuffList();
  // Reads the templates the file names, once. Errors name the collection's file and the entry.
  void Prepare();

  void Fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<Buff> LoadEntry(size_t index, const std::string& path) const;

  std::vector<std::string> buffListPaths_;  // the file's "buffList"
  std::vector<std::shared_ptr<Buff>> buffList_;
  bool prepared_ = false;
};

}  // namespace Talvoreth::BuffSystem

#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(Talvoreth::BuffSystem::BuffCollection);

namespace Talvoreth::BuffSystem {

void BuffCollection::Resize(int n) {
  Prepare();
  if (n < 0) n = 0;
  while (buffList_.size() > static_cast<size_t>(n)) buffList_.pop_back();
  while (buffList_.size() < static_cast<size_t>(n))
    buffList_.push_back(Buff::CreateInstance("PlaceholderBuff", static_cast<int>(buffList_.size())));
  size = n;
}

std::shared_ptr<Buff> BuffCollection::Entry(int id) {
  Prepare();
  if (id < 0 || static_cast<size_t>(id) >= buffList_.size()) return nullptr;
  return buffList_[id];
}

std::vector<std::shared_ptr<Buff>>& BuffCollection::BuffList() {
  Prepare();
  return buffList_;
}

void BuffCollection::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  buffList_.clear();
  for (size_t i = 0; i < buffListPaths_.size(); ++i) buffList_.push_back(LoadEntry(i, buffListPaths_[i]));
}

std::shared_ptr<Buff> BuffCollection::LoadEntry(size_t index, const std::string& path) const {
  const int id = static_cast<int>(index);
  if (path.empty()) return Buff::CreateInstance("PlaceholderBuff", id);
  std::string where = (resourcePath.empty() ? std::string("buff collection") : resourcePath + ".json") + ": buffList[" +
                      std::to_string(index) + "]";
  // The template's class decides: a buff class that is not in the game yet keeps its place
  // with a placeholder, so the rest of the collection still works.
  std::string file = engine::Resources::FindFile(path, {".json"});
  std::string text, error;
  if (file.empty()) {
    engine::Log::Error(where + ": no buff template '" + path + "'");
    return nullptr;
  }
  if (!engine::Resources::ReadText(file, text, error)) {
    engine::Log::Error(where + ": the buff template " + file + " couldn't be read (" + error + ")");
    return nullptr;
  }
  auto doc = nlohmann::json::parse(text, nullptr, false);
  std::string cls;
  if (doc.is_object() && doc.contains("class") && doc["class"].is_string()) cls = doc["class"].get<std::string>();
  if (!cls.empty() && !engine::ClassRegistry::Has(cls)) {
    engine::Log::Warning(where + ": the buff class '" + cls + "' of '" + path + "' is not in the game; id " +
                         std::to_string(id) + " holds a placeholder");
    return Buff::CreateInstance("PlaceholderBuff", id);
  }
  // Anything else malformed is reported by the loader with the template's file and field.
  auto asset = engine::Resources::LoadAsset(typeid(Buff), path);
  auto buff = std::dynamic_pointer_cast<Buff>(asset);
  if (!buff) {
    engine::Log::Error(where + ": '" + path + "' is not a buff template" + (asset ? "" : " that loads"));
    return nullptr;
  }
  // The collection's own copy: the id is the place, whatever the file says, and a template
  // named twice gets two places.
  auto own = buff->Clone();
  if (own) own->id = id;
  return own;
}

void BuffCollection::Fields(engine::FieldVisitor& v) {
  v("size", size);
  // Every id is a place in the list: a negative count refuses every id, a huge one fills memory
  // with placeholders.
  if (size < 0 || size > kMaxSize) v.Refuse("size", "must be a whole number from 0 to " + std::to_string(kMaxSize));
  v("buffList", buffListPaths_);
}

}  // namespace Talvoreth::BuffSystem

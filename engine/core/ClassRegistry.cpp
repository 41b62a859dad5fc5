/*
 * Keeps factories by class name in two tables: lookups use Table, while Declared remembers what
 * the macro registered. Declaring fills both and a hand registration only Table, which lets Clear
 * restore the declared set.
 */
#include "engine/core/ClassRegistry.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
using FactoryTable = std::map<std::string, ClassRegistry::Factory>;
// Function-local statics: registrations run during static initialisation, in any order.
FactoryTable& Declared() {
  static FactoryTable t;
  return t;
}
FactoryTable& Table() {
  static FactoryTable t;
  return t;
}
}  // namespace

void ClassRegistry::RegisterFactory(const std::string& fullName, Factory f) { Table()[fullName] = std::move(f); }

bool ClassRegistry::Has(const std::string& fullName) { return Table().count(fullName) > 0; }

std::shared_ptr<Object> ClassRegistry::Create(const std::string& fullName) {
  auto it = Table().find(fullName);
  if (it == Table().end()) return nullptr;
  return it->second();
}

Component* ClassRegistry::AddComponent(GameObject& go, const std::string& fullName) {
  auto obj = Create(fullName);
  // A null from an unknown name stays null through the cast, so one check covers both failures.
  auto comp = std::dynamic_pointer_cast<Component>(obj);
  if (!comp) return nullptr;
  return go.AddComponentInstance(std::move(comp));
}

std::vector<std::string> ClassRegistry::Names() {
  std::vector<std::string> out;
  // The map is ordered, so the names come out sorted.
  for (auto& [k, v] : Table()) out.push_back(k);
  return out;
}

void ClassRegistry::Clear() { Table() = Declared(); }

void ClassRegistry::DeclareFactory(const std::string& fullName, Factory f) {
  // Copied here first, since the next line moves f away.
  Declared()[fullName] = f;
  Table()[fullName] = std::move(f);
}

}  // namespace engine

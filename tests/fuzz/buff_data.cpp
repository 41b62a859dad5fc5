// libFuzzer target: the buff data a person edits: the collection, the tag rules and each buff
// template. The first byte picks the file the rest stands for; that file is written into a
// resource root of the target's own and read by the resource loader, as the buff example's scene
// reads it. A registry, tag rules and a body with a buff handler are then made from what loaded,
// and every id is added (twice, for the merge rules), run for frames of a second, removed and
// interrupted. A bad file may only be refused (logged, nothing loaded) and a bad id only turned
// away with a BuffException; nothing may crash, hang or loop without end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffException.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagData.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagManager.h"
#include "Talvoreth_BuffSystem/Example/Entity1.h"
#include "asset_root.h"
#include "engine/app/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "headless_engine.h"

namespace {

using namespace Talvoreth::BuffSystem;

constexpr int kMostIdsTried = 40;  // a collection may claim any size; the first places tell

FuzzAssetRoot& Root() {
  static FuzzAssetRoot root({"Buff"});
  return root;
}

const std::vector<std::string>& Files() {
  static const std::vector<std::string> files = Root().Files("Buff");
  return files;
}

template <class F>
void Guarded(F&& f) {
  try {
    f();
  } catch (const BuffException&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitHeadlessEngineForFuzzing(Root().Root());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const auto& files = Files();
  Root().Replace(files[data[0] % files.size()], data + 1, size - 1);
  engine::RunState::ResetRun();  // nothing cached: the files are read again

  auto collection = engine::Resources::Load<BuffCollection>("Buff/BuffCollection");
  auto tagData = engine::Resources::Load<BitBuffTagData>("Buff/BuffTagData");
  engine::GameObject* registryObject = engine::GameObject::Create("BuffManager");
  registryObject->SetActive(false);
  registryObject->AddComponent<Manager::BuffManager>()->SetData(collection);
  registryObject->AddComponent<BitBuffTagManager>()->SetData(tagData);
  registryObject->SetActive(true);

  engine::GameObject* body = engine::GameObject::Create("Pig");
  body->AddComponent<engine::Rigidbody2D>();
  body->AddComponent<engine::SpriteRenderer>();
  body->AddComponent<Entity1>()->maxHealth = 100;
  BuffHandler* handler = body->AddComponent<BuffHandler>();
  engine::Engine::Frame(0.02);

  // Past the size and past the list, whichever is longer: both ends must turn an id away.
  const int ids = collection ? std::min(std::max(collection->Size(), static_cast<int>(collection->BuffList().size())),
                                        kMostIdsTried)
                             : 8;
  for (int id = -1; id <= ids; ++id) {
    Guarded([&] { handler->AddBuff(id); });
    Guarded([&] { handler->AddBuff(id); });
  }
  for (int i = 0; i < 12; ++i) engine::Engine::Frame(1.0);
  for (int id = -1; id <= ids; ++id)
    Guarded([&] { (id % 2 ? handler->RemoveBuff(id, id % 3 == 0) : handler->InteruptBuff(id, true)); });
  for (int i = 0; i < 3; ++i) engine::Engine::Frame(0.5);
  engine::RunState::ResetRun();
  return 0;
}

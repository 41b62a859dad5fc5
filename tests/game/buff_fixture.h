#pragma once
// A body with a buff handler, a registry whose collection is built in code (placeholders in all
// 20 places until a test puts a template in one), bit tag rules with empty tables, and a buff
// class that records every hook it gets with the frame, relative to a mark the test sets.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffCollection.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BitBuffTagManager.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game_fixture.h"

namespace bufftest {

using Talvoreth::BuffSystem::BitBuffTagData;
using Talvoreth::BuffSystem::BitBuffTagManager;
using Talvoreth::BuffSystem::Buff;
using Talvoreth::BuffSystem::BuffCollection;
using Talvoreth::BuffSystem::BuffHandler;
using Talvoreth::BuffSystem::BuffMutilAddType;
using Talvoreth::BuffSystem::BuffTag;
using Talvoreth::BuffSystem::Manager::BuffManager;

// Every hook as "<name> <hook> @<frames since the mark>".
class RecordingBuff : public Buff {
  ENGINE_CLASS(RecordingBuff, "Tests.Buffs.RecordingBuff")
 public:
  float tickInterval = 0;  // > 0: the start hook starts the tick
  static inline std::vector<std::string> events;
  static inline long long mark = 0;
  // Runs after each hook is recorded (adds from inside hooks, throws).
  static inline std::function<void(RecordingBuff&, const std::string& hook)> onHook;

  void OnBuffStart() override {
    Note("start L" + std::to_string(Layer()));
    if (tickInterval > 0) StartBuffTickEffect(tickInterval);
  }
  void OnBuffRemove() override { Note("remove"); }
  void OnBuffDestroy() override {
    Buff::OnBuffDestroy();
    Note("destroy L" + std::to_string(Layer()));
  }
  void OnBuffModifyLayer(int change) override {
    Note(std::string("layer ") + (change > 0 ? "+" : "") + std::to_string(change));
  }
  void OnBuffTickEffect() override { Note("tick"); }
  void Reset() override {}
  void Fields(engine::FieldVisitor& v) override {
    Buff::Fields(v);
    v("tickInterval", tickInterval);
  }

 private:
  void Note(const std::string& hook) {
    events.push_back(buffName + " " + hook + " @" + std::to_string(engine::Time::frameCount() - mark));
    if (onHook) onHook(*this, hook.substr(0, hook.find(' ')));
  }
};

// Runs a queued action inside a frame's updates, after the handler's own per-frame step.
class FrameAction : public engine::Component {
  ENGINE_CLASS(FrameAction, "Tests.Buffs.FrameAction")
 public:
  std::function<void()> action;
  void Update() override {
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

class BuffTest : public testsupport::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    RecordingBuff::events.clear();
    RecordingBuff::onHook = nullptr;
    collection = std::make_shared<BuffCollection>();
    collection->Resize(20);
    tagData = std::make_shared<BitBuffTagData>();
    tagData->Initialize();
    registryObject = engine::GameObject::Create("BuffManager");
    registryObject->SetActive(false);
    registry = registryObject->AddComponent<BuffManager>();
    registry->SetData(collection);
    tags = registryObject->AddComponent<BitBuffTagManager>();
    tags->SetData(tagData);
    registryObject->SetActive(true);
    body = engine::GameObject::Create("Pig");
    handler = body->AddComponent<BuffHandler>();
    driver = engine::GameObject::Create("Driver")->AddComponent<FrameAction>();
    Frames(1);  // everything started; the tag manager registered
    RecordingBuff::mark = engine::Time::frameCount();
  }
  void TearDown() override {
    RecordingBuff::onHook = nullptr;
    GameTest::TearDown();
  }

  // A recording template in place `id`.
  RecordingBuff& Template(int id, const std::string& name, BuffMutilAddType type, float duration,
                          BuffTag tag = BuffTag::none) {
    auto t = std::make_shared<RecordingBuff>();
    t->id = id;
    t->buffName = name;
    t->mutilAddType = type;
    t->duration = duration;
    t->buffTag = tag;
    collection->BuffList()[id] = t;
    return *t;
  }
  // One frame of dt seconds whose updates run `fn` (as a contact or a skill would); the mark is
  // set to this frame, so "@1" means the frame after.
  void InFrame(std::function<void()> fn, double dt = 0.125, bool setMark = true) {
    driver->action = [fn, setMark] {
      if (setMark) RecordingBuff::mark = engine::Time::frameCount();
      fn();
    };
    Frames(1, dt);
  }
  int Held(int id) const {
    int n = 0;
    for (auto& b : handler->GetBuffs()) n += b->ID() == id;
    return n;
  }

  std::shared_ptr<BuffCollection> collection;
  std::shared_ptr<BitBuffTagData> tagData;
  engine::GameObject* registryObject = nullptr;
  BuffManager* registry = nullptr;
  BitBuffTagManager* tags = nullptr;
  engine::GameObject* body = nullptr;
  BuffHandler* handler = nullptr;
  FrameAction* driver = nullptr;
  using Events = std::vector<std::string>;
  const Events& events() const { return RecordingBuff::events; }
};

}  // namespace bufftest

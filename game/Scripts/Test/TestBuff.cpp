/*
 * Adds one buff to its own object at start and logs the resulting list, or logs an error and stops
 * when the object has no buff handler.
 */
#include "Scripts/Test/TestBuff.h"

#include <string>

#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

ENGINE_REGISTER_CLASS(MyTest::TestBuff);

namespace MyTest {

std::string TestBuff::ListText(const std::vector<std::shared_ptr<Talvoreth::BuffSystem::Buff>>& buffs) {
  std::string out = "[";
  for (size_t i = 0; i < buffs.size(); ++i) {
    // The separator goes before each entry but the first, so an empty list gives "[]" and two null
    // entries give "[null, null]".
    if (i) out += ", ";
    out += buffs[i] ? buffs[i]->ToString() : "null";
  }
  return out + "]";
}

void TestBuff::Start() {
  auto* handler = GetComponent<Talvoreth::BuffSystem::BuffHandler>();
  if (!handler) {
    engine::Log::Error("MyTest.TestBuff on '" + gameObject()->name + "': no BuffHandler on the object");
    return;
  }
  handler->AddBuff(kBuffId, gameObject());
  engine::Log::Info(ListText(handler->GetBuffs()));
}

}  // namespace MyTest

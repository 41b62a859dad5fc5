#pragma once
// A developer's buff probe: at its start it gives its own object buff 6, with itself as the
// caster, and logs the handler's buff list.
#include <memory>
#include <string>
#include <vector>

#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "engine/core/Component.h"

namespace MyTest {

class TestBuff : public engine::Component {
  ENGINE_CLASS(TestBuff, "MyTest.TestBuff")
 public:
  static constexpr int kBuffId = 6;

  // "[6. MyBuff1:3.5/3.5\tEffective: True, ...]": each buff's own text.
  static std::string ListText(const std::vector<std::shared_ptr<Talvoreth::BuffSystem::Buff>>& buffs);

  void Start() override;
};

}  // namespace MyTest

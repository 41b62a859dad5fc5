#pragma once
// One panel of the example's list: while its buff is held and effective it shows the buff's
// icon, name, remaining time, tick time and layers, refreshed every frame; otherwise the
// panel's group is see-through.
#include <memory>
#include <string>

#include "Talvoreth_BuffSystem/BuffSystem/Buff.h"
#include "engine/core/Component.h"
#include "engine/ui/UIView.h"

class BuffDisplayer : public engine::Component {
  ENGINE_CLASS(BuffDisplayer, "BuffDisplayer")
 public:
  engine::ui::UIObjectRef canvasGroup;  // the panel: its alpha shows or hides it
  engine::ui::UIObjectRef icon;         // an image
  engine::ui::UIObjectRef text;         // a text

  bool isWorking() const { return buff_ && buff_->IsEffective(); }
  const std::shared_ptr<Talvoreth::BuffSystem::Buff>& Buff() const { return buff_; }

  void SetBuff(std::shared_ptr<Talvoreth::BuffSystem::Buff> bf);
  void Show();
  // "<name>\t剩余时间：<time>\n\r周期效果时间：<tick time>\n\r层数：<layers>"
  static std::string Text(const Talvoreth::BuffSystem::Buff& buff);

  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  std::shared_ptr<Talvoreth::BuffSystem::Buff> buff_;
  const engine::Sprite* shownIcon_ = nullptr;
  bool iconShown_ = false;
};

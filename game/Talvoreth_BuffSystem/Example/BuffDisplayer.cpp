/*
 * Draws one buff into a panel. SetBuff stores the buff, and Update calls Show each frame while
 * that buff is effective. Show fills in whichever of the group, image and label it finds, so a
 * panel may lack some of them.
 */
#include "Talvoreth_BuffSystem/Example/BuffDisplayer.h"

#include "Sarvi/script/RecordFields.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widgets.h"

ENGINE_REGISTER_CLASS(BuffDisplayer);

void BuffDisplayer::SetBuff(std::shared_ptr<Talvoreth::BuffSystem::Buff> bf) {
  buff_ = std::move(bf);
  // Hides the panel at once for a null or ineffective buff; an effective one appears at the next
  // Update.
  if (!isWorking())
    if (auto group = canvasGroup.Get()) group->SetAlpha(0);
}

void BuffDisplayer::Update() {
  if (isWorking()) Show();
}

std::string BuffDisplayer::Text(const Talvoreth::BuffSystem::Buff& buff) {
  return buff.BuffName() + "\t剩余时间：" + cfg::FloatText(buff.RemainingTime()) + "\n\r周期效果时间：" +
         cfg::FloatText(buff.TickRemainingTime()) + "\n\r层数：" + std::to_string(buff.Layer());
}

void BuffDisplayer::Show() {
  if (!buff_) return;
  if (auto group = canvasGroup.Get()) group->SetAlpha(1);
  // The picture file is read once per icon, not every frame.
  const engine::Sprite* sprite = buff_->Icon().get();
  // shownIcon_ starts as null, so a buff without an icon would look already drawn; iconShown_
  // forces the first pass to clear the image.
  if (auto image = icon.As<engine::ui::GImage>(); image && (!iconShown_ || sprite != shownIcon_)) {
    image->SetPicture(sprite ? engine::ui::PictureFromFile(sprite->resourcePath) : nullptr);
    shownIcon_ = sprite;
    iconShown_ = true;
  }
  if (auto label = text.Get()) label->SetText(Text(*buff_));
}

void BuffDisplayer::Fields(engine::FieldVisitor& v) {
  v("canvasGroup", canvasGroup);
  v("icon", icon);
  v("text", text);
}

/*
 * Logs one line from each life-cycle hook and keeps no state of its own; OnBuffStart also asks for
 * the tick that OnBuffTickEffect reports.
 */
#include "Scripts/MyBuff/Entity/MyBuff1.h"

#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(MyBuff::Entity::MyBuff1);

namespace MyBuff::Entity {

void MyBuff1::OnBuffStart() {
  Util::Debug::Log("MyBuff1", "Buff");
  StartBuffTickEffect(1);
}
// The amount of the change is not logged.
void MyBuff1::OnBuffModifyLayer(int) { Util::Debug::Log("MyBuff1层数改变", "Buff"); }
void MyBuff1::Reset() { Util::Debug::Log("MyBuff1重置", "Buff"); }
void MyBuff1::OnBuffTickEffect() { Util::Debug::Log("MyBuff1触发效果", "Buff"); }
void MyBuff1::OnBuffRemove() { Util::Debug::Log("移除了MyBuff1", "Buff"); }

}  // namespace MyBuff::Entity

/*
 * Logs its start and end, and replaces the table's duration with one fixed in code.
 */
#include "Scripts/Borrak/Entity/Buff/Data/BorrakBuff100.h"

#include <string>

#include "Sarvi/script/RecordFields.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Buff::Data::BorrakBuff100);

namespace Borrak::Entity::Buff::Data {

void BorrakBuff100::OnStart() {
  if (!borrakBuffEntity) return;
  Util::Debug::Log("默认持续时间" + cfg::FloatText(borrakBuffEntity->duration));
  // The base Update reads the duration from the record each frame, so the new limit already
  // applies to the current run.
  borrakBuffEntity->duration = 10;
  Util::Debug::Log("Buff1开始了");
}

void BorrakBuff100::OnEnd() { Util::Debug::Log("Buff1结束了"); }

}  // namespace Borrak::Entity::Buff::Data

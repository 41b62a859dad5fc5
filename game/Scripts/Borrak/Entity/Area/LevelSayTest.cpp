/*
 * For each bird on level 0, clears the three behaviour queues and pushes a random Select line
 * through PushTalk; on another level, or without the character, it does nothing.
 */
#include "Scripts/Borrak/Entity/Area/LevelSayTest.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Area::LevelSayTest);

namespace Borrak::Entity::Area {

using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

void LevelSayTest::NextSay(Prop::Entity::BirdLastInfoStruct) {
  const auto* level = Level::Static::AreaStatic::currentLevel;
  // The presence check also covers the manager, which is used unchecked further down.
  if (!IsBorrakPresent() || !level || level->level != 0) return;
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (!behaviors) return;
  // What was queued is dropped; the running behaviour goes on until the question cuts it short.
  behaviors->behaviorQueue = {};
  behaviors->immediateQueue = {};
  behaviors->predictionQueue = {};
  behaviors->assignBehaviorMode = Enum::AssignBehaviorMode::WaitAndMove;
  // Pushed after the clearing, because emptying the queues afterwards could drop the question too.
  PushTalk(BorrakManager::Instance->GetRandomBorrakSay(Enum::SayType::Select, Enum::GradeType::All));
}

}  // namespace Borrak::Entity::Area

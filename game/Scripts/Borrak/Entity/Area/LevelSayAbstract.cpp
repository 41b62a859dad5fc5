/*
 * Start prepares the assign mode, the line queue and the roaming box once; NextSay then consumes
 * the queue bird by bird and draws a line when it is empty. Lines travel as shared pointers from
 * the character's manager through the queue to PushTalk, which wraps them in a behaviour. An empty
 * pointer may pass along this whole path and simply results in silence.
 */
#include "Scripts/Borrak/Entity/Area/LevelSayAbstract.h"

#include <charconv>
#include <climits>
#include <string>

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Manager/LevelInitialManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/Random.h"

namespace Borrak::Entity::Area {

using Enum::AssignBehaviorMode;
using Enum::GradeType;
using Enum::NextTrigger;
using Enum::SayType;
using Level::Static::AreaStatic;
using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

// A character without a body component counts as present. A true result also guarantees that
// BorrakManager::Instance is set, and NextSay uses the manager unchecked on the strength of it.
bool LevelSayAbstract::IsBorrakPresent() {
  BorrakManager* manager = BorrakManager::Instance;
  engine::GameObject* borrak = manager ? manager->borrakObj.get() : nullptr;
  if (!borrak || !borrak->activeSelf()) return false;
  auto* body = borrak->GetComponent<Body::BorrakBaseBody>();
  return !(body && body->IsDying());
}

void LevelSayAbstract::Start() {
  if (IsBorrakPresent()) {
    SetAssignBehaviorMode();
    SetDefaultSayQueue();
    SetMoveDistance();
  }
  OnStart();
}

void LevelSayAbstract::SetAssignBehaviorMode() {
  if (BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance)
    behaviors->assignBehaviorMode = AssignBehaviorMode::WaitAndMove;
}

std::optional<int> LevelSayAbstract::BaseGroupId() {
  const auto* area = AreaStatic::currentArea;
  const auto* level = AreaStatic::currentLevel;
  if (!area || !level) return std::nullopt;
  // Area 2 level 21 gives "22100". Neighbouring levels lie 100 groups apart, so an unbroken run of
  // more than 100 groups would go on into the next level's lines.
  const std::string text =
      std::to_string(area->id) + (level->level <= 9 ? "0" : "") + std::to_string(level->level) + "00";
  int id = 0;
  const char* end = text.data() + text.size();
  // from_chars reports overflow through `ec` instead of throwing, and comparing `ptr` with `end`
  // rejects text that is only partly a number.
  auto [ptr, ec] = std::from_chars(text.data(), end, id);
  if (ec != std::errc{} || ptr != end) {
    Util::Debug::LogError("关卡的固定台词组号" + text + "不是一个整数，这一关没有固定台词。");
    return std::nullopt;
  }
  return id;
}

void LevelSayAbstract::AppendFixedRun(int baseId, const std::function<void(const SayPtr&)>& edit) {
  BorrakManager* manager = BorrakManager::Instance;
  if (!manager) return;
  // The first gap ends the run: with groups 10500, 10501 and 10503 present, only the first two are
  // queued.
  for (int id = baseId;; ++id) {
    SayPtr line = manager->GetBorrakSay(id, SayType::Fixed, false);
    if (!line) break;
    if (edit) edit(line);
    defaultSayQueue.push_back(line);
    // Incrementing past INT_MAX would be signed overflow, so the loop stops before it.
    if (id == INT_MAX) break;
  }
}

void LevelSayAbstract::SetDefaultSayQueue() {
  if (std::optional<int> base = BaseGroupId()) AppendFixedRun(*base);
}

void LevelSayAbstract::SetMoveDistance() {
  auto* init = Level::Manager::LevelInitialManager::Instance.get();
  engine::Transform* start = init ? init->initPosition.get() : nullptr;
  // Without a start position there is no entry move, and the roaming box keeps its earlier
  // corners.
  if (!start) return;
  const engine::Vector2 p{start->position().x, start->position().y};
  if (BorrakManager* manager = BorrakManager::Instance) manager->Move({p.x, p.y + kEntryRise}, kEntrySeconds, false);
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (!behaviors) return;
  // 15 units toward the level, 6 away from it, 7 up and 2 down.
  const float left = init->isInitRight ? 15.0f : 6.0f;
  const float right = init->isInitRight ? 6.0f : 15.0f;
  // With a start on the right at x 20, y 0, the corners are (5, 7) and (26, -2).
  behaviors->movePositionLeftUp = {p.x - left, p.y + 7};
  behaviors->movePositionRightDown = {p.x + right, p.y - 2};
}

void LevelSayAbstract::PushTalk(const SayPtr& line) {
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  // Empty queue entries and failed lookups end here, which is why callers pass their line on
  // unchecked.
  if (!line || !behaviors) return;
  behaviors->PushBehavior(behaviors->CreateTalk(line), NextTrigger::Immediate);
}

void LevelSayAbstract::NextSay(Prop::Entity::BirdLastInfoStruct lastInfoStruct) {
  if (!IsBorrakPresent()) return;
  BorrakManager* manager = BorrakManager::Instance;
  SayPtr line;
  if (!defaultSayQueue.empty()) {
    line = defaultSayQueue.front();
    defaultSayQueue.pop_front();
  } else if (engine::Random::Range(0, 10) < 3) {
    // The draw gives 0 to 9, so 0, 1 and 2 lead here. If the group has no line, the bird gets
    // none; there is no second draw.
    line = manager->GetBorrakSay(lastInfoStruct.killPigCount >= 1 ? kKilledGroup : kMissedGroup, SayType::Fixed, false);
  } else {
    line = manager->GetRandomBorrakSay(GradeType::All);
  }
  PushTalk(line);
}

}  // namespace Borrak::Entity::Area

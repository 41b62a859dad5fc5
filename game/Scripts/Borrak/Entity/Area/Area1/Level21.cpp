/*
 * Counts once at the start, and that count then steers the text of the fixed lines, the extra
 * groups after them and the odds of a Bad line in NextSay. The base Start calls SetDefaultSayQueue
 * only while the character is present; otherwise the count stays 0 and the queue empty.
 */
#include "Scripts/Borrak/Entity/Area/Area1/Level21.h"

#include <string>

#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Random.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Area::Area1::Level21);

namespace Borrak::Entity::Area::Area1 {

using Enum::GradeType;
using Enum::SayType;
using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

namespace {
// The search resumes after the inserted text, so a replacement that contains the mark isn't
// replaced again. The mark must not be empty, since it would match at every position and the loop
// would never end.
void ReplaceAll(std::string& text, const std::string& mark, const std::string& with) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
    text.replace(at, mark.size(), with);
}
}  // namespace

void Level21::SetDefaultSayQueue() {
  const std::optional<int> base = BaseGroupId();
  // Without a current area the count stays 0, which later selects the never-killed line.
  if (const auto* area = Level::Static::AreaStatic::currentArea)
    for (const auto& level : area->levelList)
      if (level.isKillBorrak) ++_killBorrakCount;
  const std::string count = std::to_string(_killBorrakCount);
  if (base) AppendFixedRun(*base, [&count](const SayPtr& line) { ReplaceAll(line->content, "$", count); });

  if (BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance) {
    behaviors->selectWeight = 0;
    behaviors->normalWeight = 0;
    behaviors->effectWeight = 10;
  }
  Util::Debug::Log("总共击杀次数：" + count + "次", "Borrak");

  BorrakManager* manager = BorrakManager::Instance;
  auto fixed = [manager](int group) { return manager ? manager->GetBorrakSay(group, SayType::Fixed, false) : nullptr; };
  // Appended even when the group has no line: that bird then says nothing.
  if (_killBorrakCount == 0) defaultSayQueue.push_back(fixed(kNeverKilledGroup));
  if (_killBorrakCount >= kOftenKilled) {
    defaultSayQueue.push_back(fixed(kOftenKilledGroup));
    defaultSayQueue.push_back(fixed(kOftenKilledGroup + 1));
  }
}

void Level21::NextSay(Prop::Entity::BirdLastInfoStruct) {
  if (!IsBorrakPresent()) return;
  SayPtr line;
  if (!defaultSayQueue.empty()) {
    // An empty entry is popped as well and uses up this bird's turn, because PushTalk ignores it.
    line = defaultSayQueue.front();
    defaultSayQueue.pop_front();
  } else {
    // The draw gives 0 to 19. A count of 5 makes 0 to 4 Bad, 5 chances in 20; a count of 0 never
    // gives Bad, and 20 or more always does.
    const bool bad = engine::Random::Range(0, kOftenKilled) < _killBorrakCount;
    // IsBorrakPresent returned true, so the manager is known to exist.
    line = BorrakManager::Instance->GetRandomBorrakSay(bad ? GradeType::Bad : GradeType::Good);
  }
  PushTalk(line);
}

}  // namespace Borrak::Entity::Area::Area1

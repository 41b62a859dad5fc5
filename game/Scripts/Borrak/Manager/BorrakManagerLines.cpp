// The manager's lines and actions: grouping, draws by group, by id, by weight and by grade.
#include <algorithm>
#include <stdexcept>

#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunction.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Borrak::Manager {

using Enum::GradeType;
using Enum::SayType;

namespace {

// An empty group never matches, not even for All, so a group that passes can be handed to Pick.
bool HasGrade(const std::vector<BorrakManager::SayPtr>& lines, GradeType grade) {
  if (grade == GradeType::All) return !lines.empty();
  for (const auto& line : lines)
    if (line && line->gradeType == grade) return true;
  return false;
}

// The list must not be empty. The upper bound of the integer range is exclusive, so three entries
// give index 0, 1 or 2. The result refers into the list and is valid only while the list is
// unchanged.
template <class T>
const T& Pick(const std::vector<T>& list) {
  return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void BorrakManager::AddBorrakSay(const SayPtr& entity) {
  if (!entity) return;
  borrakSayDic[entity->type][entity->groupId].push_back(entity);
}

BorrakManager::SayPtr BorrakManager::GetBorrakSay(int groupId, SayType type, bool condition) {
  auto typeIt = borrakSayDic.find(type);
  if (typeIt == borrakSayDic.end()) return nullptr;
  SayGroups& groups = typeIt->second;
  auto it = groups.find(groupId);
  if (it == groups.end() || it->second.empty()) return nullptr;
  // Copied, not referenced: erasing the group below destroys the vector the line was picked from.
  SayPtr line = Pick(it->second);
  if (condition && !BorrakSayCheckCondition(line)) return nullptr;
  // The whole group goes, not just the line: drawing a non-repeatable line from a group of three
  // removes all three from later draws.
  if (!line->repeatable) groups.erase(it);
  return line;
}

// Shared by lines and actions: `make` builds the component with its record attached, so
// OnCondition can read the record although the component has not started.
template <class Function, class Make>
static bool AskCondition(Make make) {
  Function* f = make();
  if (!f) return false;
  bool answer = f->OnCondition();
  // Gone before its first frame: only its creation hook has run.
  engine::Destroy(f->gameObject());
  return answer;
}

bool BorrakManager::BorrakSayCheckCondition(const SayPtr& entity) {
  if (!entity) return false;
  return AskCondition<Entity::Handle::BorrakSayFunction>([&] { return GetBorrakSayFunction(entity); });
}

BorrakManager::HandlePtr BorrakManager::GetBorrakHandle(int id, bool condition) {
  auto it = borrakHandleDic.find(id);
  if (it == borrakHandleDic.end()) return nullptr;
  HandlePtr action = it->second;
  if (condition && !BorrakHandleCheckCondition(action)) return nullptr;
  // Erased only after the condition has passed, so a refused action can be asked for again. The
  // local pointer keeps the action alive once the map lets go of it.
  if (!action->repeatable) borrakHandleDic.erase(it);
  return action;
}

bool BorrakManager::BorrakHandleCheckCondition(const HandlePtr& entity) {
  if (!entity) return false;
  return AskCondition<Entity::Handle::BorrakHandleFunction>([&] { return GetBorrakHandleFunction(entity); });
}

BorrakManager::SayPtr BorrakManager::GetRandomBorrakSay(GradeType gradeType) {
  // These match the initial weights of the behaviour manager and serve when there is none.
  int normal = 5, effect = 3, select = 5;
  if (BorrakBehaviorManager* b = BorrakBehaviorManager::Instance) {
    normal = b->normalWeight;
    effect = b->effectWeight;
    select = b->selectWeight;
  }
  // With weights 5, 3 and 5 the draw is 0 to 12: 0 to 4 gives Normal, 5 to 7 Effect, 8 to 12
  // Select.
  int r = engine::Random::Range(0, normal + effect + select);
  SayType type = r < normal ? SayType::Normal : r < normal + effect ? SayType::Effect : SayType::Select;
  return GetRandomBorrakSay(type, gradeType);
}

BorrakManager::SayPtr BorrakManager::GetRandomBorrakSay(SayType type, GradeType gradeType) {
  auto typeIt = borrakSayDic.find(type);
  if (typeIt == borrakSayDic.end()) return nullptr;
  std::vector<int> ids;
  for (const auto& [id, lines] : typeIt->second) ids.push_back(id);
  std::vector<int> tried;
  auto isTried = [&](int id) { return std::find(tried.begin(), tried.end(), id) != tried.end(); };
  while (true) {
    // Only the untried groups that can still give a line of the grade are drawn among: drawing
    // any other id changes nothing but the tried list, so the outcome is the same, and the
    // search always comes to an end.
    std::vector<int> candidates;
    // Looked up anew on each pass, because GetBorrakSay may have erased a group since `ids` was
    // collected; such ids are skipped by the find below.
    const SayGroups& groups = borrakSayDic[type];
    for (int id : ids) {
      if (isTried(id)) continue;
      auto g = groups.find(id);
      if (g != groups.end() && HasGrade(g->second, gradeType)) candidates.push_back(id);
    }
    if (candidates.empty()) return nullptr;
    int id = Pick(candidates);
    SayPtr line = GetBorrakSay(id, type, true);
    // Nothing came back, so the line's player refused. The group is set aside for this search
    // only, and the next call asks it again.
    if (!line) {
      tried.push_back(id);
      continue;
    }
    // GetBorrakSay picks from the whole group without regard to grade, so a group of mixed grades
    // can give a line of another one. The group is not marked as tried then, and if it still
    // exists it may be drawn again.
    if (gradeType == GradeType::All || line->gradeType == gradeType) return line;
  }
}

BorrakManager::HandlePtr BorrakManager::GetRandomBorrakHandle(GradeType gradeType) {
  if (borrakHandleDic.empty()) return nullptr;
  std::vector<int> ids;
  for (const auto& [id, action] : borrakHandleDic) ids.push_back(id);
  constexpr int kDraws = 1001;
  // Ids are drawn with repetition and the first match is returned, which gives matching actions
  // equal chances; with All the first draw is taken. The condition is not asked and the action
  // stays in the map even if it is not repeatable: GetBorrakHandle does both.
  for (int i = 0; i < kDraws; ++i) {
    const HandlePtr& action = borrakHandleDic[Pick(ids)];
    if (gradeType == GradeType::All || action->gradeType == gradeType) return action;
  }
  throw std::runtime_error(kNoHandleMessage);
}

}  // namespace Borrak::Manager

/*
 * Makes line records from the five line tables or from values given in code. The table overloads
 * all go through one template that copies the shared fields and stamps the type; the question
 * overload then adds its time limit, answer titles and both answers' follow-ups. Missing groups,
 * sound names and titles are replaced here, so readers of the entity need no fallback of their
 * own.
 */
#include "Scripts/Borrak/Entity/BorrakSayEntity.h"

#include "Sarvi/script/BorrakSayEffectEntity.h"
#include "Sarvi/script/BorrakSayFixedEntity.h"
#include "Sarvi/script/BorrakSayNormalEntity.h"
#include "Sarvi/script/BorrakSayOptionEntity.h"
#include "Sarvi/script/BorrakSaySelectEntity.h"

namespace Borrak::Entity {
namespace {

using Enum::FromTable;
using Enum::SayType;

// The fields every line table shares; a line's sayTime stays -1.
template <class Record>
std::shared_ptr<BorrakSayEntity> FromRecord(const Record& r, SayType type) {
  auto e = std::make_shared<BorrakSayEntity>();
  e->id = r.Id;
  // A line without a group gets one under its own id: id 205 with group 0 becomes group 205, which
  // a Talk follow-up can then name.
  e->groupId = r.GroupId == 0 ? r.Id : r.GroupId;
  e->content = r.Content;
  e->soundName = r.SoundName.empty() ? std::to_string(r.Id) : r.SoundName;
  e->nextBehaviorType = FromTable(r.NextBehaviorType);
  e->nextId = r.NextId;
  e->nextSayType = FromTable(r.NextSayType);
  e->nextTrigger = FromTable(r.NextTrigger);
  e->gradeType = FromTable(r.GradeType);
  e->repeatable = r.Repeatable;
  e->skinName = r.SkinName;
  e->type = type;
  return e;
}

}  // namespace

std::shared_ptr<BorrakSayEntity> BorrakSayEntity::CreateBorrakSay(const std::string& content,
                                                                  const std::string& soundName, float duration) {
  auto e = std::make_shared<BorrakSayEntity>();
  e->id = 1;
  e->groupId = 1;
  e->type = SayType::Custom;
  e->content = content;
  e->soundName = soundName.empty() ? "1" : soundName;
  // Passing -1 makes the line last as long as its voice. nextId keeps its default of 0, so the
  // line pushes no follow-up unless the caller sets one.
  e->sayTime = duration;
  return e;
}

std::shared_ptr<BorrakSayEntity> BorrakSayEntity::CreateBorrakSay(const cfg::BorrakSayNormalEntity& record) {
  return FromRecord(record, SayType::Normal);
}
std::shared_ptr<BorrakSayEntity> BorrakSayEntity::CreateBorrakSay(const cfg::BorrakSayEffectEntity& record) {
  return FromRecord(record, SayType::Effect);
}
std::shared_ptr<BorrakSayEntity> BorrakSayEntity::CreateBorrakSay(const cfg::BorrakSayOptionEntity& record) {
  return FromRecord(record, SayType::Option);
}
std::shared_ptr<BorrakSayEntity> BorrakSayEntity::CreateBorrakSay(const cfg::BorrakSayFixedEntity& record) {
  return FromRecord(record, SayType::Fixed);
}

std::shared_ptr<BorrakSayEntity> BorrakSayEntity::CreateBorrakSay(const cfg::BorrakSaySelectEntity& record) {
  // The shared follow-up fields are filled for a question too, so it can push one for the answer
  // and another of its own.
  auto e = FromRecord(record, SayType::Select);
  e->limitTime = record.LimitTime;
  e->optionATitle = record.OptionATitle.empty() ? kDefaultYesTitle : record.OptionATitle;
  e->optionBTitle = record.OptionBTitle.empty() ? kDefaultNoTitle : record.OptionBTitle;
  e->optionANextBehaviorType = FromTable(record.OptionANextBehaviorType);
  e->optionANextId = record.OptionANextId;
  e->optionANextSayType = FromTable(record.OptionANextSayType);
  e->optionANextTrigger = FromTable(record.OptionANextTrigger);
  e->optionBNextBehaviorType = FromTable(record.OptionBNextBehaviorType);
  e->optionBNextId = record.OptionBNextId;
  e->optionBNextSayType = FromTable(record.OptionBNextSayType);
  e->optionBNextTrigger = FromTable(record.OptionBNextTrigger);
  e->defaultOption = record.DefaultOption;
  return e;
}

}  // namespace Borrak::Entity

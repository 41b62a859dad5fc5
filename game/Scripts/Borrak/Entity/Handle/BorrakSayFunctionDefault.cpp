/*
 * Plays one line from Activation to its end and queues what follows it. Activation sets the skin,
 * clip and duration; Update counts the time and calls TimeOut, which ends a plain line directly
 * and a question through its default answer. Answers and timeouts meet in SayEnd, which pushes the
 * line's own follow-up after the answer's. The selected and ended_ flags keep a repeated or nested
 * call from pushing follow-ups twice.
 */
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunctionDefault.h"

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::BorrakSayFunctionDefault);

namespace Borrak::Entity::Handle {

using Enum::NextBehaviorType;
using Enum::SayType;
using Manager::BorrakBehaviorManager;
using Manager::BorrakManager;

namespace {
engine::AudioSource* Voice() {
  BorrakManager* m = BorrakManager::Instance;
  return m ? m->audioSource.get() : nullptr;
}
}  // namespace

bool BorrakSayFunctionDefault::IsQuestion() const {
  return borrakSayEntity && borrakSayEntity->type == SayType::Select;
}

void BorrakSayFunctionDefault::Awake() { OnAwake(); }

void BorrakSayFunctionDefault::Start() {
  FetchBodyRefs();
  OnStart();
}

void BorrakSayFunctionDefault::Activation() {
  if (!borrakSayEntity) return;
  const BorrakSayEntity& line = *borrakSayEntity;
  BorrakManager* m = BorrakManager::Instance;
  if (m && !line.skinName.empty()) m->ChangeSkin(line.skinName);

  std::shared_ptr<engine::AudioClip> clip = Utils::BorrakUtils::GetBorrakSaySound(borrakSayEntity);
  if (engine::AudioSource* voice = Voice()) {
    // The clip is assigned even when null, so the voice does not keep the previous line's clip.
    voice->setClip(clip);
    if (clip) voice->Play();
  }

  if (line.type == SayType::Select) {
    if (line.limitTime > 0) {
      // A positive duration set before activation extends the limit: a 10 s limit with 3 s already
      // set gives 13 s, while the initial -1 adds nothing.
      sayDuration = line.limitTime + (sayDuration > 0 ? sayDuration : 0);
    } else {
      sayDuration = -1;
    }
  } else {
    sayDuration = line.sayTime;
  }
  // Without a clip a plain line would end at its first update, because no voice is playing, and a
  // question without a limit would wait until answered. Both get the fixed silent time instead.
  if (!clip && sayDuration == -1) sayDuration = kSilentLineSeconds;

  available = true;
  OnActivation();
}

void BorrakSayFunctionDefault::Update() {
  if (!available) return;
  sayCurrentTime += engine::Time::deltaTime();
  if (!end && sayDuration != -1 && sayCurrentTime >= sayDuration) {
    TimeOut();
  } else if (!end && sayDuration == -1 && !IsQuestion()) {
    // Questions do not reach this branch, so one without a limit goes on waiting for its answer
    // after its voice stops.
    engine::AudioSource* voice = Voice();
    if (!voice || !voice->isPlaying()) TimeOut();
  }
  // A callback may end the line or add callbacks: walk a copy.
  auto callbacks = onUpdate;
  for (auto& fn : callbacks)
    if (fn) fn();
  OnUpdate();
}

void BorrakSayFunctionDefault::TimeOut() {
  if (end || ended_) return;
  if (IsQuestion()) {
    if (borrakSayEntity->defaultOption) {
      SelectYes();
    } else {
      SelectNo();
    }
    return;
  }
  SayEnd();
}

void BorrakSayFunctionDefault::SayEnd() {
  if (ended_) return;
  // Set before the hook and callbacks run, so one that calls TimeOut or SayEnd cannot start a
  // second ending. The public end flag is raised only after the follow-up has been pushed.
  ended_ = true;
  if (engine::AudioSource* voice = Voice()) voice->Stop();
  OnComplete();
  auto callbacks = onComplete;
  for (auto& fn : callbacks)
    if (fn) fn();
  if (borrakSayEntity) {
    const BorrakSayEntity& line = *borrakSayEntity;
    Next(line.nextId, line.nextBehaviorType, line.nextSayType, line.nextTrigger);
  }
  end = true;
}

void BorrakSayFunctionDefault::SelectYes() {
  if (selected || ended_ || !borrakSayEntity) return;
  // Set before the hook, so an answer given from inside it is ignored.
  selected = true;
  Util::Debug::Log("选择是", "Borrak");
  OnYesComplete();
  const BorrakSayEntity& line = *borrakSayEntity;
  if (line.optionANextId > 0)
    Next(line.optionANextId, line.optionANextBehaviorType, line.optionANextSayType, line.optionANextTrigger);
  // SayEnd comes after the answer's follow-up, because it pushes the line's own and sets ended_.
  SayEnd();
}

void BorrakSayFunctionDefault::SelectNo() {
  if (selected || ended_ || !borrakSayEntity) return;
  selected = true;
  Util::Debug::Log("选择否", "Borrak");
  OnNoComplete();
  const BorrakSayEntity& line = *borrakSayEntity;
  if (line.optionBNextId > 0)
    Next(line.optionBNextId, line.optionBNextBehaviorType, line.optionBNextSayType, line.optionBNextTrigger);
  SayEnd();
}

void BorrakSayFunctionDefault::Next(int nextId, NextBehaviorType nextBehaviorType, SayType nextSayType,
                                    Enum::NextTrigger nextTrigger) {
  if (nextId <= 0) return;
  BorrakManager* m = BorrakManager::Instance;
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (!m || !behaviors) return;
  BorrakBehaviorManager::BehaviorPtr behavior;
  if (nextBehaviorType == NextBehaviorType::Handle) {
    if (auto action = m->GetBorrakHandle(nextId, false)) behavior = behaviors->CreateHandle(action);
  } else if (nextBehaviorType == NextBehaviorType::Talk) {
    if (auto next = m->GetBorrakSay(nextId, nextSayType, false)) behavior = behaviors->CreateTalk(next);
  }
  // A next type other than Handle or Talk also leaves this empty, so nothing is pushed even for a
  // positive id.
  if (behavior) behaviors->PushBehavior(behavior, nextTrigger);
}

}  // namespace Borrak::Entity::Handle

#pragma once
// The line player of every line whose class name names no class of its own. Its hooks do
// nothing and OnCondition says yes; classes of their own derive from it and change the hooks.
//
// How long a line lasts (from Activation):
//   not a question, sayTime -1      until the voice stops; 5 s when it has no clip
//   not a question, sayTime t       t s (the voice is stopped at the end)
//   question, limitTime L > 0       L s, then the default answer
//   question, no limit              until answered; 5 s and the default answer without a clip
// At the end: the answer's follow-up first (a question), then the line's own.
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Entity/Handle/CharacterBodyRefs.h"

namespace Borrak::Entity::Handle {

class BorrakSayFunctionDefault : public BorrakSayFunction, public CharacterBodyRefs {
  ENGINE_CLASS(BorrakSayFunctionDefault, "Borrak.Entity.Handle.BorrakSayFunctionDefault")
 public:
  // A line without a voice and without a time of its own lasts this long.
  static constexpr float kSilentLineSeconds = 5;

  void Awake() override;
  void Start() override;
  void Update() override;

  bool OnCondition() override { return true; }
  void OnAwake() override {}
  void OnStart() override {}
  void OnActivation() override {}
  void OnUpdate() override {}
  void OnComplete() override {}
  void OnYesComplete() override {}
  void OnNoComplete() override {}
  void Activation() override;
  void TimeOut() override;
  void SelectYes() override;
  void SelectNo() override;

  // Runs once per line: stops the voice, OnComplete, the onComplete callbacks, the line's own
  // follow-up, then `end`.
  void SayEnd();
  // Pushes a follow-up: an action by id (Handle) or one line of a group (Talk); nothing for an
  // id of 0 or less, or one the manager no longer has.
  void Next(int nextId, Enum::NextBehaviorType nextBehaviorType, Enum::SayType nextSayType,
            Enum::NextTrigger nextTrigger);

 private:
  bool IsQuestion() const;
  bool ended_ = false;  // SayEnd has run
};

}  // namespace Borrak::Entity::Handle

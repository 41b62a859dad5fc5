#pragma once
// The shared skill model: uses left, a cool-down after each use, a sound on each use, and the
// gate `Use` that checks both before it runs the skill's own effect `OnUse`.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace Skill::Entity {

class SkillEntity : public engine::Component {
  ENGINE_ABSTRACT_CLASS("Skill.Entity.SkillEntity")
 public:
  static constexpr int kUnlimited = -1;

  bool useDefault = false;    // pig and building skills take their class's own count and cool-down
  std::string name;           // display name
  int count = 0;              // uses left; -1 unlimited; any other value <= 0: none left
  float cooldown = 0;         // seconds each use cools down; <= 0: no cool-down
  float currentCoolDown = 0;  // runtime: time left of the running cool-down
  bool isCoolDown = false;    // runtime: a cool-down runs and Use is refused
  std::shared_ptr<engine::AudioClip> useSound;

  // The gate: refused while cooling or without a use left; otherwise counts the use, plays the
  // sound, starts the cool-down and runs OnUse, in that order.
  virtual bool Use();

  // One use off the count (true when there was one; -1 stays -1).
  bool ReduceCount();
  void StartCoolDown();

  // Engine callbacks: creation -> OnAwake, first frame -> OnStart, each frame -> cool-down step
  // then OnUpdate. A skill with a per-frame step of its own overrides Update.
  void Awake() override;
  void Start() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 protected:
  // Counts the running cool-down down by the scaled frame time.
  void CoolDownStep();
  void PlayUseSound();
  // The developer log's line for a use: "使用技能 <class> <name>".
  void LogUse() const;
  // Pig and building skills: the class's fixed name and, with `useDefault` set, its own count
  // and cool-down in place of the template's.
  void TakeClassDefaults(const char* fixedName, int defaultCount, float defaultCooldown);

  virtual void OnAwake() = 0;
  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnUse() = 0;
};

}  // namespace Skill::Entity

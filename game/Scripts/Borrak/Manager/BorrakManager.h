#pragma once
// The character's registry and its hands on the scene. When it is created it builds, from the
// configuration tables, the lines by type and group, the actions and timed effects by id, and
// the map of skins. It draws lines and actions (every draw through engine::Random), makes the
// components that play a line, perform an action or run an effect (chosen by class name, with a
// default), and moves the character, mirrors and swaps its skins, switches its collider, plays
// its voice and says a line at once, outside the behaviour queue.
//
// Two searches fail with an exception, which ends the component callback in progress (the frame
// loop logs it and goes on): GetProperDistance with no free place and GetRandomBorrakHandle
// with no action of the grade. Everything else that finds nothing gives nothing.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Borrak/Entity/BorrakBuffEntity.h"
#include "Scripts/Borrak/Entity/BorrakHandleEntity.h"
#include "Scripts/Borrak/Entity/BorrakItemEntity.h"
#include "Scripts/Borrak/Entity/BorrakSayEntity.h"
#include "Scripts/Borrak/Manager/BorrakSayDialogBox.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"

namespace Borrak::Entity::Handle {
class BorrakSayFunction;
class BorrakHandleFunction;
}  // namespace Borrak::Entity::Handle
namespace Borrak::Entity::Buff {
class BorrakBuffFunction;
}

namespace Borrak::Manager {

class BorrakManager : public engine::Component {
  ENGINE_CLASS(BorrakManager, "Borrak.Manager.BorrakManager")
 public:
  using SayPtr = std::shared_ptr<Entity::BorrakSayEntity>;
  using SayGroups = std::map<int, std::vector<SayPtr>>;
  using HandlePtr = std::shared_ptr<Entity::BorrakHandleEntity>;
  using BuffPtr = std::shared_ptr<Entity::BorrakBuffEntity>;

  static constexpr const char* kNoPlaceMessage = "未找到Borrak可以移动的位置。";
  static constexpr const char* kNoHandleMessage = "未找到相应评级的处理";

  // The manager created last (no check for an earlier one).
  static inline engine::Ref<BorrakManager> Instance;
  // The speech bubble, for the whole run; empty until the bubble registers.
  static inline std::shared_ptr<BorrakSayDialogBox> borrakSayDialogBox;

  // The character: a rigid body, a polygon collider, its body component and a child "borrak"
  // with the animator and one child per skin (each with a sprite renderer).
  engine::Ref<engine::GameObject> borrakObj;
  engine::Ref<engine::AudioSource> audioSource;  // the voice, on the manager's own object
  // Copied for every line player, action and timed effect.
  engine::Ref<engine::GameObject> borrakFunctionObj;
  engine::Ref<engine::GameObject> _borrakRootObj;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Rigidbody2D> _rigidbody;
  std::map<Enum::SayType, SayGroups> borrakSayDic;  // lines not used up, by type and group
  std::map<int, HandlePtr> borrakHandleDic;         // actions not used up
  std::map<int, BuffPtr> borrakBuffDic;             // every timed effect
  std::vector<std::string> borrakSkinNameArr = {"Blue",   "OneEye",   "Up",       "Joke",  "Charm",
                                                "Normal", "Normal_2", "Normal_1", "BigEye"};
  std::map<std::string, engine::Ref<engine::GameObject>> borrakSkinDic;
  std::map<int, engine::Ref<Entity::Buff::BorrakBuffFunction>> currentBorrakBuffDic;  // running effects
  std::shared_ptr<Entity::BorrakItemEntity> item;

  engine::GameObject* borrakRootObj() const { return _borrakRootObj; }
  engine::Animator* animator() const { return _animator; }
  engine::Rigidbody2D* rigidbody2D() const { return _rigidbody; }

  void Awake() override;
  void Fields(engine::FieldVisitor& v) override;

  // --- lines and actions ---
  void AddBorrakSay(const SayPtr& entity);
  // One line of the group, drawn at random. A line that is not repeatable removes its group.
  // With `condition`, a line whose player says no gives nothing and the group stays.
  SayPtr GetBorrakSay(int groupId, Enum::SayType type, bool condition);
  // Makes the line's player, asks it, destroys it again before it ever starts.
  bool BorrakSayCheckCondition(const SayPtr& entity);
  // An action that is not repeatable leaves the map.
  HandlePtr GetBorrakHandle(int id, bool condition);
  bool BorrakHandleCheckCondition(const HandlePtr& entity);
  // A Normal, Effect or Select line by the behaviour manager's weights (Select when all are 0).
  SayPtr GetRandomBorrakSay(Enum::GradeType gradeType);
  SayPtr GetRandomBorrakSay(Enum::SayType type, Enum::GradeType gradeType);
  HandlePtr GetRandomBorrakHandle(Enum::GradeType gradeType);

  // --- components chosen by name (nothing for no record) ---
  Entity::Handle::BorrakSayFunction* GetBorrakSayFunction(const SayPtr& entity);
  Entity::Handle::BorrakHandleFunction* GetBorrakHandleFunction(const HandlePtr& entity);
  Entity::Buff::BorrakBuffFunction* GetBorrakBuffFunction(const BuffPtr& entity);

  // --- timed effects ---
  // Nothing for an effect already running or an id without a record. A duration or value
  // other than -1 is written into the record first (later starts see it).
  void AddBorrakBuff(int id, int duration, int value);
  BuffPtr GetBorrakBuff(int id) const;
  void RemoveBorrakBuff(int id);

  // --- body, skins, voice ---
  // A body move tween to `position` (mirroring the skins for a move to the left); an empty
  // tween without a character.
  engine::Tween Move(engine::Vector2 position, float duration, bool snapping);
  engine::Tween Move(float duration, bool snapping);  // to GetProperDistance(2)
  void SetBorrakSkinFlipX(bool flag);
  void ChangeSkin(const std::string& skinName);
  void OpenBorrakCollider();
  void CloseBorrakCollider();  // not while the character is dying
  void PlayOneShot(const std::shared_ptr<engine::AudioClip>& audioClip);

  // --- saying a line at once ---
  // Ends the line being spoken, plays this one and drives the bubble; the player destroys
  // itself when the line ends. Nothing without a character or a line.
  Entity::Handle::BorrakSayFunction* Talk(const SayPtr& entity);
  Entity::Handle::BorrakSayFunction* Talk(const std::string& content, const std::string& soundName, float duration);
  Entity::Handle::BorrakSayFunction* Talk(const std::string& content, float duration);
  Entity::Handle::BorrakSayFunction* Talk(const std::string& content);

  // The character is dying: its body (BorrakBaseBody) says so. A character without one never is.
  bool IsBorrakDying() const;

 private:
  void InitBorrakSayDic();
  void InitBorrakHandleDic();
  void InitBorrakBuffDic();
  void InitBorrakSkinDic();
  // A copy of the function template under the manager's object, with a component of `className`
  // (or of the default class when no class of that name derives from Base).
  template <class Base, class Default>
  Base* MakeFunction(const std::string& className);
};

}  // namespace Borrak::Manager

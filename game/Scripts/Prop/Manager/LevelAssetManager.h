#pragma once
// The in-level manager: starts the level, reads the pointer every frame and drives the bird
// cycle (bring the next bird to the slingshot, grab, pull, release, skill tap, next bird), owns
// the level's running lists (waiting birds, props, living pigs, buildings), the current bird and
// prop, the wave counter and the score, and ends the level with the win or lose sequence.
//
// Skills, props, the character and the screens read the lists and call AddBird, AddProp,
// RemoveProp, AddPig, ChangeScore, SwitchBird and SwitchProp. A scene singleton: `Instance` is
// set when the component is created and reads as absent once the scene is gone.
#include <memory>
#include <vector>

#include "Scripts/Bird/Entity/BirdLastInfoStruct.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioClip;
}
namespace Prop::Entity {
class BirdEntity;
class BirdPropEntity;
}  // namespace Prop::Entity
namespace Skill::Entity {
class PropSkillEntity;
}
namespace Pig::Entity {
class PigEntity;
}
namespace Building::Entity {
class BuildingEntity;
}
namespace Level::Entity::Wave {
class WaveEntity;
}
namespace Borrak::Entity::Area {
class LevelSayAbstract;
}

namespace Prop::Manager {

class LevelAssetManager : public engine::Component {
  ENGINE_CLASS(LevelAssetManager, "Prop.Manager.LevelAssetManager")
 public:
  using GameObjectRef = engine::Ref<engine::GameObject>;
  using Clip = std::shared_ptr<engine::AudioClip>;

  static inline engine::Ref<LevelAssetManager> Instance;

  // ---- fields, in their serialised order ----
  // The bird queue, in order; an entry whose object was destroyed reads as absent and is skipped.
  std::vector<GameObjectRef> birdObjList;
  GameObjectRef currentBirdObj;  // on the slingshot, in flight, or lying still after its flight
  engine::Ref<Prop::Entity::BirdEntity> currentBirdEntity;
  std::vector<GameObjectRef> propObjList;  // props waiting (hidden) to be put on the slingshot
  GameObjectRef currentPropObj;            // the prop on the slingshot
  engine::Ref<Prop::Entity::BirdPropEntity> currentPropEntity;
  // The prop skill of the last launched bird that had a usable one (the prop-skill box uses it).
  engine::Ref<Skill::Entity::PropSkillEntity> currentPropSkillEntity;
  // The living pigs; a pig takes itself out when it dies. Code that may kill pigs while walking
  // the list walks PigListCopy() instead.
  std::vector<engine::Ref<Pig::Entity::PigEntity>> pigList;
  engine::Ref<Pig::Entity::PigEntity> bossPigEntity;  // the boss of the last wave that had one
  std::vector<engine::Ref<Building::Entity::BuildingEntity>> buildingList;
  int currentWaveNumber = 0;  // waves started so far
  engine::Ref<Level::Entity::Wave::WaveEntity> currentWaveEntity;
  Clip slingshotSound;
  Clip switchPropSound;
  std::vector<Clip> winSoundList;
  Clip victorySound;
  std::vector<Clip> loseSoundList;
  std::vector<Clip> startWaveSoundList;
  float score = 0;
  bool holdSlingshot = false;                             // from the grab to the release
  Prop::Entity::BirdLastInfoStruct birdLastInfoStruct{};  // what the current bird has achieved so far
  GameObjectRef _currentLevelObj;                         // the layout instance (the scene object "Level" for level 0)
  engine::Ref<Borrak::Entity::Area::LevelSayAbstract> _currentLevelBorrakSay;

  LevelAssetManager();
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- start, input and the bird cycle ----
  // The resource path of a level's layout template ("Prefabs/Area/Area1/Level2").
  static std::string LayoutPath(int areaId, int level);
  void StartLevel();
  void InitLevelBorrakSay();
  void MouseCheck();
  // False when the pointer is in the lower-left corner of the screen (or the screen has no size).
  bool CheckClickPosition() const;
  void NextBird();
  void BirdLaunch();
  void BirdUseSkill();
  void OpenBirdPropSkillButton();
  engine::Routine CameraFollowBird();
  // Starts the next wave, the win or the loss when due; true when the level has ended.
  bool CheckWaveAndWinLose();
  // Adds to the score (twice the value while double score is on) and refreshes the display.
  void ChangeScore(float value);
  // The pointer's distance from the slingshot centre, capped at the pull range.
  float GetBirdSlingshotDistance(Prop::Entity::BirdEntity* birdEntity = nullptr) const;

  // ---- the queue ----
  void AddBird(engine::GameObject* birdTemplate);
  void AddProp(engine::GameObject* propTemplate);
  void AddPig(Pig::Entity::PigEntity* pigEntity);  // a pig already in the list is not added again
  void AddPig(engine::GameObject* pigTemplate, engine::Vector2 position);
  void AddBuilding(Building::Entity::BuildingEntity* buildingEntity);
  bool RemoveBird(int index);
  bool RemoveProp(int index);
  void SwitchBird(int index);
  void SwitchProp(int index);  // -1 takes the current prop off
  void MoveCurrentBirdToSlingshot();
  void MoveIdleBird();
  void DestroyNullBuilding();
  engine::Routine PlayBirdIdleSound();
  engine::Routine PlayPigOinkSound();
  // A snapshot of the living pigs, for loops that may kill pigs (a dying pig edits pigList).
  std::vector<engine::Ref<Pig::Entity::PigEntity>> PigListCopy() const { return pigList; }
  // Where the waiting bird at `index` belongs in the row beside the slingshot.
  engine::Vector3 IdleBirdPosition(int index) const;

  // ---- waves ----
  void NextWave();

  // ---- the end of the level ----
  engine::Routine Win();
  engine::Routine Lose();
  // The win or lose sequence has begun (the level is over, whatever the screens do next).
  bool levelEnded() const { return ended_; }

 private:
  bool ended_ = false;
  // The pointer's world point (x and y), when there is a main camera.
  bool PointerWorldPoint(engine::Vector2& out) const;
  // The hop, turn, score picture and bonus of one bird left over at a win.
  void RewardBird(engine::GameObject* bird);
  // Marks the level won with its best score, the character's death and the next level unlocked, and saves.
  void RecordWin();
};

}  // namespace Prop::Manager

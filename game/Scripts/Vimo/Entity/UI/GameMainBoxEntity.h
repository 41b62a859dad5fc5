#pragma once
// The in-level head-up display (component "GameMainBox"): level number, score, the wave counter
// of a level with several waves, the boss's health bar, and the buttons for the menu, replaying
// the level and calling the next bird. A plain screen that level play refreshes when the score
// changes, a wave starts or the boss is hurt; it shows "next" from a launch to the next bird.
#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity::UI {

class GameMainBoxEntity : public DefaultComponentEntity {
 public:
  using DefaultComponentEntity::DefaultComponentEntity;

  void Init() override;
  // UpdateScore, UpdateWave, UpdateBossHealth.
  void Update() override;
  void Open() override { OpenPlain(); }
  void Close() override { ClosePlain(); }

  // "score" shows the level's score, "level" the level number.
  void UpdateScore();
  // "wave" shows current / total when the level has more than one wave, and hides otherwise.
  void UpdateWave();
  // The boss bar follows the level's boss pig; hidden when there is no living boss.
  void UpdateBossHealth();
  void OpenBossHealth();
  void CloseBossHealth();
  void OpenNext();
  void CloseNext();

 private:
  void OnOptionClick();
  void OnReplayClick();
  void OnNextClick();
};

}  // namespace Vimo::Entity::UI

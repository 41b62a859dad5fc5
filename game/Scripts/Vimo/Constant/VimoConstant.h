#pragma once
// Where level play, the skills and the character reach the screens. Each field holds one screen,
// null until that screen's first Init; a screen stores itself here once per run (a second Init
// of the same screen class does nothing at all). The speech bubble registers in the character's
// manager instead. Callers check the field: a screen the package lacks stays null.
#include <memory>

namespace Vimo::Entity::UI {
class GameMenuBoxEntity;
class GameMainBoxEntity;
class SelectAreaBoxEntity;
class SelectLevelBoxEntity;
class TitleBoxEntity;
class VictoryBoxEntity;
class FailBoxEntity;
class StatementBoxEntity;
class SelectBirdListBoxEntity;
class SelectPropListBoxEntity;
class PropSkillBoxEntity;
class WaveTextBoxEntity;
}  // namespace Vimo::Entity::UI

namespace Vimo {

class VimoConstant {
 public:
  template <class T>
  using Screen = std::shared_ptr<T>;

  static inline Screen<Entity::UI::GameMenuBoxEntity> gameMenuBox;              // "GameMenuBox"
  static inline Screen<Entity::UI::GameMainBoxEntity> gameMainBox;              // "GameMainBox"
  static inline Screen<Entity::UI::SelectAreaBoxEntity> selectAraeBox;          // "SelectAreaBox"
  static inline Screen<Entity::UI::SelectLevelBoxEntity> selectLevelBox;        // "SelectLevelBox"
  static inline Screen<Entity::UI::TitleBoxEntity> titleBox;                    // "TitleBox"
  static inline Screen<Entity::UI::VictoryBoxEntity> victoryBox;                // "VictoryBox"
  static inline Screen<Entity::UI::FailBoxEntity> failBox;                      // "FailBox"
  static inline Screen<Entity::UI::StatementBoxEntity> statementBox;            // "StatementBox"
  static inline Screen<Entity::UI::SelectBirdListBoxEntity> selectBirdListBox;  // "SelectBirdListBox"
  static inline Screen<Entity::UI::SelectPropListBoxEntity> selectPropListBox;  // "SelectPropListBox"
  static inline Screen<Entity::UI::PropSkillBoxEntity> propSkillBoxEntity;      // "PropSkillBox"
  static inline Screen<Entity::UI::WaveTextBoxEntity> waveTextBox;              // "WaveTextBox"

  // Back to a run in which no screen exists (tests).
  static void ResetForTests();
};

namespace Constant {
using Vimo::VimoConstant;
}

}  // namespace Vimo

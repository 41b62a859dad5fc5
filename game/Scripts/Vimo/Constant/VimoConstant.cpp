/*
 * Sets every screen field back to null, giving up the shared ownership held here; a newly added
 * field needs its own line.
 */
#include "Scripts/Vimo/Constant/VimoConstant.h"

namespace Vimo {

void VimoConstant::ResetForTests() {
  gameMenuBox = nullptr;
  gameMainBox = nullptr;
  selectAraeBox = nullptr;
  selectLevelBox = nullptr;
  titleBox = nullptr;
  victoryBox = nullptr;
  failBox = nullptr;
  statementBox = nullptr;
  selectBirdListBox = nullptr;
  selectPropListBox = nullptr;
  propSkillBoxEntity = nullptr;
  waveTextBox = nullptr;
}

}  // namespace Vimo

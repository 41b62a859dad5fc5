#include "Scripts/Vimo/Constant/VimoHooks.h"

namespace Vimo {

void VimoHooks::ResetForTests() {
  for (Call* c : {&selectBirdListBoxOpen, &selectBirdListBoxClose, &selectBirdListBoxUpdate, &selectPropListBoxOpen,
                  &selectPropListBoxClose, &selectPropListBoxUpdate, &selectPropListBoxUpdateDesc, &propSkillBoxOpen,
                  &propSkillBoxClose, &gameMainBoxUpdate, &gameMainBoxOpenNext, &gameMainBoxCloseNext,
                  &gameMainBoxOpenBossHealth, &gameMainBoxUpdateWave, &waveTextBoxOpen, &victoryBoxOpen, &failBoxOpen})
    *c = nullptr;
}

}  // namespace Vimo

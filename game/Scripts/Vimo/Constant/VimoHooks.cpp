/*
 * Empties all eight call slots, so Run skips each one until it is filled again.
 */
#include "Scripts/Vimo/Constant/VimoHooks.h"

namespace Vimo {

void VimoHooks::ResetForTests() {
  for (Call* c : {&gameMainBoxUpdate, &gameMainBoxOpenNext, &gameMainBoxCloseNext, &gameMainBoxOpenBossHealth,
                  &gameMainBoxUpdateWave, &waveTextBoxOpen, &victoryBoxOpen, &failBoxOpen})
    *c = nullptr;
}

}  // namespace Vimo

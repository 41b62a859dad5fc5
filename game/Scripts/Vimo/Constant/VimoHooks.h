#pragma once
// The level's calls into the screens, one slot per call. Each slot is empty until its screen
// registers itself (the screens fill them when they are created, e.g.
//   Vimo::VimoHooks::gameMainBoxUpdate = [] { VimoConstant::gameMainBox->Update(); };
// ) and an empty slot is skipped, so level play runs with any set of screens, or none.
// The slots last the whole run, like the screens; tests get them cleared between cases.
// The speech bubble, Vimo.Entity.UI.BorrakSayDialogBoxEntity, needs no slot: level play never
// calls it, only the character's lines do. The bird list, the prop list and the prop-skill box
// need none either: level play calls them through VimoConstant.
#include <functional>

namespace Vimo {

struct VimoHooks {
  using Call = std::function<void()>;

  // Head-up display: refresh (score, level), the "next" button, the boss bar, the wave counter.
  static inline Call gameMainBoxUpdate, gameMainBoxOpenNext, gameMainBoxCloseNext, gameMainBoxOpenBossHealth,
      gameMainBoxUpdateWave;
  // The wave banner.
  static inline Call waveTextBoxOpen;
  // End of level.
  static inline Call victoryBoxOpen, failBoxOpen;

  // Runs the slot when it is filled.
  static void Run(const Call& call) {
    if (call) call();
  }
  static void ResetForTests();
};

}  // namespace Vimo

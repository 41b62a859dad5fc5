#pragma once
// What the bird on its turn has achieved so far; the level flow hands a copy of it to the
// character's dialogue script each time a bird is brought to the slingshot.
#include "engine/core/Fields.h"

namespace Prop::Entity {

struct BirdLastInfoStruct {
  int killPigCount = 0;  // pigs that died, by any cause, since the bird came to the slingshot
  float score = 0;       // the running level total added on every score change

  void Fields(engine::FieldVisitor& v) {
    v("killPigCount", killPigCount);
    v("score", score);
  }
};

}  // namespace Prop::Entity

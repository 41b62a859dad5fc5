#pragma once
// The tag rules. `tag` is the tag of the buff being added, `other` that of a held buff.
#include "Talvoreth_BuffSystem/BuffSystem/BuffTag.h"

namespace Talvoreth::BuffSystem {

class IBuffTagManager {
 public:
  virtual ~IBuffTagManager() = default;
  // True: the new buff pushes the held one out.
  virtual bool IsTagRemoveOther(BuffTag tag, BuffTag other) = 0;
  // True: the held buff keeps the new one out (in spite of the name, true means blocked).
  virtual bool IsTagCanAddWhenHaveOther(BuffTag tag, BuffTag other) = 0;
};

}  // namespace Talvoreth::BuffSystem

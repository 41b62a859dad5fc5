/*
 * Builds a task's dotted name in one pass; a leading "::" adds no dot because the name is still
 * empty.
 */
#include "engine/behaviour/Task.h"

namespace engine::behaviour {

std::string TaskNameFromQualified(const char* qualifiedName) {
  std::string name;
  for (const char* p = qualifiedName; *p; ++p) {
    if (*p == ' ') continue;
    if (p[0] == ':' && p[1] == ':') {
      if (!name.empty()) name += '.';
      ++p;
      continue;
    }
    name += *p;
  }
  return name;
}

}  // namespace engine::behaviour

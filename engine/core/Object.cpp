/*
 * Numbers objects from 1 upwards in the order they are constructed.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}
Object::Object() : id_(g_nextId++) {}
}  // namespace engine

/*
 * Registers the do-nothing buff class with the engine's class registry.
 */
#include "Talvoreth_BuffSystem/BuffSystem/PlaceholderBuff.h"

#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Talvoreth::BuffSystem::PlaceholderBuff);

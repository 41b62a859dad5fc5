/*
 * Registers these tag rules at start, which needs the registry's Awake to have run; otherwise it
 * logs an error and stays unregistered.
 */
#include "Talvoreth_BuffSystem/BuffSystem/Tag/BuffTagManager.h"

#include "Talvoreth_BuffSystem/BuffSystem/Manager/BuffManager.h"
#include "engine/core/Log.h"

void BuffTagManager::Start() {
  auto* registry = Talvoreth::BuffSystem::Manager::BuffManager::GetInstance();
  if (!registry) {
    engine::Log::Error(std::string(ClassName()) + ": no BuffManager to register the tag rules with");
    return;
  }
  registry->RegisterBuffTagManager(this);
}

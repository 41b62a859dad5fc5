/*
 * Runs an action's hooks so that it still ends when the character is gone or when its start or
 * update hook throws. Start acts at once, whether or not the action's turn has come; Update runs
 * its hook only after Activation has made the action available. Both look for the character first
 * and hand exceptions to Fail, and the end flag keeps these paths from running the end hook again.
 */
#include "Scripts/Borrak/Entity/Handle/BorrakHandleFunctionDefault.h"

#include <string>

#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/core/ClassRegistry.h"

ENGINE_REGISTER_CLASS(Borrak::Entity::Handle::BorrakHandleFunctionDefault);

namespace Borrak::Entity::Handle {

using Manager::BorrakManager;

void BorrakHandleFunctionDefault::Awake() { OnAwake(); }

void BorrakHandleFunctionDefault::Start() {
  FetchBodyRefs();
  if (EndWithoutCharacter()) return;
  // The moment the numbered actions act: the developer log names it, touching nothing else.
  if (borrakHandleEntity)
    Util::Debug::Log("角色行动 " + std::to_string(borrakHandleEntity->id) + " " + borrakHandleEntity->title);
  try {
    OnStart();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

void BorrakHandleFunctionDefault::Update() {
  // The character check comes first, so an action still waiting for its turn also ends when the
  // character disappears.
  if (EndWithoutCharacter() || !available) return;
  try {
    OnUpdate();
  } catch (const std::exception& e) {
    Fail(e);
  }
}

engine::GameObject* BorrakHandleFunctionDefault::Character() {
  BorrakManager* m = BorrakManager::Instance;
  return m ? m->borrakObj.get() : nullptr;
}

void BorrakHandleFunctionDefault::Fail(const std::exception& e) {
  Util::Debug::LogError(std::string(ClassName()) + ": " + e.what());
  if (!end) HandleEnd();
}

bool BorrakHandleFunctionDefault::EndWithoutCharacter() {
  if (Character()) return false;
  // Sequences are stopped even if the action has already ended, since one may still be running
  // then.
  StopAllCoroutines();
  if (!end) HandleEnd();
  return true;
}

void BorrakHandleFunctionDefault::OnStart() { HandleEnd(); }

void BorrakHandleFunctionDefault::Activation() {
  BorrakManager* m = BorrakManager::Instance;
  if (m && borrakHandleEntity && !borrakHandleEntity->skinName.empty()) m->ChangeSkin(borrakHandleEntity->skinName);
  available = true;
  OnActivation();
}

}  // namespace Borrak::Entity::Handle

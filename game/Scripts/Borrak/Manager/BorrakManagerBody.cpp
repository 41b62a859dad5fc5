// The manager's hands on the scene: moves, skins, the collider, the voice, lines said at once.
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Borrak/Utils/BorrakUtils.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenBody.h"

namespace Borrak::Manager {

using Entity::BorrakSayEntity;
using Entity::Handle::BorrakSayFunction;

// The skins are mirrored by comparing the target with the body's position before the tween starts:
// from x = 5 to x = 2 flips them, while a target at the same x or further right sets them
// unflipped.
engine::Tween BorrakManager::Move(engine::Vector2 position, float duration, bool snapping) {
  engine::Rigidbody2D* rb = rigidbody2D();
  if (!borrakObj || !rb) return {};
  rb->setVelocity({0, 0});
  SetBorrakSkinFlipX(position.x < rb->position().x);
  return engine::DoMove(rb, position, duration, snapping);
}

engine::Tween BorrakManager::Move(float duration, bool snapping) {
  return Move(Utils::BorrakUtils::GetProperDistance(2), duration, snapping);
}

void BorrakManager::SetBorrakSkinFlipX(bool flag) {
  for (auto& [name, skin] : borrakSkinDic) {
    if (!skin) continue;
    if (auto* sprite = skin->GetComponent<engine::SpriteRenderer>()) sprite->flipX = flag;
  }
}

// The name is looked up before anything is hidden, so an unknown or destroyed skin leaves the
// present one showing. After that all skins go off and one comes on, which keeps a single mapped
// skin active.
void BorrakManager::ChangeSkin(const std::string& skinName) {
  if (!borrakObj) return;
  auto it = borrakSkinDic.find(skinName);
  if (it == borrakSkinDic.end() || !it->second) return;
  for (auto& [name, skin] : borrakSkinDic)
    if (skin) skin->SetActive(false);
  it->second->SetActive(true);
}

void BorrakManager::OpenBorrakCollider() {
  if (!borrakObj) return;
  if (auto* collider = borrakObj->GetComponent<engine::PolygonCollider2D>()) collider->setEnabled(true);
}

void BorrakManager::CloseBorrakCollider() {
  if (!borrakObj || IsBorrakDying()) return;
  if (auto* collider = borrakObj->GetComponent<engine::PolygonCollider2D>()) collider->setEnabled(false);
}

bool BorrakManager::IsBorrakDying() const {
  engine::GameObject* borrak = borrakObj;
  auto* body = borrak ? borrak->GetComponent<Entity::Body::BorrakBaseBody>() : nullptr;
  return body && body->IsDying();
}

void BorrakManager::PlayOneShot(const std::shared_ptr<engine::AudioClip>& audioClip) {
  engine::AudioSource* voice = audioSource;
  // A missing clip returns before Stop, so a silent line does not cut off a voice that is still
  // playing.
  if (!voice || !audioClip) return;
  voice->Stop();
  voice->PlayOneShot(audioClip);
}

BorrakSayFunction* BorrakManager::Talk(const SayPtr& entity) {
  if (!borrakObj || !entity) return nullptr;
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (behaviors) {
    // The line being spoken is timed out before the new player is recorded, while
    // currentSayFunction still refers to the old one.
    if (BorrakSayFunction* speaking = behaviors->currentSayFunction) speaking->TimeOut();
  }
  BorrakSayFunction* player = GetBorrakSayFunction(entity);
  // Both fields are set before the bubble opens, because the bubble reads its line and player from
  // the behaviour manager.
  if (behaviors) {
    behaviors->currentSayEntity = entity;
    behaviors->currentSayFunction = player;
  }
  player->Activation();
  std::shared_ptr<BorrakSayDialogBox> bubble = borrakSayDialogBox;
  if (bubble) {
    bubble->Open();
    // The callbacks hold their own shared pointer, so the bubble object lives as long as they do,
    // even if the static field is reset meanwhile.
    player->onUpdate.push_back([bubble] { bubble->Update(); });
    player->onComplete.push_back([bubble] { bubble->Close(); });
  }
  // The callback keeps a Ref instead of the raw pointer: if the player's object is already
  // destroyed, the Ref reads as null and nothing is called. It is added after the bubble's
  // callback, so Close comes before DestroySelf in the list.
  engine::Ref<BorrakSayFunction> self = player;
  player->onComplete.push_back([self] {
    if (BorrakSayFunction* p = self) p->DestroySelf();
  });
  return player;
}

// The record is made for this one call and is not put into borrakSayDic, so random draws do not
// find it.
BorrakSayFunction* BorrakManager::Talk(const std::string& content, const std::string& soundName, float duration) {
  return Talk(BorrakSayEntity::CreateBorrakSay(content, soundName, duration));
}

BorrakSayFunction* BorrakManager::Talk(const std::string& content, float duration) {
  return Talk(content, "", duration);
}

BorrakSayFunction* BorrakManager::Talk(const std::string& content) { return Talk(content, "", -1); }

}  // namespace Borrak::Manager

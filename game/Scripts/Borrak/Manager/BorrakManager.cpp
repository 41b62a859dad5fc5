/*
 * Fills the character's registry when the manager is created. Awake empties the maps, looks up the
 * character's parts in the scene, then loads lines, actions and effects from the configuration
 * tables and skins from the scene. The root child has to be found before the skins are mapped,
 * because InitBorrakSkinDic searches that object's children. The static fields outlive a single
 * manager, so they are cleared by a callback registered with the run state.
 */
#include "Scripts/Borrak/Manager/BorrakManager.h"

#include "Sarvi/SarviLib/SarviUtils.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RunState.h"

ENGINE_REGISTER_CLASS(Borrak::Manager::BorrakManager);

namespace Borrak::Manager {
namespace {
// The lambda runs during static initialisation, so the reset is registered before any manager
// exists; the bool only gives the initialiser something to fill.
const bool kResetRegistered = [] {
  engine::RunState::RegisterReset([] {
    BorrakManager::Instance = nullptr;
    BorrakManager::borrakSayDialogBox.reset();
  });
  return true;
}();
}  // namespace

using Entity::BorrakSayEntity;
using Enum::SayType;

void BorrakManager::Fields(engine::FieldVisitor& v) {
  Component::Fields(v);
  v("borrakObj", borrakObj);
  v("borrakFunctionObj", borrakFunctionObj);
  v("borrakSkinNameArr", borrakSkinNameArr);
}

void BorrakManager::Awake() {
  Instance = this;
  borrakSayDic.clear();
  // Indexing creates an empty group map for each type. Custom has no table below, so its map stays
  // empty until AddBorrakSay receives such a line.
  for (SayType t :
       {SayType::Normal, SayType::Effect, SayType::Select, SayType::Option, SayType::Fixed, SayType::Custom})
    borrakSayDic[t];
  borrakHandleDic.clear();
  borrakBuffDic.clear();
  currentBorrakBuffDic.clear();
  borrakSkinDic.clear();
  item = std::make_shared<Entity::BorrakItemEntity>();
  if (engine::GameObject* borrak = borrakObj) {
    _borrakRootObj = nullptr;
    for (engine::Transform* child : borrak->transform()->children())
      if (child->gameObject()->name == "borrak") {
        _borrakRootObj = child->gameObject();
        break;
      }
    _animator = _borrakRootObj ? _borrakRootObj->GetComponent<engine::Animator>() : nullptr;
    _rigidbody = borrak->GetComponent<engine::Rigidbody2D>();
  }
  audioSource = GetComponent<engine::AudioSource>();
  InitBorrakSayDic();
  InitBorrakHandleDic();
  InitBorrakBuffDic();
  InitBorrakSkinDic();
}

void BorrakManager::InitBorrakSayDic() {
  const cfg::Tables& tables = SarviUtils::Tables();
  for (const auto& r : tables.BorrakSayNormal().DataList()) AddBorrakSay(BorrakSayEntity::CreateBorrakSay(r));
  for (const auto& r : tables.BorrakSayEffect().DataList()) AddBorrakSay(BorrakSayEntity::CreateBorrakSay(r));
  for (const auto& r : tables.BorrakSaySelect().DataList()) AddBorrakSay(BorrakSayEntity::CreateBorrakSay(r));
  for (const auto& r : tables.BorrakSayOption().DataList()) AddBorrakSay(BorrakSayEntity::CreateBorrakSay(r));
  for (const auto& r : tables.BorrakSayFixed().DataList()) AddBorrakSay(BorrakSayEntity::CreateBorrakSay(r));
}

void BorrakManager::InitBorrakHandleDic() {
  // A repeated id keeps the last row, unlike lines, which are appended to their group.
  for (const auto& r : SarviUtils::Tables().BorrakHandle().DataList())
    borrakHandleDic[r.Id] = Entity::BorrakHandleEntity::CreateBorrakHandle(r);
}

void BorrakManager::InitBorrakBuffDic() {
  for (const auto& r : SarviUtils::Tables().BorrakBuff().DataList())
    borrakBuffDic[r.Id] = Entity::BorrakBuffEntity::CreateBorrakBuff(r);
}

void BorrakManager::InitBorrakSkinDic() {
  engine::GameObject* root = _borrakRootObj;
  if (!root) return;
  // The first child with the name wins. A name without a child gets no entry, so ChangeSkin
  // ignores it.
  for (const std::string& name : borrakSkinNameArr) {
    for (engine::Transform* child : root->transform()->children()) {
      if (child->gameObject()->name == name) {
        borrakSkinDic[name] = child->gameObject();
        break;
      }
    }
  }
}

}  // namespace Borrak::Manager

/*
 * Lists the level's waiting props as buttons and describes the one being carried. Update rebuilds
 * the buttons and UpdateDesc the description; they are separate, so either can be refreshed alone.
 * Presses go to LevelAssetManager::SwitchProp, which gets a list index, or -1 from "cancel". The
 * fold state has no field of its own: the visibility of "list" is the state, which OnShowClick
 * flips and UpdateDesc reads.
 */
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"

#include "Scripts/Prop/Entity/BirdPropEntity.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"

namespace Vimo::Entity::UI {

using Prop::Manager::LevelAssetManager;
using namespace engine::ui;

namespace {
const char* const kDescParts[] = {"descBackground", "descTitle", "descContent"};
}

// Negative zero also equals 0 and reads as free; a price of 0.5 is shown as a number.
std::string SelectPropListBoxEntity::PriceText(float price) { return price == 0 ? kFree : FormatNumber(price); }

void SelectPropListBoxEntity::Init() {
  if (VimoConstant::selectPropListBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::selectPropListBox = Self<SelectPropListBoxEntity>();
  Bind("show", &SelectPropListBoxEntity::OnShowClick);
  Bind("cancel", &SelectPropListBoxEntity::OnCancelClick);
}

// The component is made visible first because UpdateDesc checks that visibility; called earlier,
// it would keep the description hidden.
void SelectPropListBoxEntity::Open() {
  VimoComponentEntity::Open();
  PlayForward();
  Update();
  UpdateDesc();
}

void SelectPropListBoxEntity::Close() {
  PlayBackward([this] { VimoComponentEntity::Close(); });
}

void SelectPropListBoxEntity::Update() {
  auto* level = LevelAssetManager::Instance.get();
  if (!level) return;
  auto list = ChildAs<GList>("list");
  if (!list) return;
  list->RemoveChildrenToPool();
  for (size_t i = 0; i < level->propObjList.size(); ++i) {
    engine::GameObject* obj = level->propObjList[i].get();
    auto* prop = obj ? obj->GetComponent<Prop::Entity::BirdPropEntity>() : nullptr;
    if (!prop) continue;
    GObjectPtr item = list->AddItemFromPool();
    if (!item) continue;
    if (auto com = item->asCom()) {
      if (auto icon = com->GetChild("icon"))
        icon->SetIcon(UIPackage::GetItemURL(VimoInitController::kPackageName, "Prop" + std::to_string(prop->id)));
      if (auto text = com->GetChild("text")) text->SetText(PriceText(prop->price));
    }
    // The position in propObjList, not the prop's id: the id picks the icon, the index picks what
    // SwitchProp takes.
    const int index = static_cast<int>(i);
    item->onClick.Add(std::function<void()>([index] {
      if (auto* manager = LevelAssetManager::Instance.get()) manager->SwitchProp(index);
    }));
  }
}

void SelectPropListBoxEntity::UpdateDesc() {
  auto* level = LevelAssetManager::Instance.get();
  auto* prop = level ? level->currentPropEntity.get() : nullptr;
  if (prop) {
    SetChildText("descTitle", prop->name);
    SetChildText("descContent", prop->desc);
    // The description belongs to the unfolded list.
    auto list = Child("list");
    // A prop can be described while the screen is closed or folded: the texts are set anyway, but
    // the parts stay hidden.
    const bool shown = component && component->visible() && list && list->visible();
    for (const char* part : kDescParts) SetChildVisible(part, shown);
    return;
  }
  SetChildText("descTitle", kNoPropTitle);
  SetChildText("descContent", kNoPropContent);
  for (const char* part : kDescParts) SetChildVisible(part, false);
}

// Flips the fold from the state read at the start. If the list was showing, the label turns to
// kShowLabel, the list and description hide, and nothing is rebuilt. If it was folded, everything
// is refreshed.
void SelectPropListBoxEntity::OnShowClick() {
  auto list = Child("list");
  if (!list) return;
  const bool wasShown = list->visible();
  if (auto show = Child("show"))
    if (auto com = show->asCom())
      if (auto label = com->GetChild("text")) label->SetText(wasShown ? kShowLabel : kHideLabel);
  list->SetVisible(!wasShown);
  // Flips its own visibility instead of following the list, so the two keep step only if they
  // start in step.
  if (auto cancel = Child("cancel")) cancel->SetVisible(!cancel->visible());
  for (const char* part : kDescParts) SetChildVisible(part, !wasShown);
  // Runs after the list is visible again, since UpdateDesc reads that. It also hides the
  // description parts shown just above when no prop is carried.
  if (!wasShown) {
    Update();
    UpdateDesc();
  }
}

void SelectPropListBoxEntity::OnCancelClick() {
  if (auto* manager = LevelAssetManager::Instance.get()) manager->SwitchProp(-1);
}

}  // namespace Vimo::Entity::UI

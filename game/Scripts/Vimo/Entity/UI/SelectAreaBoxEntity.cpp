#include "Scripts/Vimo/Entity/UI/SelectAreaBoxEntity.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <set>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/UI/SelectLevelBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"

namespace Vimo::Entity::UI {

using Level::Static::AreaStatic;
using namespace engine::ui;

void SelectAreaBoxEntity::Init() {
  if (VimoConstant::selectAraeBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::selectAraeBox = Self<SelectAreaBoxEntity>();
  Bind("back", &SelectAreaBoxEntity::OnBackClick);
}

void SelectAreaBoxEntity::Update() {
  // The areas the table lists. A saved area it no longer lists keeps its record in the save, but
  // has no levels to play: it is not offered. Without the table (it failed to load, logged) the
  // saved areas are all shown, as nothing tells which are gone.
  std::optional<std::set<std::int32_t>> known;
  try {
    AreaStatic::ReadAreaInfo();
    known.emplace();
    for (const auto& entry : SarviUtils::Tables().BirdArea().DataMap()) known->insert(entry.key);
  } catch (const std::exception& e) {
    // The areas come from the tables when nothing is saved; without them the list stays as it is.
    Util::Debug::LogError(std::string("SelectAreaBox: the areas could not be read: ") + e.what());
  }
  auto list = ChildAs<GList>("list");
  if (!list) return;
  list->RemoveChildrenToPool();
  const char* pkg = VimoInitController::kPackageName;
  for (std::size_t i = 0; i < AreaStatic::allArea.size(); ++i) {
    const auto& area = AreaStatic::allArea[i];
    if (known && !known->count(area.id)) continue;
    auto item = UIPackage::CreateObject(pkg, kItemName);
    if (!item) return;  // the package lacks the item (logged): no list at all
    if (auto com = item->asCom()) {
      if (auto icon = com->GetChild("icon"); icon && !area.img.empty())
        icon->SetIcon(UIPackage::GetItemURL(pkg, area.img));
      // The picture carries the area's name, as the level choice's title does.
      if (auto title = com->GetChild("title")) title->SetText(area.name);
    }
    list->AddChild(item);
    if (area.isAvailable) item->onClick.Add([this, i] { ChooseArea(i); });
  }
}

void SelectAreaBoxEntity::ChooseArea(std::size_t index) {
  // The list may have been rebuilt since the button was made: the index is checked again.
  if (index >= AreaStatic::allArea.size()) return;
  AreaStatic::SetCurrentArea(AreaStatic::allArea[index]);
  Close();
  if (auto& levels = VimoConstant::selectLevelBox) levels->Open();
}

void SelectAreaBoxEntity::OnBackClick() {
  VimoManager::CloseAll();
  if (auto& title = VimoConstant::titleBox) title->Open();
}

}  // namespace Vimo::Entity::UI

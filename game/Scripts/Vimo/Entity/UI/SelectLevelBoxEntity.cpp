/*
 * Shows AreaStatic's current area as a list of levels and adds up their best scores on the way.
 * Update takes the list items from the pool, then has the list render them; each call of
 * RenderLevelItem fills one item and adds its share to total_, which Update writes out last. The
 * current area must be set before the screen opens, otherwise Update leaves the old content in
 * place. A press on a level closes the screens and hands its number to AreaStatic::LoadLevel.
 */
#include "Scripts/Vimo/Entity/UI/SelectLevelBoxEntity.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Controller/VimoInitController.h"
#include "Scripts/Vimo/Entity/UI/SelectAreaBoxEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"

namespace Vimo::Entity::UI {

using Level::Static::AreaStatic;
using namespace engine::ui;

void SelectLevelBoxEntity::Init() {
  if (VimoConstant::selectLevelBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::selectLevelBox = Self<SelectLevelBoxEntity>();
  Bind("back", &SelectLevelBoxEntity::OnBackClick);
}

// Formats the score and parses the text back, so the total agrees with the rounded numbers the
// player sees rather than with the raw floats. Text that parses to infinity or NaN adds 0.
std::int64_t SelectLevelBoxEntity::TotalShare(float maxScore) {
  const std::string shown = FormatNumber(maxScore);
  const double value = std::strtod(shown.c_str(), nullptr);
  if (!std::isfinite(value)) return 0;
  // Far beyond any real score; clamped so that the sum can't overflow.
  return static_cast<std::int64_t>(std::clamp(std::trunc(value), -1e15, 1e15));
}

void SelectLevelBoxEntity::Update() {
  const auto* area = AreaStatic::currentArea;
  if (!area) return;
  SetChildText("chapter", "第" + FormatNumber(area->id) + "章");
  SetChildText("title", area->name);

  auto list = ChildAs<GList>("list");
  if (list) {
    list->RemoveChildrenToPool();
    const int count = std::max(0, area->levelCount);
    // With a count of 12 and 10 records, 12 items are still made; indexes 10 and 11 fail the range
    // check in RenderLevelItem and add nothing to the total.
    if (static_cast<std::size_t>(count) > area->levelList.size())
      Util::Debug::LogError("SelectLevelBox: area " + FormatNumber(area->id) + " has " +
                            FormatNumber(area->levelList.size()) + " level records for a level count of " +
                            FormatNumber(count) + "; the levels without a record are left blank");
    const std::string url = UIPackage::GetItemURL(VimoInitController::kPackageName, kItemName);
    if (!url.empty()) list->AddItemsFromPool(url, count);
    // Must be cleared before the rendering below, or the sum of the previous rebuild would be
    // counted again.
    total_ = 0;
    list->itemRenderer = [this](int index, const GObjectPtr& item) { RenderLevelItem(index, item); };
    // Sets the count the list already has, to make it run the renderer on its items; total_ is
    // read right after, so the rendering has to be done by then.
    list->SetNumItems(list->numItems());
  } else {
    total_ = 0;
  }
  SetChildText("totalScore", FormatNumber(total_));
}

void SelectLevelBoxEntity::RenderLevelItem(int index, const GObjectPtr& item) {
  const auto* area = AreaStatic::currentArea;
  auto com = item ? item->asCom() : nullptr;
  if (!area || !com || index < 0 || static_cast<std::size_t>(index) >= area->levelList.size()) return;
  const auto& level = area->levelList[static_cast<std::size_t>(index)];

  const std::string score = FormatNumber(level.maxScore);
  for (const char* name : {"score", "score_"})
    if (auto t = com->GetChild(name)) t->SetText(score);
  if (auto button = com->GetChild("level")) {
    if (auto b = button->asCom())
      if (auto text = b->GetChild("text")) text->SetText(FormatNumber(index + 1));
    // Copied out of the record, so the handler keeps no reference into levelList. The label shows
    // the position in the list plus one, but the press loads the record's own number.
    const int number = level.level;
    // Keyed by this screen: rendering the same item again adds no second handler.
    button->onClick.Add(HandlerKey::Of(this), [number] {
      VimoManager::CloseAll();
      AreaStatic::LoadLevel(number);
    });
  }
  if (auto star = com->GetChild("star")) star->SetVisible(level.isSuccess);
  if (auto star = com->GetChild("star_")) star->SetVisible(!level.isSuccess);
  if (auto c1 = com->GetController("c1")) c1->SetSelectedIndex(level.isAvailable ? 0 : 1);
  if (auto mark = com->GetChild("borrak")) mark->SetVisible(level.isKillBorrak);
  total_ += TotalShare(level.maxScore);
}

void SelectLevelBoxEntity::OnBackClick() {
  VimoManager::CloseAll();
  if (auto& areas = VimoConstant::selectAraeBox) areas->Open();
}

}  // namespace Vimo::Entity::UI

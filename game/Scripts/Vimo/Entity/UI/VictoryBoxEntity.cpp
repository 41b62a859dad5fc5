/*
 * Shows the result of a won level and leads on from it. Update takes the score from
 * LevelAssetManager and builds the closing line from AreaStatic's current area and level, both of
 * which must be set by then. WinSayKey makes the table key and ClosingLine looks it up, falling
 * back to the default line. _nextButtonDisabled links OnNextClick, which sets it, with Open and
 * Close, which clear it.
 */
#include "Scripts/Vimo/Entity/UI/VictoryBoxEntity.h"

#include <charconv>
#include <exception>

#include "Sarvi/SarviLib/SarviUtils.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Prop/Manager/LevelAssetManager.h"
#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Constant/VimoConstant.h"
#include "Scripts/Vimo/Manager/VimoManager.h"

namespace Vimo::Entity::UI {

using Level::Static::AreaStatic;
using namespace engine::ui;

void VictoryBoxEntity::Init() {
  if (VimoConstant::victoryBox) return;
  DefaultComponentEntity::Init();
  VimoConstant::victoryBox = Self<VictoryBoxEntity>();
  SetChildText("score", "0");
  SetChildText("text", "");
  Bind("next", &VictoryBoxEntity::OnNextClick);
  Bind("toTitle", &VictoryBoxEntity::OnToTitleClick);
}

void VictoryBoxEntity::Open() {
  VimoComponentEntity::Open();
  // Reopened before its closing transition ended: the re-arming of that close would be lost.
  if (PlayForward()) _nextButtonDisabled = false;
  Update();
}

void VictoryBoxEntity::Close() {
  PlayBackward([this] {
    _nextButtonDisabled = false;
    VimoComponentEntity::Close();
  });
}

void VictoryBoxEntity::Update() {
  if (auto* level = Prop::Manager::LevelAssetManager::Instance.get()) SetChildText("score", FormatNumber(level->score));
  SetChildText("text", ClosingLine(AreaStatic::currentArea->id, AreaStatic::currentLevel->level));
}

std::optional<std::int32_t> VictoryBoxEntity::WinSayKey(int areaId, int level) {
  const std::string text = std::to_string(areaId) + (level <= 9 ? "0" : "") + std::to_string(level);
  std::int32_t key = 0;
  const char* end = text.data() + text.size();
  // The whole text has to be used up: level -1 of area 1 gives "10-1", where parsing stops at the
  // minus sign. A text such as "9999999910" is too large for 32 bits and is reported through ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, key);
  // Level 0 (the test level) has a key like any other (area 1 -> 100); only a negative level has none.
  if (level < 0 || ec != std::errc() || ptr != end) {
    Util::Debug::LogError("VictoryBox: area " + std::to_string(areaId) + ", level " + std::to_string(level) +
                          " gives the win line key \"" + text +
                          "\", which is not a level key; the default line is shown");
    return std::nullopt;
  }
  return key;
}

std::string VictoryBoxEntity::ClosingLine(int areaId, int level) {
  const auto key = WinSayKey(areaId, level);
  if (!key) return kDefaultLine;
  try {
    // A key without an entry is no error: it falls through to the default line and nothing is
    // logged.
    if (const auto* entry = SarviUtils::Tables().BorrakLevelWinSay().DataMap().TryGet(*key)) return entry->Content;
  } catch (const std::exception& e) {
    Util::Debug::LogError(std::string("VictoryBox: the level-win table could not be read: ") + e.what() +
                          "; the default line is shown");
  }
  return kDefaultLine;
}

void VictoryBoxEntity::OnNextClick() {
  if (_nextButtonDisabled) return;
  // Set before CloseAll, because the callback of this screen's Close clears it; set afterwards, it
  // could undo that and leave the button dead.
  _nextButtonDisabled = true;
  VimoManager::CloseAll();  // also starts this screen's own closing transition
  const int next = AreaStatic::currentLevel->level + 1;
  // With a levelCount of 21, winning level 20 loads 21, and winning 21 makes next 22 and goes to
  // the title.
  if (AreaStatic::currentArea->levelCount < next) VimoManager::ToTitle();
  else AreaStatic::LoadLevel(next);
}

void VictoryBoxEntity::OnToTitleClick() { VimoManager::ToTitle(); }

}  // namespace Vimo::Entity::UI

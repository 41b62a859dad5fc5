/*
 * Builds the UI from a table that pairs component names with factories. Start leads to InitUI,
 * which sets the scale, loads the package and passes each row to InitUIByName. The package has to
 * be loaded before that pass, because the components are created from it. VimoManager::uiDic holds
 * the finished screens and is what later passes check.
 */
#include "Scripts/Vimo/Controller/VimoInitController.h"

#include "Scripts/Util/Debug.h"
#include "Scripts/Vimo/Entity/UI/BorrakSayDialogBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/FailBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/GameMainBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/GameMenuBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/PropSkillBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectAreaBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectBirdListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectLevelBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/SelectPropListBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/StatementBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/TitleBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/VictoryBoxEntity.h"
#include "Scripts/Vimo/Entity/UI/WaveTextBoxEntity.h"
#include "Scripts/Vimo/Manager/VimoManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/UIPackage.h"
#include "engine/ui/UIRoot.h"

ENGINE_REGISTER_CLASS(Vimo::VimoInitController);

namespace Vimo {

namespace {
template <class T>
VimoInitController::ScreenFactory Make() {
  return [](std::shared_ptr<engine::ui::GComponent> c) { return std::make_shared<T>(std::move(c)); };
}
}  // namespace

const std::vector<std::pair<std::string, VimoInitController::ScreenFactory>>& VimoInitController::Screens() {
  using namespace Entity;
  using namespace Entity::UI;
  // Built on the first call and shared by reference afterwards. Each string serves both as the
  // component name in the package and as the key in uiDic, so it must match the package exactly.
  static const std::vector<std::pair<std::string, ScreenFactory>> screens = {
      {"BorrakSayDialogBox", Make<BorrakSayDialogBoxEntity>()},
      {"SelectAreaBox", Make<SelectAreaBoxEntity>()},
      {"SelectLevelBox", Make<SelectLevelBoxEntity>()},
      {"GameMainBox", Make<GameMainBoxEntity>()},
      {"SelectBirdListBox", Make<SelectBirdListBoxEntity>()},
      {"SelectPropListBox", Make<SelectPropListBoxEntity>()},
      {"PropSkillBox", Make<PropSkillBoxEntity>()},
      {"TitleBox", Make<TitleBoxEntity>()},
      {"WaveTextBox", Make<WaveTextBoxEntity>()},
      {"VictoryBox", Make<VictoryBoxEntity>()},
      {"FailBox", Make<FailBoxEntity>()},
      {"GameMenuBox", Make<GameMenuBoxEntity>()},
      {"StatementBox", Make<StatementBoxEntity>()},
  };
  return screens;
}

void VimoInitController::Awake() { Instance = this; }

void VimoInitController::Start() { InitUI(); }

void VimoInitController::InitUI() {
  engine::ui::UIRoot::Instance().SetContentScaleFactor(kDesignWidth, kDesignHeight);
  if (!engine::ui::UIPackage::AddPackage(kPackagePath)) {
    Util::Debug::LogError(std::string("Vimo.VimoInitController: the UI package \"") + kPackagePath +
                          "\" could not be loaded; no screen is made");
    // Nothing has been registered at this point, so a later InitUI call can still make the
    // screens.
    return;
  }
  for (const auto& [name, type] : Screens()) InitUIByName(name, type);
}

void VimoInitController::InitUIByName(const std::string& name, const ScreenFactory& type) {
  // Tested before CreateObject, so a repeated pass builds no component that would then have to be
  // thrown away.
  if (VimoManager::uiDic.ContainsKey(name)) return;  // made already in this run
  auto obj = engine::ui::UIPackage::CreateObject(kPackageName, name);
  auto component = obj ? obj->asCom() : nullptr;
  if (!component) {
    if (obj) {
      Util::Debug::LogError("Vimo.VimoInitController: \"" + name + "\" in the UI package \"" + kPackageName +
                            "\" is not a component; the screen is not made");
      // The object was never added to the UI root, so it is released here.
      obj->Dispose();
    }
    return;
  }
  // Calling an empty std::function would throw.
  if (!type) return;
  auto screen = type(component);
  if (!screen) return;
  // Init comes before AddChild: DefaultComponentEntity::Init hides the component, so such a screen
  // is already hidden when it joins the root.
  screen->Init();
  screen->name = name;
  engine::ui::UIRoot::Instance().AddChild(component);
  // Last, because the move empties `screen`; a name found in uiDic therefore belongs to a screen
  // that is set up and attached.
  VimoManager::uiDic.Add(name, std::move(screen));
}

}  // namespace Vimo

#include "Scripts/Vimo/Entity/UI/BorrakSayDialogBoxEntity.h"

#include <cmath>

#include "Scripts/Borrak/Entity/Handle/BorrakSayFunction.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "Scripts/Util/Debug.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"

namespace Vimo::Entity::UI {

using Borrak::Entity::Handle::BorrakSayFunction;
using Borrak::Manager::BorrakBehaviorManager;
using Borrak::Manager::BorrakManager;
using engine::Vector2;
using engine::Vector3;
using namespace engine::ui;

namespace {

constexpr std::uintptr_t kYesTag = 1;
constexpr std::uintptr_t kNoTag = 2;

// Where the bubble hangs from, relative to the character, for each page of "c1".
Vector3 AnchorOffset(int page, bool& known) {
  known = true;
  if (page == 0) return {0, 0.8f, 0};
  if (page == 1) return {-2.5f, -2.5f, 0};
  known = false;
  return {};
}

BorrakSayFunction* CurrentPlayer() {
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  return behaviors ? behaviors->currentSayFunction.get() : nullptr;
}

// The text child of an answer button.
GObjectPtr AnswerText(const std::shared_ptr<GComponent>& button) { return button ? button->GetChild("text") : nullptr; }

}  // namespace

void BorrakSayDialogBoxEntity::Init() {
  DefaultComponentEntity::Init();
  BorrakManager::borrakSayDialogBox = Self<BorrakSayDialogBoxEntity>();
}

bool BorrakSayDialogBoxEntity::CharacterGone() {
  BorrakManager* manager = BorrakManager::Instance;
  BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
  if (manager && manager->borrakObj && behaviors) return false;
  if (component) component->SetVisible(false);
  return true;
}

void BorrakSayDialogBoxEntity::Open() {
  if (CharacterGone() || !component) return;
  const auto line = BorrakBehaviorManager::Instance->currentSayEntity;
  if (!line) {
    component->SetVisible(false);  // nothing to say
    return;
  }
  component->SetAlpha(0);
  component->SetVisible(true);
  SetChildText("text", line->content);
  SetChildText("text_", line->content);
  const bool question = line->type == Borrak::Enum::SayType::Select;
  SetChildVisible("yes", question);
  SetChildVisible("no", question);
  if (question) {
    if (auto text = AnswerText(ChildAs<GComponent>("yes"))) text->SetText(line->optionATitle);
    if (auto text = AnswerText(ChildAs<GComponent>("no"))) text->SetText(line->optionBTitle);
    BindAnswers();
  }
  component->TweenFade(1, kFadeSeconds);
  Update();
}

void BorrakSayDialogBoxEntity::BindAnswers() {
  // One handler per button, bound to the question just shown. It answers only while that
  // question is still the one being spoken and its player still exists: a press meant for an
  // earlier question never reaches a later one, nor a player that is gone.
  engine::Ref<BorrakSayFunction> shown = CurrentPlayer();
  auto bind = [this, &shown](const char* child, std::uintptr_t tag, void (BorrakSayFunction::*answer)()) {
    auto button = Child(child);
    if (!button) return;
    const HandlerKey key = HandlerKey::Of(this, tag);
    button->onClick.Remove(key);
    if (!shown) return;
    button->onClick.Add(key, [shown, answer] {
      BorrakSayFunction* player = shown;
      if (player && player == CurrentPlayer()) (player->*answer)();
    });
  };
  bind("yes", kYesTag, &BorrakSayFunction::SelectYes);
  bind("no", kNoTag, &BorrakSayFunction::SelectNo);
}

void BorrakSayDialogBoxEntity::Update() {
  if (CharacterGone() || !component) return;
  BorrakManager* manager = BorrakManager::Instance;
  auto c1 = component->GetController("c1");
  bool known = false;
  Vector3 anchor = AnchorOffset(c1 ? c1->selectedIndex() : 0, known);
  if (known) anchor = manager->borrakObj->transform()->position() + anchor;
  if (engine::Camera* camera = engine::Camera::main()) {
    const Vector3 screen = camera->WorldToScreenPoint(anchor);
    const Vector2 topLeft{screen.x, static_cast<float>(camera->pixelHeight()) - screen.y};
    Vector2 p = UIRoot::Instance().ScreenToRoot(topLeft);
    if (GComponent* parent = component->parent()) p = parent->RootToLocal(p);
    component->SetPosition(p);
  }

  const auto line = BorrakBehaviorManager::Instance->currentSayEntity;
  if (!line || line->type != Borrak::Enum::SayType::Select) return;
  auto button = ChildAs<GComponent>(line->defaultOption ? "yes" : "no");
  BorrakSayFunction* player = CurrentPlayer();
  if (!player || player->sayDuration == -1) return;
  if (auto text = AnswerText(button))
    text->SetText(CountdownText(text->text(), SecondsLeft(player->sayDuration, player->sayCurrentTime)));
}

void BorrakSayDialogBoxEntity::Close() {
  Util::Debug::Log(kCloseLog, kLogGroup);
  if (!component) return;
  std::weak_ptr<VimoComponentEntity> self = weak_from_this();
  component->TweenFade(0, kFadeSeconds)->OnComplete([self] {
    auto screen = self.lock();
    if (!screen || !screen->component) return;
    // A line that started meanwhile keeps the bubble up; its own fade-in has been running.
    BorrakSayFunction* player = CurrentPlayer();
    if (!player || player->end) screen->component->SetVisible(false);
  });
}

int BorrakSayDialogBoxEntity::SecondsLeft(float sayDuration, float sayCurrentTime) {
  const float left = sayDuration - sayCurrentTime;
  if (!(std::fabs(left) < 1e9f)) return 0;        // no table limit comes near; keeps the cast defined
  return static_cast<int>(std::nearbyint(left));  // the default rounding: halves to even
}

std::string BorrakSayDialogBoxEntity::CountdownText(std::string_view title, int seconds) {
  const auto cut = title.find('(');
  std::string text(cut == std::string_view::npos ? title : title.substr(0, cut));
  return text + "(" + std::to_string(seconds) + ")";
}

}  // namespace Vimo::Entity::UI

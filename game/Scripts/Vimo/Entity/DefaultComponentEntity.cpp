#include "Scripts/Vimo/Entity/DefaultComponentEntity.h"

namespace Vimo::Entity {

DefaultComponentEntity::DefaultComponentEntity(ComponentPtr c) : VimoComponentEntity(std::move(c)) {}

void DefaultComponentEntity::Init() {
  if (component) component->SetVisible(false);
}

DefaultComponentEntity::GObjectPtr DefaultComponentEntity::Child(std::string_view childName) const {
  return component ? component->GetChild(childName) : nullptr;
}

void DefaultComponentEntity::SetChildText(std::string_view childName, std::string_view text) const {
  if (auto c = Child(childName)) c->SetText(text);
}

void DefaultComponentEntity::SetChildVisible(std::string_view childName, bool visible) const {
  if (auto c = Child(childName)) c->SetVisible(visible);
}

void DefaultComponentEntity::OpenPlain() {
  VimoComponentEntity::Open();
  Update();
}

void DefaultComponentEntity::ClosePlain() { VimoComponentEntity::Close(); }

bool DefaultComponentEntity::PlayForward(std::function<void()> onComplete) {
  const bool cutShort = closing_;
  closing_ = false;
  Play(false, std::move(onComplete));
  return cutShort;
}

void DefaultComponentEntity::PlayBackward(std::function<void()> onComplete) {
  closing_ = true;
  Play(true, [this, step = std::move(onComplete)] {
    closing_ = false;
    if (step) step();
  });
}

void DefaultComponentEntity::Play(bool reverse, std::function<void()> onComplete) {
  // Each play gets a serial number; a completion step that belongs to an older play never runs,
  // whatever the toolkit does with a transition restarted mid-play.
  const std::uint64_t serial = ++playSerial_;
  auto step = [this, serial, done = std::move(onComplete)] {
    if (serial != playSerial_) return;
    if (done) done();
  };
  auto t0 = component ? component->GetTransition(kTransitionName) : nullptr;
  if (!t0) {
    step();  // nothing to animate: the screen still ends up where the play would leave it
    return;
  }
  if (reverse) t0->PlayReverse(std::move(step));
  else t0->Play(std::move(step));
}

}  // namespace Vimo::Entity

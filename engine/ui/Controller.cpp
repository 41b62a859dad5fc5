/*
 * Keeps one selected page among named ones; a change by name is resolved to an index, then stored,
 * applied to the owner and announced.
 */
#include "engine/ui/Controller.h"

#include "engine/core/Log.h"
#include "engine/ui/GComponent.h"

namespace engine::ui {

Controller::Controller(std::string name, std::vector<std::string> pages)
    : name_(std::move(name)), pages_(std::move(pages)) {}

void Controller::SetSelectedIndex(int index) {
  if (index < 0 || index >= pageCount()) {
    Log::Error("UI: controller \"" + name_ + "\"" + (owner_ ? " of " + owner_->origin() : std::string()) +
               " has no page " + std::to_string(index));
    return;
  }
  if (index == selected_) return;
  // The new index is stored before the owner applies it, and listeners run last, so they find the
  // page already applied. Selecting the current page returns above without an event.
  selected_ = index;
  if (owner_) owner_->ApplyController(this);
  onChanged.Call(static_cast<GObject*>(owner_));
}

std::string Controller::selectedPage() const {
  return selected_ >= 0 && selected_ < pageCount() ? pages_[selected_] : std::string();
}

// With duplicate names the first match wins.
int Controller::PageIndex(std::string_view page) const {
  for (int i = 0; i < pageCount(); ++i)
    if (pages_[i] == page) return i;
  return -1;
}

void Controller::SetSelectedPage(std::string_view page) {
  int i = PageIndex(page);
  if (i < 0) {
    Log::Error("UI: controller \"" + name_ + "\" has no page \"" + std::string(page) + "\"");
    return;
  }
  SetSelectedIndex(i);
}

}  // namespace engine::ui

#pragma once
// A named switch with pages on a component. Changing the page moves the gears that the
// component's children have on it (visibility, touchability, position) and fires onChanged.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Events.h"

namespace engine::ui {

class GComponent;

class Controller {
 public:
  Controller(std::string name, std::vector<std::string> pages);

  const std::string& name() const { return name_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<std::string>& pages() const { return pages_; }
  int selectedIndex() const { return selected_; }
  // An index outside the pages logs an error and changes nothing.
  void SetSelectedIndex(int index);
  std::string selectedPage() const;
  void SetSelectedPage(std::string_view page);
  int PageIndex(std::string_view page) const;  // -1 when none

  EventListener onChanged;

  GComponent* owner() const { return owner_; }
  void SetOwner(GComponent* o) { owner_ = o; }

 private:
  std::string name_;
  std::vector<std::string> pages_;
  int selected_ = 0;
  GComponent* owner_ = nullptr;
};

}  // namespace engine::ui

// Plain containers (component, group) and copies of a package's component items ("src").
// Children, controllers and transitions of every container are read by PackageReader and built
// by TreeBuilder.
#include "engine/ui/Controls.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

GObjectPtr MakeComponent(TreeBuilder&, const ObjectDesc&) { return std::make_shared<GComponent>(); }

// A copy overrides the copied item's common fields, and these.
constexpr std::string_view kCopyFields[] = {"src", "title", "icon", "min", "max", "value"};

void ReadCopy(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.title = r.String(j, "title");
  d.icon = r.String(j, "icon");
  if (d.icon && !d.icon->empty()) r.CheckPictureURL(*d.icon);
  d.min = r.Float(j, "min");
  d.max = r.Float(j, "max");
  d.value = r.Float(j, "value");
}

void FinishCopy(TreeBuilder&, GComponent& com, const ObjectDesc& d) {
  if (d.title) com.SetText(*d.title);
  if (d.icon) com.SetIcon(*d.icon);
  if (auto* p = dynamic_cast<GProgressBar*>(&com)) {
    if (d.min) p->SetMin(*d.min);
    if (d.max) p->SetMax(*d.max);
    if (d.value) p->SetValue(*d.value);
  } else if (auto* s = dynamic_cast<GSlider*>(&com)) {
    if (d.min) s->SetMin(*d.min);
    if (d.max) s->SetMax(*d.max);
    if (d.value) s->SetValue(*d.value);
  }
}

}  // namespace

const Kind kComponentKind{.container = true, .fields = {}, .make = MakeComponent};
const Kind kGroupKind{.container = true, .fields = {}, .make = MakeComponent};
const Kind kCopyKind{.fields = kCopyFields, .read = ReadCopy, .finish = FinishCopy};

}  // namespace engine::ui

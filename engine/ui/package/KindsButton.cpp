// Buttons: a container with a title, an icon and a press scale.
#include "engine/ui/Controls.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

// CheckKeys gets this list next to the common and container keys, so a field that ReadButton
// learns to read must be added here too, or files using it are reported.
constexpr std::string_view kButtonFields[] = {"title", "icon", "downScale"};

void ReadButton(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.title = r.String(j, "title");
  d.icon = r.String(j, "icon");
  // An empty icon is allowed and skips the check; a bad address is only reported and stays in the
  // description.
  if (d.icon && !d.icon->empty()) r.CheckPictureURL(*d.icon);
  d.downScale = r.Float(j, "downScale", 0.1f, 2).value_or(0.92f);
}

GObjectPtr MakeButton(TreeBuilder&, const ObjectDesc&) { return std::make_shared<GButton>(); }

// The cast relies on com coming from MakeButton, which the same Kind pairs with this function. A
// title given as "" is still applied, while an absent one leaves the button's text alone.
void FinishButton(TreeBuilder&, GComponent& com, const ObjectDesc& d) {
  auto& b = static_cast<GButton&>(com);
  b.SetDownScale(d.downScale);
  if (d.title) b.SetTitle(*d.title);
  if (d.icon) b.SetIcon(*d.icon);
}

}  // namespace

const Kind kButtonKind{
    .container = true, .fields = kButtonFields, .read = ReadButton, .make = MakeButton, .finish = FinishButton};

}  // namespace engine::ui

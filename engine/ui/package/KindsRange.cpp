// The kinds with a value in a range: progress bar and slider.
#include "engine/ui/Controls.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

// Both lists must cover what the read function of their kind asks for; wholeNumbers belongs to
// sliders alone, so a progress bar that gives it gets an error.
constexpr std::string_view kProgressBarFields[] = {"min", "max", "value"};
constexpr std::string_view kSliderFields[] = {"min", "max", "value", "wholeNumbers"};

// Shared by both kinds. The values stay optional, so a field left out keeps the default of the
// control itself and is not turned into 0.
void ReadRange(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.min = r.Float(j, "min");
  d.max = r.Float(j, "max");
  d.value = r.Float(j, "value");
}

void ReadSlider(PackageReader& r, const Json& j, ObjectDesc& d) {
  ReadRange(r, j, d);
  d.wholeNumbers = r.Bool(j, "wholeNumbers").value_or(false);
}

GObjectPtr MakeProgressBar(TreeBuilder&, const ObjectDesc&) { return std::make_shared<GProgressBar>(); }
GObjectPtr MakeSlider(TreeBuilder&, const ObjectDesc&) { return std::make_shared<GSlider>(); }

// The cast holds because MakeProgressBar, in the same Kind, made the object. The limits are set
// before the value, so SetValue sees the final range.
void FinishProgressBar(TreeBuilder&, GComponent& com, const ObjectDesc& d) {
  auto& p = static_cast<GProgressBar&>(com);
  p.Setup();  // once its children exist: the bar's full width
  if (d.min) p.SetMin(*d.min);
  if (d.max) p.SetMax(*d.max);
  if (d.value) p.SetValue(*d.value);
}

void FinishSlider(TreeBuilder&, GComponent& com, const ObjectDesc& d) {
  auto& s = static_cast<GSlider&>(com);
  s.Setup();
  // Set ahead of the value, so that SetValue already runs in the right mode.
  s.SetWholeNumbers(d.wholeNumbers);
  if (d.min) s.SetMin(*d.min);
  if (d.max) s.SetMax(*d.max);
  if (d.value) s.SetValue(*d.value);
}

}  // namespace

// Setup belongs in finish and not in make: make returns the component while it is still empty, and
// finish runs once the children are in.
const Kind kProgressBarKind{.container = true,
                            .fields = kProgressBarFields,
                            .read = ReadRange,
                            .make = MakeProgressBar,
                            .finish = FinishProgressBar};
const Kind kSliderKind{
    .container = true, .fields = kSliderFields, .read = ReadSlider, .make = MakeSlider, .finish = FinishSlider};

}  // namespace engine::ui

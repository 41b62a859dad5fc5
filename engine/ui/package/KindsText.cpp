// The text kinds: text, and the text field that takes typing.
#include "engine/ui/TextInput.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

constexpr std::string_view kTextFields[] = {"text",    "fontSize",   "color",    "align",
                                            "vAlign",  "bold",       "stroke",   "strokeColor",
                                            "leading", "singleLine", "autoSize", "templateVars"};

// Fills d.format, with text input using it as well. Defaults here, such as size 20 and leading 2,
// equal those of TextFormat and should stay in step with it.
void ReadText(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.text = r.String(j, "text").value_or("");
  d.format.size = r.Float(j, "fontSize", 1, 400).value_or(20);
  d.format.color = r.ColorField(j, "color").value_or(Color::white());
  // Alignment writes to d.align and d.valign, the fields shared with loaders and lists, so the
  // result has to be copied into the format.
  r.Alignment(j, d, AlignType::Left, VertAlignType::Top);
  d.format.align = d.align;
  d.format.valign = d.valign;
  d.format.bold = r.Bool(j, "bold").value_or(false);
  d.format.stroke = r.Float(j, "stroke", 0, 50).value_or(0);
  d.format.strokeColor = r.ColorField(j, "strokeColor").value_or(Color::black());
  d.format.leading = r.Float(j, "leading", -100, 400).value_or(2);
  d.format.singleLine = r.Bool(j, "singleLine").value_or(false);
  // The two names map to 0 and 1 and become a flag: "shrink" gives true, while "none", an absent
  // field or a rejected one gives false.
  auto autoSize = r.Enum<int>(j, "autoSize", {{"none", 0}, {"shrink", 1}});
  d.format.shrink = autoSize.value_or(0) == 1;
  d.templateVars = r.Bool(j, "templateVars").value_or(false);
}

GObjectPtr MakeText(TreeBuilder&, const ObjectDesc& d) {
  auto t = std::make_shared<GTextField>();
  t->SetFormat(d.format);
  // Must come before SetText, which takes its argument as a template only when template mode is
  // on.
  t->SetTemplateVars(d.templateVars);
  t->SetText(d.text);
  return t;
}

// A text field's text is what is typed: it has no template mode, and a length it stops at.
constexpr std::string_view kTextInputFields[] = {"text",    "fontSize",   "color",    "align",
                                                 "vAlign",  "bold",       "stroke",   "strokeColor",
                                                 "leading", "singleLine", "autoSize", "maxLength"};

// ReadText also looks for templateVars, but that key is not in kTextInputFields, so it is reported
// as unknown, and MakeTextInput does not use it.
void ReadTextInput(PackageReader& r, const Json& j, ObjectDesc& d) {
  ReadText(r, j, d);
  if (auto n = r.Float(j, "maxLength", 1, GTextInput::kMaxMaxLength)) {
    // Detects fractions by a round trip through int: 12.5 becomes 12, which differs, so it is an
    // error; 12 passes. After an error maxLength stays empty and the field keeps its own default
    // limit.
    if (*n != static_cast<float>(static_cast<int>(*n))) r.Error("\"maxLength\" must be a whole number of characters");
    else d.maxLength = static_cast<int>(*n);
  }
}

GObjectPtr MakeTextInput(TreeBuilder&, const ObjectDesc& d) {
  auto t = std::make_shared<GTextInput>();
  t->SetFormat(d.format);
  t->SetText(d.text);
  if (d.maxLength) t->maxLength = *d.maxLength;
  return t;
}

}  // namespace

const Kind kTextKind{.fields = kTextFields, .read = ReadText, .make = MakeText};
const Kind kTextInputKind{.fields = kTextInputFields, .read = ReadTextInput, .make = MakeTextInput};

}  // namespace engine::ui

#include "engine/ui/package/Kinds.h"

#include <utility>

namespace engine::ui {
namespace {

// Every "type" a package file may give, and the kind that reads and builds it.
constexpr std::pair<std::string_view, const Kind*> kTypes[] = {
    {"image", &kImageKind},   {"graph", &kGraphKind},
    {"text", &kTextKind},     {"textInput", &kTextInputKind},
    {"loader", &kLoaderKind}, {"component", &kComponentKind},
    {"group", &kGroupKind},   {"button", &kButtonKind},
    {"list", &kListKind},     {"progressBar", &kProgressBarKind},
    {"slider", &kSliderKind},
};

}  // namespace

const Kind* FindKind(std::string_view typeName) {
  for (const auto& [name, kind] : kTypes)
    if (name == typeName) return kind;
  return nullptr;
}

std::string_view KindName(const Kind* kind) {
  for (const auto& [name, k] : kTypes)
    if (k == kind) return name;
  return kind == &kCopyKind ? "copy" : "?";
}

}  // namespace engine::ui

#pragma once
// The kinds of object a UI package names in "type", each with the code that reads it from the
// file and the code that builds it (internal to the package loader). The table of names is in
// Kinds.cpp; each family of kinds lives in its own file beside it.
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ui/GObject.h"

namespace engine::ui {

using Json = nlohmann::ordered_json;

class GComponent;
class PackageReader;
class TreeBuilder;
struct ObjectDesc;

struct Kind {
  // Containers have children, controllers, transitions and the container fields.
  bool container = false;
  // The fields of its own, besides the common ones (and, for containers, the container ones).
  std::span<const std::string_view> fields;
  // Reads its own fields into the description; errors go to the reader.
  void (*read)(PackageReader& reader, const Json& object, ObjectDesc& desc) = nullptr;
  // Checks, once every item of the package is known, what it refers to (may be null).
  void (*check)(PackageReader& reader, const ObjectDesc& desc) = nullptr;
  // Leaves: the object, set up from its fields. Containers: the empty component of the kind.
  GObjectPtr (*make)(TreeBuilder& builder, const ObjectDesc& desc) = nullptr;
  // Containers: their own set-up, once the children, controllers and transitions are in (may be null).
  void (*finish)(TreeBuilder& builder, GComponent& com, const ObjectDesc& desc) = nullptr;
};

// The kind of a "type" name; null when there is none.
const Kind* FindKind(std::string_view typeName);
// The name a kind has in package files ("image"); "copy" for a copy.
std::string_view KindName(const Kind* kind);

// The kinds, by family (Kinds*.cpp).
extern const Kind kImageKind, kGraphKind, kLoaderKind;  // KindsPicture.cpp
extern const Kind kTextKind, kTextInputKind;            // KindsText.cpp
extern const Kind kComponentKind, kGroupKind;           // KindsComponent.cpp
extern const Kind kButtonKind;                          // KindsButton.cpp
extern const Kind kListKind;                            // KindsList.cpp
extern const Kind kProgressBarKind, kSliderKind;        // KindsRange.cpp
// An object written with "src": a copy of another component item, with overrides.
extern const Kind kCopyKind;  // KindsComponent.cpp

}  // namespace engine::ui

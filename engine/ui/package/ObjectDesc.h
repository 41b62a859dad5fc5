#pragma once
// What the package reader makes of one object of a package file, before anything is built
// (internal to the package loader). One description per component item and per child; each kind
// fills the fields it reads and leaves the others at their defaults.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Controls.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/GObject.h"
#include "engine/ui/Transition.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

struct Kind;

struct GearDesc {
  Gear::Type type = Gear::Type::Display;
  std::string controller;
  std::vector<int> pages;
  std::vector<std::pair<int, bool>> touchable;
  std::vector<std::pair<int, Vector2>> positions;
};

struct ControllerDesc {
  std::string name;
  std::vector<std::string> pages;
  int selected = 0;
};

struct TransitionDesc {
  std::string name;
  std::vector<Transition::Track> tracks;
};

struct ObjectDesc {
  const Kind* kind = nullptr;
  std::string src;  // a copy: the component item it copies
  std::string name;
  // Common fields: only those the file gives are applied.
  std::optional<float> x, y, width, height, alpha;
  std::optional<Vector2> pivot, scale;
  std::optional<bool> pivotAsAnchor, visible, touchable, grayed, opaque;
  std::optional<HAnchor> hAnchor;
  std::optional<VAnchor> vAnchor;
  std::vector<GearDesc> gears;
  // image
  std::string picture;
  Color color = Color::white();
  FlipType flip = FlipType::None;
  // graph
  GGraph::Shape shape = GGraph::Shape::Rect;
  Color fill = Color::white(), lineColor = Color::black();
  float lineSize = 0, radius = 0;
  // text
  std::string text;
  TextFormat format;
  bool templateVars = false;
  std::optional<int> maxLength;  // text input
  // loader (align and valign: lists too)
  std::string url;
  GLoader::Fill fillMode = GLoader::Fill::Scale;
  AlignType align = AlignType::Left;
  VertAlignType valign = VertAlignType::Top;
  // components
  std::vector<ObjectDesc> children;
  std::vector<ControllerDesc> controllers;
  std::vector<TransitionDesc> transitions;
  std::optional<Overflow> overflow;  // none: the kind's own default
  bool fullScreen = false;
  // button, and the overrides of a copy
  std::optional<std::string> title, icon;
  float downScale = 0.92f;
  // list
  std::string defaultItem;
  ListLayout layout = ListLayout::Column;
  int columns = 0, items = 0;
  float lineGap = 0, columnGap = 0;
  // progress bar, slider, and the overrides of a copy
  std::optional<float> min, max, value;
  bool wholeNumbers = false;
};

}  // namespace engine::ui

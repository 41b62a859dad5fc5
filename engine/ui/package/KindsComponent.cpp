// Plain containers (component, group), the controllers and transitions every container may
// have, and copies of a package's component items ("src").
#include "engine/ui/Controls.h"
#include "engine/ui/GComponent.h"
#include "engine/ui/package/Kinds.h"
#include "engine/ui/package/PackageReader.h"
#include "engine/ui/package/TreeBuilder.h"

namespace engine::ui {
namespace {

// Allowed keys for each nesting level; CheckKeys reports others but reading goes on, so a misspelt
// key costs a message and leaves its field unset.
constexpr std::string_view kControllerKeys[] = {"name", "pages", "selected"};
constexpr std::string_view kTransitionKeys[] = {"name", "tracks"};
constexpr std::string_view kTrackKeys[] = {"target", "property", "keys"};
constexpr std::string_view kKeyKeys[] = {"time", "value", "ease"};

GObjectPtr MakeComponent(TreeBuilder&, const ObjectDesc&) { return std::make_shared<GComponent>(); }

// A copy overrides the copied item's common fields, and these.
constexpr std::string_view kCopyFields[] = {"src", "title", "icon", "min", "max", "value"};

// Each override stays empty when the file omits it, so FinishCopy can tell "not overridden" from
// "overridden with an empty text".
void ReadCopy(PackageReader& r, const Json& j, ObjectDesc& d) {
  d.title = r.String(j, "title");
  d.icon = r.String(j, "icon");
  if (d.icon && !d.icon->empty()) r.CheckPictureURL(*d.icon);
  d.min = r.Float(j, "min");
  d.max = r.Float(j, "max");
  d.value = r.Float(j, "value");
}

// Applies the overrides to the copied component. Its class depends on the item copied, so the
// range fields go through dynamic_cast; on a component that is neither a progress bar nor a
// slider, min, max and value have no effect.
void FinishCopy(TreeBuilder&, GComponent& com, const ObjectDesc& d) {
  if (d.title) com.SetText(*d.title);
  if (d.icon) com.SetIcon(*d.icon);
  if (auto* p = dynamic_cast<GProgressBar*>(&com)) {
    // The limits go in before the value, so SetValue runs against the copy's own range and not
    // that of the copied item.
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

// Fills d.controllers, which must be complete before the children are read: their gears look up
// controllers and pages in it. A controller without a name is dropped, other mistakes are reported
// and the rest is kept.
void PackageReader::Controllers(const Json& j, ObjectDesc& d) {
  if (!j.is_array()) {
    Error("\"controllers\" must be a list");
    return;
  }
  for (const auto& c : j) {
    if (!c.is_object()) {
      Error("a controller must be an object");
      continue;
    }
    CheckKeys(c, {kControllerKeys});
    ControllerDesc cd;
    cd.name = String(c, "name").value_or("");
    if (cd.name.empty()) {
      Error("a controller needs a \"name\"");
      continue;
    }
    auto pages = c.find("pages");
    if (pages != c.end() && pages->is_array()) {
      // Pages are numbered by their position among the valid names. In ["a", 5, "b"] the 5 is
      // reported and skipped, so "b" becomes page 1.
      for (const auto& p : *pages) {
        if (p.is_string()) cd.pages.push_back(p.get<std::string>());
        else Error("controller \"" + cd.name + "\": page names must be strings");
      }
    } else if (pages != c.end() && pages->is_number_integer() && pages->get<long long>() > 0 &&
               pages->get<long long>() <= 100) {
      // A count makes pages named after their own index: 3 gives "0", "1", "2", so index and name
      // lead to the same page.
      for (long long i = 0; i < pages->get<long long>(); ++i) cd.pages.push_back(std::to_string(i));
    } else {
      Error("controller \"" + cd.name + "\" needs \"pages\": a list of names or a count");
    }
    // Keeps the rule that a controller has at least one page, so that the default selected = 0 is
    // a valid index even after an error or an empty list.
    if (cd.pages.empty()) cd.pages.push_back("0");
    // Resolved only now because Page searches cd.pages. A page that is not found is reported there
    // and leaves 0 selected.
    if (auto s = c.find("selected"); s != c.end())
      if (auto p = Page(*s, cd)) cd.selected = *p;
    d.controllers.push_back(std::move(cd));
  }
}

// Needs d.children filled in, since track targets are checked against it; ContainerFields calls
// this last for that reason. A bad track or key is dropped by itself and the transition is kept
// with what remains.
void PackageReader::Transitions(const Json& j, ObjectDesc& d) {
  if (!j.is_array()) {
    Error("\"transitions\" must be a list");
    return;
  }
  for (const auto& t : j) {
    if (!t.is_object()) {
      Error("a transition must be an object");
      continue;
    }
    CheckKeys(t, {kTransitionKeys});
    TransitionDesc td;
    td.name = String(t, "name").value_or("");
    if (td.name.empty()) {
      Error("a transition needs a \"name\"");
      continue;
    }
    auto tracks = t.find("tracks");
    if (tracks == t.end() || !tracks->is_array()) {
      Error("transition \"" + td.name + "\" needs \"tracks\"");
      continue;
    }
    for (const auto& tr : *tracks) {
      if (!tr.is_object()) {
        Error("transition \"" + td.name + "\": a track must be an object");
        continue;
      }
      CheckKeys(tr, {kTrackKeys});
      Transition::Track track;
      track.target = String(tr, "target").value_or("");
      // Only direct children count, not grandchildren. A child that was rejected while reading is
      // missing from the list too, so its tracks are reported and dropped as well. An empty target
      // skips the search.
      if (!track.target.empty()) {
        bool found = false;
        for (auto& c : d.children)
          if (c.name == track.target) found = true;
        if (!found) {
          Error("transition \"" + td.name + "\": no child \"" + track.target + "\" to animate");
          continue;
        }
      }
      auto prop = Enum<Transition::Property>(tr, "property",
                                             {{"alpha", Transition::Property::Alpha},
                                              {"scale", Transition::Property::Scale},
                                              {"scaleX", Transition::Property::ScaleX},
                                              {"scaleY", Transition::Property::ScaleY},
                                              {"x", Transition::Property::X},
                                              {"y", Transition::Property::Y}});
      if (!prop) {
        // Only an absent property gets a message here; either way the track is dropped.
        if (!tr.contains("property")) Error("transition \"" + td.name + "\": a track needs a \"property\"");
        continue;
      }
      track.property = *prop;
      auto keys = tr.find("keys");
      if (keys == tr.end() || !keys->is_array() || keys->empty()) {
        Error("transition \"" + td.name + "\": a track needs \"keys\"");
        continue;
      }
      for (const auto& k : *keys) {
        if (!k.is_object()) {
          Error("transition \"" + td.name + "\": a key must be {\"time\", \"value\", \"ease\"}");
          continue;
        }
        CheckKeys(k, {kKeyKeys});
        // Both are read before either is tested, so one pass reports the mistakes of both. Times
        // run from 0 to 3600, and keys stay in the order of the file, without sorting.
        auto time = Float(k, "time", 0, 3600);
        auto value = Float(k, "value");
        if (!time || !value) {
          Error("transition \"" + td.name + "\": a key needs a \"time\" (0 or more) and a \"value\"");
          continue;
        }
        Transition::Key key{*time, *value, Ease::Linear};
        // An unknown ease costs only the ease: the key is kept and stays linear.
        if (auto e = String(k, "ease")) {
          if (auto pe = ParseEase(*e)) key.ease = *pe;
          else Error("transition \"" + td.name + "\": unknown ease \"" + *e + "\"");
        }
        track.keys.push_back(key);
      }
      // A track whose keys were all rejected is left out, so the tracks stored have at least one
      // key.
      if (!track.keys.empty()) td.tracks.push_back(std::move(track));
    }
    d.transitions.push_back(std::move(td));
  }
}

// No read and no finish: the common and container fields are all there is. Group builds the same
// class as component and differs only in the name used in files.
const Kind kComponentKind{.container = true, .fields = {}, .make = MakeComponent};
const Kind kGroupKind{.container = true, .fields = {}, .make = MakeComponent};
// make stays null, because the object comes from the item named by src; code that builds must
// treat copies apart before calling make. container is false, so children or controllers written
// on a copy are reported as unknown fields.
const Kind kCopyKind{.fields = kCopyFields, .read = ReadCopy, .finish = FinishCopy};

}  // namespace engine::ui

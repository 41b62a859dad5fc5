/*
 * Holds one process-wide table of layer names, collision masks and tags, which the queries read
 * and SetIgnore edits in place. Loading fills a separate table from the settings text and swaps it
 * in only after every check has passed, so a rejected text never leaves a half-applied mix.
 */
#include "engine/core/Layers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

namespace engine {
namespace {
// Bit b of masks[a] says whether layers a and b collide. The matrix is symmetric, so whatever
// changes bit b of masks[a] must also change bit a of masks[b].
struct State {
  std::string names[32];
  uint32_t masks[32];
  std::vector<std::string> tags;
  State() { Defaults(); }
  void Defaults() {
    // Reset runs this on a table already in use, so old names must be cleared before the built-in
    // ones are set.
    for (auto& n : names) n.clear();
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    for (auto& m : masks) m = 0xFFFFFFFFu;
    tags = {"Untagged", "Respawn", "Finish", "EditorOnly", "MainCamera", "Player", "GameController"};
  }
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Layers::NameToLayer(const std::string& name) {
  // Unused slots hold empty names; without this check "" would return 3 under the defaults. For
  // duplicate names the lowest index wins.
  if (name.empty()) return -1;
  for (int i = 0; i < 32; ++i)
    if (S().names[i] == name) return i;
  return -1;
}

// Unknown names are skipped. With the defaults, {"Default", "UI"} gives 1 << 0 | 1 << 5 = 33.
uint32_t Layers::GetMask(const std::vector<std::string>& names) {
  uint32_t m = 0;
  for (auto& n : names) {
    int l = NameToLayer(n);
    if (l >= 0) m |= 1u << l;
  }
  return m;
}
uint32_t Layers::GetMask(std::initializer_list<std::string> names) { return GetMask(std::vector<std::string>(names)); }

bool Layers::Collides(int a, int b) {
  // The range check comes before the shift, because shifting a 32-bit value by 32 or more, or by a
  // negative count, is undefined.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return (S().masks[a] >> b) & 1u;
}

void Layers::SetIgnore(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) return;
  if (ignore) {
    // For layers 8 and 9 this clears bit 9 of masks[8] and bit 8 of masks[9].
    S().masks[a] &= ~(1u << b);
    S().masks[b] &= ~(1u << a);
  } else {
    S().masks[a] |= 1u << b;
    S().masks[b] |= 1u << a;
  }
}

uint32_t Layers::CollisionMask(int layer) { return layer >= 0 && layer < 32 ? S().masks[layer] : 0; }

bool Layers::IsTag(const std::string& tag) {
  for (auto& t : S().tags)
    if (t == tag) return true;
  return false;
}

void Layers::Reset() { S().Defaults(); }

bool Layers::Load(const std::string& fullPath) {
  std::string text, error;
  if (!ReadRegularFile(fullPath, kMaxResourceFileBytes, text, error)) {
    Log::Error(fullPath + ": project settings couldn't be read (" + error + "); using the defaults");
    return false;
  }
  return LoadFromText(text, fullPath);
}

bool Layers::LoadFromText(const std::string& text, const std::string& file) {
  using nlohmann::json;
  // Starts from the defaults, so an absent key keeps its built-in values.
  State next;
  try {
    json doc = json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("the settings must be a JSON object");
    if (doc.contains("layers")) {
      const json& layers = doc["layers"];
      if (!layers.is_array() || layers.size() > 32)
        throw std::runtime_error("'layers' must be a list of at most 32 names");
      for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i].is_string()) throw std::runtime_error("'layers[" + std::to_string(i) + "]' must be a string");
        // Names are replaced by position: a list of three leaves "Water" at 4 and "UI" at 5, while
        // an empty string clears its slot.
        next.names[i] = layers[i].get<std::string>();
      }
    }
    if (doc.contains("tags")) {
      const json& tags = doc["tags"];
      if (!tags.is_array()) throw std::runtime_error("'tags' must be a list of names");
      for (auto& t : tags) {
        if (!t.is_string() || t.get<std::string>().empty())
          throw std::runtime_error("'tags' must hold non-empty names");
        // Tags are added to the standard ones rather than replacing them.
        next.tags.push_back(t.get<std::string>());
      }
    }
    if (doc.contains("ignoreCollisions")) {
      const json& pairs = doc["ignoreCollisions"];
      if (!pairs.is_array()) throw std::runtime_error("'ignoreCollisions' must be a list of pairs");
      // Looks names up in `next`, not the live table, so "layers" must be read before this block.
      // An integer outside 0-31 or an unknown name reaches the throw and rejects the whole text.
      auto layerOf = [&](const json& j) -> int {
        if (j.is_number_integer()) {
          int l = j.get<int>();
          if (l >= 0 && l < 32) return l;
        } else if (j.is_string()) {
          for (int i = 0; i < 32; ++i)
            if (next.names[i] == j.get<std::string>()) return i;
        }
        throw std::runtime_error("'ignoreCollisions': " + j.dump() + " is not a layer");
      };
      for (auto& p : pairs) {
        if (!p.is_array() || p.size() != 2) throw std::runtime_error("'ignoreCollisions' must be a list of pairs");
        int a = layerOf(p[0]), b = layerOf(p[1]);
        next.masks[a] &= ~(1u << b);
        next.masks[b] &= ~(1u << a);
      }
    }
    // A misspelt key fails the load instead of being silently ignored.
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "layers" && it.key() != "tags" && it.key() != "ignoreCollisions")
        throw std::runtime_error("unknown setting '" + it.key() + "'");
  } catch (const std::exception& e) {
    Log::Error(file + ": " + e.what() + "; using the defaults");
    return false;
  }
  S() = next;
  return true;
}

}  // namespace engine

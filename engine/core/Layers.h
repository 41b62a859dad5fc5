#pragma once
// The 32 named layers, the collision matrix between them, and the tags: read from
// "ProjectSettings.json" in the resource root:
//   {"tags": ["Bird", ...], "layers": ["Default", "", ..., "Bird", ...] (up to 32 names),
//    "ignoreCollisions": [["Bird", "Idle"], [9, 0], ...]}
// Every pair of layers collides unless listed.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Layers {
 public:
  static int NameToLayer(const std::string& name);  // -1 for an unknown name
  static uint32_t GetMask(std::initializer_list<std::string> names);
  static uint32_t GetMask(const std::vector<std::string>& names);
  static bool Collides(int a, int b);
  static void SetIgnore(int a, int b, bool ignore);
  static uint32_t CollisionMask(int layer);  // the layers that `layer` collides with

  static bool IsTag(const std::string& tag);

  // Reads the settings file; false (the error logged, naming the file) when it is malformed.
  static bool Load(const std::string& fullPath);
  static bool LoadFromText(const std::string& text, const std::string& file);
  static void Reset();  // built-in defaults: "Default" etc., every pair colliding, standard tags
};

}  // namespace engine

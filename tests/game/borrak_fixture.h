#pragma once
// A small character scene for the character's tests: the manager's object (voice, box
// collider), the character (a body without gravity, a polygon collider, its body component with
// 120 health, the child "borrak" with
// an animator with the states "Idle", "Move" and "Talk", and three skins), a function template and the behaviour
// manager, with tables of the test's own, in developer mode. Draws can be scripted: each queued value is what the next
// draw is made from.
#include <cstdint>
#include <deque>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "game_fixture.h"

namespace Borrak::Entity::Body {
class BorrakBaseBody;
}

namespace borraktest {

using json = nlohmann::json;

// Table rows with every field, overridden by `fields`.
json LineRow(int id, int groupId, json fields = json::object());
json SelectRow(int id, int groupId, json fields = json::object());
json HandleRow(int id, json fields = json::object());
json BuffRow(int id, float duration, json fields = json::object());

// The raw value that makes Random::Range(0, n) give k, and Random::Range(a, b) give a + t (b - a).
uint32_t IntDraw(int k, int n);
uint32_t FloatDraw(double t);

// The tables' file names for short table names, with the rows as their texts.
std::map<std::string, std::string> BorrakTableTexts(const std::map<std::string, json>& tables);

// The character's scene that BorrakTest builds, for fixtures of other kinds.
struct CharacterScene {
  Borrak::Manager::BorrakManager* manager = nullptr;
  Borrak::Manager::BorrakBehaviorManager* behaviors = nullptr;
  engine::GameObject* borrak = nullptr;
  Borrak::Entity::Body::BorrakBaseBody* body = nullptr;  // 120 health
};
CharacterScene MakeCharacterScene();

class BorrakTest : public testsupport::GameTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Tables by short name ("normal", "effect", "select", "option", "fixed", "handle", "buff").
  void UseBorrakTables(const std::map<std::string, json>& tables);
  // Builds the scene and creates both managers (the manager reads the tables now).
  void BuildCharacter();

  // Every draw from now on takes the next queued value; an empty queue gives `fallback`.
  void ScriptDraws();
  void Draw(uint32_t raw) { draws_.push_back(raw); }
  void DrawInt(int k, int n) { Draw(IntDraw(k, n)); }
  size_t drawsLeft() const { return draws_.size(); }
  int drawsTaken = 0;
  uint32_t fallback = 0;

  // A voice of `seconds` for a line: "Audio/Borrak/<type>/<name>.wav" in the test's assets.
  void WriteVoice(const std::string& type, const std::string& name, double seconds);

  Borrak::Manager::BorrakManager* manager = nullptr;
  Borrak::Manager::BorrakBehaviorManager* behaviors = nullptr;
  engine::GameObject* borrak = nullptr;
  Borrak::Entity::Body::BorrakBaseBody* body = nullptr;  // 120 health

 private:
  std::deque<uint32_t> draws_;
};

}  // namespace borraktest

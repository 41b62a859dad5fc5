/*
 * Supplies the table rows, random draws and scene that the character tests run on. The row helpers
 * build a complete row and lay the caller's fields over it; BorrakTableTexts turns such rows into
 * JSON texts keyed by table file name, and UseBorrakTables passes them on. MakeCharacterScene
 * assembles the character and its managers, and BuildCharacter copies the resulting pointers into
 * the fixture. A test that needs its own tables sets them before BuildCharacter. A random source
 * installed by ScriptDraws stays in place until TearDown removes it.
 */
#include "borrak_fixture.h"

#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "wav.h"

namespace borraktest {

namespace {
// Works on its own copy of the row. A field with an existing key replaces that value whole, a new
// key is added, and empty fields change nothing. The fields must be a JSON object, since key()
// throws for an array.
json Merge(json row, const json& fields) {
  for (auto it = fields.begin(); it != fields.end(); ++it) row[it.key()] = it.value();
  return row;
}
}  // namespace

json LineRow(int id, int groupId, json fields) {
  json row = {{"id", id},
              {"group_id", groupId},
              {"content", "line " + std::to_string(id)},
              {"sound_name", ""},
              {"repeatable", true},
              {"skin_name", ""},
              {"next_behavior_type", 0},
              {"next_id", 0},
              {"next_say_type", 0},
              {"next_trigger", 1},
              {"grade_type", 0}};
  return Merge(row, fields);
}

// Starts from a plain line row and adds the question columns. The caller's fields are merged last
// so that they win over both sets of defaults.
json SelectRow(int id, int groupId, json fields) {
  json row = LineRow(id, groupId);
  json extra = {{"limit_time", 0},
                {"option_a_title", ""},
                {"option_b_title", ""},
                {"option_a_next_behavior_type", 0},
                {"option_a_next_id", 0},
                {"option_a_next_say_type", 0},
                {"option_a_next_trigger", 1},
                {"option_b_next_behavior_type", 0},
                {"option_b_next_id", 0},
                {"option_b_next_say_type", 0},
                {"option_b_next_trigger", 1},
                {"default_option", false}};
  return Merge(Merge(row, extra), fields);
}

json HandleRow(int id, json fields) {
  json row = {{"id", id},           {"title", "action"}, {"describe", ""},
              {"repeatable", true}, {"skin_name", ""},   {"grade_type", 0}};
  return Merge(row, fields);
}

json BuffRow(int id, float duration, json fields) {
  json row = {{"id", id},      {"title", "effect"}, {"describe", ""}, {"duration", duration},
              {"value", 1.0f}, {"grade_type", 0}};
  return Merge(row, fields);
}

// Splits the 32-bit range into n equal buckets and returns the middle of bucket k, well away from
// edges where rounding could tip the result into a neighbour. For k = 1, n = 4 the bucket is
// 1073741824 and the draw 1610612736. It needs n > 0 and 0 <= k < n; k = 4 here would wrap round
// to the draw for 0.
uint32_t IntDraw(int k, int n) {
  uint64_t bucket = (uint64_t{1} << 32) / static_cast<uint64_t>(n);
  return static_cast<uint32_t>(bucket * static_cast<uint64_t>(k) + bucket / 2);
}

// Maps t from 0 to 1 onto the full 32-bit range, rounding to nearest: 0.5 gives 2147483648 and 1
// gives 4294967295. A t outside that range doesn't fit the cast.
uint32_t FloatDraw(double t) { return static_cast<uint32_t>(t * 4294967295.0 + 0.5); }

void BorrakTest::SetUp() {
  GameTest::SetUp();
  // Edits a copy of the current options, so that only dev changes and the rest stay as the base
  // SetUp left them.
  engine::AppOptions o = engine::Application::options();
  o.dev = true;  // the character's developer log lines are part of what is checked
  engine::Application::SetOptions(o);
  UseBorrakTables({});
}

void BorrakTest::TearDown() {
  // The source from ScriptDraws captures this fixture, so it must go before the fixture does, or a
  // later draw would reach a dead object.
  engine::Random::SetSource(nullptr);
  GameTest::TearDown();
}

std::map<std::string, std::string> BorrakTableTexts(const std::map<std::string, json>& tables) {
  const std::map<std::string, std::string> files = {
      {"normal", "common_borraksaynormal"}, {"effect", "common_borraksayeffect"}, {"select", "common_borraksayselect"},
      {"option", "common_borraksayoption"}, {"fixed", "common_borraksayfixed"},   {"handle", "common_borrakhandle"},
      {"buff", "common_borrakbuff"}};
  std::map<std::string, std::string> texts;
  // at() throws on a short name missing from the list, so a misspelt table fails the test instead
  // of being ignored.
  for (const auto& [shortName, rows] : tables) texts[files.at(shortName)] = rows.dump();
  return texts;
}

void BorrakTest::UseBorrakTables(const std::map<std::string, json>& tables) { UseTables(BorrakTableTexts(tables)); }

CharacterScene MakeCharacterScene() {
  CharacterScene scene;
  using namespace engine;
  GameObject* borrak = GameObject::Create("Borrak");
  scene.borrak = borrak;
  auto* rb = borrak->AddComponent<Rigidbody2D>();
  // The character floats until something changes this; the dying test checks that the scale
  // becomes 1.
  rb->setGravityScale(0);
  borrak->AddComponent<PolygonCollider2D>();
  auto* body = borrak->AddComponent<Borrak::Entity::Body::BorrakBaseBody>();
  // The body tests count on this value: a hit at speed 11.9 costs 119 and leaves 1, one at 15
  // starts the dying.
  body->maxHealth = 120;
  scene.body = body;
  GameObject* root = GameObject::Create("borrak");
  root->transform()->SetParent(borrak->transform(), false);
  auto* animator = root->AddComponent<Animator>();
  for (const char* state : {"Idle", "Move", "Talk"}) {
    AnimatorState st;
    st.name = state;
    st.frames.push_back(Sprite::Solid(4, 4, Color(1, 1, 1, 1)));
    animator->states.push_back(st);
  }
  // Tests look these skins up by name in borrakSkinDic, and dying shows BigEye, so the names must
  // stay as they are.
  for (const char* name : {"Normal", "Joke", "BigEye"}) {
    GameObject* skin = GameObject::Create(name);
    skin->transform()->SetParent(root->transform(), false);
    skin->AddComponent<SpriteRenderer>();
  }
  GameObject* functionTemplate = GameObject::Create("BorrakFunction");

  GameObject* managers = GameObject::Create("BorrakManager");
  managers->SetActive(false);  // the fields are set before the managers are created
  managers->AddComponent<AudioSource>();
  managers->AddComponent<BoxCollider2D>()->setIsTrigger(true);
  auto* behaviors = managers->AddComponent<Borrak::Manager::BorrakBehaviorManager>();
  behaviors->enabled = true;
  auto* manager = managers->AddComponent<Borrak::Manager::BorrakManager>();
  manager->borrakObj = borrak;
  manager->borrakFunctionObj = functionTemplate;
  managers->SetActive(true);
  scene.manager = manager;
  scene.behaviors = behaviors;
  return scene;
}

// A second call builds another scene and repoints the members without destroying the first; tests
// that loop over cases reset the run before it.
void BorrakTest::BuildCharacter() {
  CharacterScene scene = MakeCharacterScene();
  manager = scene.manager;
  behaviors = scene.behaviors;
  borrak = scene.borrak;
  body = scene.body;
}

// Draws come from the front of draws_, then fallback repeats once it is empty. drawsTaken counts
// both kinds. The queue is read at each draw, so values added after this call are still used.
void BorrakTest::ScriptDraws() {
  engine::Random::SetSource([this] {
    ++drawsTaken;
    if (draws_.empty()) return fallback;
    uint32_t v = draws_.front();
    draws_.pop_front();
    return v;
  });
}

// Makes the temporary asset folder only if the test has none yet. Type "Normal" and name "hello"
// write Audio/Borrak/Normal/hello.wav, the path SaySoundPath builds plus the extension.
void BorrakTest::WriteVoice(const std::string& type, const std::string& name, double seconds) {
  if (tempAssets.empty()) UseTempAssets();
  WriteAsset("Audio/Borrak/" + type + "/" + name + ".wav", testsupport::PcmWav(seconds));
}

}  // namespace borraktest

// Level 1:4, which offers one bird of each kind, played through the real frame loop and real
// Box2D from its recorded script: every bird is launched, every skill is fired by a tap in
// flight and shows its effect, and the level ends on the victory screen.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "Scripts/Bird/Entity/Bird/BlueBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/GreenBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/OrangeBirdEntity.h"
#include "Scripts/Bird/Entity/Bird/YellowBirdEntity.h"
#include "Scripts/Game/CommandLineStart.h"
#include "Scripts/Level/Static/AreaStatic.h"
#include "Scripts/Level/Static/EffectSound.h"
#include "Scripts/Skill/Entity/SkillEntity.h"
#include "Talvoreth_BuffSystem/BuffSystem/BuffHandler.h"
#include "engine/app/Application.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game_fixture.h"
#include "screen_driver.h"

namespace {

using testsupport::screens::Shown;
using testsupport::screens::Step;

// Gathers two independent sets of evidence while a recorded input script plays the level: skill
// sounds reported through a global observer, and traces that a scan of the world finds after each
// frame. Both sets use the kind names taken from the skill templates, so each can be compared with
// the same seven names at the end. The observer must be in place before the scene loads and be
// cleared once the test body is over.
class EveryBirdSkill : public testsupport::screens::RecordedSeedScreensTest {
 protected:
  void TearDown() override {
    // The observer's lambda refers to locals of the test body, which are gone by now, so it is
    // cleared before the base teardown can play a sound into it.
    Level::Static::EffectSound::observer = nullptr;
    RecordedSeedScreensTest::TearDown();
  }
};

TEST_F(EveryBirdSkill, LevelFourFiresEverySkillAndIsWon) {
  // Each skill's use sound, from its shipped template.
  std::map<const engine::AudioClip*, std::string> useSounds;
  for (const char* kind : {"Black", "Blue", "Green", "Orange", "Pink", "White", "Yellow"}) {
    auto* tmpl = engine::Resources::LoadPrefab(std::string("Prefabs/Skill/Bird/") + kind + "BirdSkill");
    ASSERT_NE(tmpl, nullptr) << kind;
    auto* skill = tmpl->GetComponent<Skill::Entity::SkillEntity>();
    ASSERT_TRUE(skill && skill->useSound) << kind;
    // Keyed by the clip's address: if two kinds shared a clip, the later would replace the
    // earlier, whose name could then never reach `used`.
    useSounds[skill->useSound.get()] = kind;
  }
  std::set<std::string> used, seen;
  Level::Static::EffectSound::observer = [&](const engine::AudioClip* c) {
    if (auto it = useSounds.find(c); it != useSounds.end()) used.insert(it->second);
  };

  ASSERT_TRUE(Game::PrepareCommandLineLevel(1, 4));
  ASSERT_TRUE(engine::World::Get().LoadSceneNow("Level"));
  engine::ScriptedInput script;
  std::string error;
  ASSERT_TRUE(script.LoadFile(BORRAK_SOURCE_DIR "/tests/scenarios/scripts/Area1Level4.json", error)) << error;
  // What each skill leaves in the level while it acts.
  auto look = [&] {
    // Effects may last only a few frames, so this runs after every step and the set keeps what was
    // seen once.
    auto& world = engine::World::Get();
    for (auto* b : world.FindObjectsOfType<Prop::Entity::Bird::BlueBirdEntity>())
      if (b->isClone) seen.insert("Blue");
    for (auto* b : world.FindObjectsOfType<Prop::Entity::Bird::OrangeBirdEntity>())
      if (b->isBig) seen.insert("Orange");
    for (auto* b : world.FindObjectsOfType<Prop::Entity::Bird::YellowBirdEntity>())
      if (auto* t = b->gameObject()->GetComponent<engine::TrailRenderer>(); t && t->enabled()) seen.insert("Yellow");
    for (auto* b : world.FindObjectsOfType<Prop::Entity::Bird::GreenBirdEntity>())
      if (b->SpriteRenderer() && b->SpriteRenderer()->flipX) seen.insert("Green");
    // A buff held by any object counts as Pink's effect, whichever object it is.
    for (auto* h : world.FindObjectsOfType<Talvoreth::BuffSystem::BuffHandler>())
      if (!h->GetBuffs().empty()) seen.insert("Pink");
    for (auto& go : world.objects()) {
      // The world's list can still hold destroyed objects and templates, which are no proof that a
      // skill acted.
      if (go->destroyed() || go->isTemplate()) continue;
      if (go->name == "Boom(Clone)") seen.insert("Black");
      if (go->name == "Egg(Clone)") seen.insert("White");
    }
  };
  const long long start = engine::Time::frameCount();
  // The cap turns a level that is never won into a failed check instead of an endless loop.
  for (int i = 0; i < 6000 && !Shown("VictoryBox"); ++i) {
    // Script frames count from the loaded scene: with start at 500, the first pass feeds frame 501
    // - 500 = 1.
    Step([&] { script.Feed(engine::Time::frameCount() + 1 - start); });
    look();
  }
  // Both sets are checked before the victory assertion, so a lost run still names the missing
  // skills.
  EXPECT_EQ(used, (std::set<std::string>{"Black", "Blue", "Green", "Orange", "Pink", "White", "Yellow"}))
      << "skills whose use was heard";
  EXPECT_EQ(seen, (std::set<std::string>{"Black", "Blue", "Green", "Orange", "Pink", "White", "Yellow"}))
      << "skills whose effect was seen";
  ASSERT_TRUE(Shown("VictoryBox")) << "level 1:4 is won";
  // Indices are zero-based: area 1 is [0], level 4 is [3].
  EXPECT_TRUE(Level::Static::AreaStatic::allArea[0].levelList[3].isSuccess);
  for (auto& [level, line] : logLines) EXPECT_NE(level, engine::LogLevel::Error) << line;
}

}  // namespace

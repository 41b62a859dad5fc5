// Self-destroying effect objects: the lifetime on game time, the particle effect's end, one pass
// of the animation, a flag without its component, and BeforeDestroy exactly once.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Common/AutoDestroyController.h"
#include "engine/assets/Prefab.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderInstall.h"
#include "engine/render/Sprite.h"
#include "game_fixture.h"

namespace {

using Common::AutoDestroyController;

// Counts BeforeDestroy calls, the hook a derived effect would use.
class CountingAutoDestroy : public AutoDestroyController {
 public:
  int* calls = nullptr;
  void BeforeDestroy() override { ++*calls; }
};

class AutoDestroyTest : public testsupport::GameTest {
 protected:
  struct Setup {
    float lifetime = 5;
    bool isParticle = false;
    bool isAnimation = false;
  };

  // An effect object built the way a template is: components and fields first, then it comes
  // alive. `addParts` adds the watched components before the controller.
  template <class AddParts>
  engine::GameObject* Effect(const Setup& s, AddParts addParts) {
    auto* go = engine::GameObject::Create("Effect");
    go->SetActive(false);
    addParts(*go);
    auto* c = go->AddComponent<CountingAutoDestroy>();
    c->calls = &beforeDestroyCalls;
    c->lifetime = s.lifetime;
    c->isParticle = s.isParticle;
    c->isAnimation = s.isAnimation;
    go->SetActive(true);
    effect = go;
    return go;
  }
  engine::GameObject* Effect(const Setup& s) {
    return Effect(s, [](engine::GameObject&) {});
  }
  bool Alive() const { return static_cast<bool>(effect); }
  int Messages(const std::string& part) const { return log.Count(part); }

  engine::Ref<engine::GameObject> effect;
  int beforeDestroyCalls = 0;
};

// A one-off burst: 0.1 s of emission, every particle living 0.3 s.
void AddBurst(engine::GameObject& go) {
  auto* ps = go.AddComponent<engine::ParticleSystem>();
  ps->duration = 0.1f;
  ps->looping = false;
  ps->burstCount = 5;
  ps->rateOverTime = 0;
  ps->startLifetime = {0.3f, 0.3f};
}

// A looping animation of four frames at 8 frames per second: one pass takes 0.5 s.
void AddLoopingAnimation(engine::GameObject& go) {
  auto* animator = go.AddComponent<engine::Animator>();
  engine::AnimatorState state;
  state.name = "Boom";
  state.frameRate = 8;
  state.loop = true;
  for (int i = 0; i < 4; ++i) state.frames.push_back(engine::Sprite::Solid(4, 4, engine::Color::white()));
  animator->states.push_back(state);
}

TEST_F(AutoDestroyTest, DefaultLifetimeRunsOnGameTime) {
  Effect(Setup{});
  Frames(10, 0.25);  // started in the first frame, at 0.25 s: due at 5.25 s of game time
  engine::Time::setTimeScale(0);
  Frames(40, 0.25);
  EXPECT_TRUE(Alive()) << "ten seconds of real time, but the game stood still";
  engine::Time::setTimeScale(1);
  Frames(10, 0.25);
  EXPECT_TRUE(Alive());
  EXPECT_EQ(beforeDestroyCalls, 0);
  Frames(1, 0.25);
  EXPECT_FALSE(Alive());
  EXPECT_EQ(beforeDestroyCalls, 1);
}

TEST_F(AutoDestroyTest, NoLifetimeAndNoFlagsLivesOn) {
  for (float lifetime : {0.0f, -1.0f}) {
    SCOPED_TRACE(lifetime);
    Effect(Setup{lifetime});
    Frames(120, 0.5);
    EXPECT_TRUE(Alive());
  }
  EXPECT_EQ(beforeDestroyCalls, 0);
}

TEST_F(AutoDestroyTest, GoesWhenItsParticleEffectHasStopped) {
  Effect(Setup{0, true, false}, AddBurst);
  Frames(5, 0.05);  // emission over, the particles 0.25 s old and still in flight
  EXPECT_TRUE(Alive());
  Frames(2, 0.05);
  EXPECT_FALSE(Alive());
  EXPECT_EQ(beforeDestroyCalls, 1);
}

TEST_F(AutoDestroyTest, AParticleEffectThatNeverPlaysGoesInTheFirstFrame) {
  Effect(Setup{0, true, false},
         [](engine::GameObject& go) { go.AddComponent<engine::ParticleSystem>()->playOnAwake = false; });
  Frames(1);
  EXPECT_FALSE(Alive());
  Frames(5);
  EXPECT_EQ(beforeDestroyCalls, 1);
}

TEST_F(AutoDestroyTest, ALoopingAnimationGoesWhenItsFirstPassEnds) {
  Effect(Setup{0, false, true}, AddLoopingAnimation);
  Frames(3, 0.125);
  EXPECT_TRUE(Alive());
  Frames(1, 0.125);  // normalised time exactly 1
  EXPECT_FALSE(Alive());
  EXPECT_EQ(beforeDestroyCalls, 1);
}

TEST_F(AutoDestroyTest, WhicheverConditionComesFirstRemovesIt) {
  struct Case {
    const char* what;
    Setup setup;
    int framesAlive;  // frames of 0.125 s it is still there after
  };
  const Case cases[] = {
      {"lifetime before the animation's end", {0.25f, false, true}, 2},
      {"animation before the lifetime", {3.0f, false, true}, 3},
      {"lifetime before the particles' end", {0.125f, true, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    beforeDestroyCalls = 0;
    Effect(c.setup, [](engine::GameObject& go) {
      AddLoopingAnimation(go);
      AddBurst(go);
    });
    Frames(c.framesAlive, 0.125);
    EXPECT_TRUE(Alive());
    Frames(1, 0.125);
    EXPECT_FALSE(Alive());
    Frames(30, 0.125);  // the other conditions would have fired by now
    EXPECT_EQ(beforeDestroyCalls, 1);
  }
}

TEST_F(AutoDestroyTest, TwoConditionsInOneFrameCallBeforeDestroyOnce) {
  Effect(Setup{1.0f / 60, true, true}, [](engine::GameObject& go) {
    go.AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    AddLoopingAnimation(go);
    go.GetComponent<engine::Animator>()->speed = 100;  // through its pass in the first frame
  });
  Frames(1);
  EXPECT_FALSE(Alive());
  Frames(10);
  EXPECT_EQ(beforeDestroyCalls, 1);
}

TEST_F(AutoDestroyTest, AFlagWithoutItsComponentIsSkippedWithOneMessage) {
  struct Case {
    const char* what;
    Setup setup;
    const char* message;
  };
  const Case cases[] = {
      {"particles", {2.0f, true, false}, "isParticle is set but the object has no ParticleSystem"},
      {"animation", {2.0f, false, true}, "isAnimation is set but the object has no Animator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    logLines.clear();
    beforeDestroyCalls = 0;
    Effect(c.setup);
    Frames(8, 0.25);  // started at 0.25 s, due at 2.25 s
    EXPECT_TRUE(Alive()) << "the missing component removes nothing";
    EXPECT_EQ(Messages(c.message), 1) << "said once, not every frame";
    EXPECT_EQ(Messages("AutoDestroyController on Effect:"), 1) << "the message names the object";
    Frames(1, 0.25);
    EXPECT_FALSE(Alive()) << "the lifetime still applies";
    EXPECT_EQ(beforeDestroyCalls, 1);
  }
}

TEST_F(AutoDestroyTest, SettingsComeFromTheTemplate) {
  ASSERT_TRUE(engine::ClassRegistry::Has("Common.AutoDestroyController"));
  auto doc = engine::prefab::json::parse(R"({
    "name": "Smoke",
    "components": [
      {"class": "ParticleSystem", "fields": {"playOnAwake": false}},
      {"class": "Common.AutoDestroyController", "fields": {"lifetime": 0, "isParticle": true, "isAnimation": false}}
    ]})");
  auto tree = engine::prefab::BuildTemplate(doc, "Prefabs/Effect/Smoke");
  engine::Ref<engine::GameObject> smoke = engine::Instantiate(tree->objects[0].get());
  ASSERT_TRUE(smoke);
  auto* c = smoke->GetComponent<AutoDestroyController>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->lifetime, 0);
  EXPECT_TRUE(c->isParticle);
  EXPECT_FALSE(c->isAnimation);
  Frames(1);
  EXPECT_FALSE(smoke) << "fetched its particle effect when created, and it never played";
}

}  // namespace

// Sprites and their loader, animators, trails and particle systems, headless.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "render_fixture.h"

using namespace engine;

namespace {

class RenderComponentsTest : public rendertest::RenderTest {
 protected:
  // Writes a w x h PNG into the test's assets.
  void WritePng(const std::string& rel, int w, int h) {
    std::string full = tempAssets + "/" + rel;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, 0xff336699);
    ASSERT_EQ(IMG_SavePNG(s, full.c_str()), 0);
    SDL_FreeSurface(s);
  }
};

TEST_F(RenderComponentsTest, SpriteLoaderReadsTheSidecarAndDefaults) {
  UseTempAssets();
  WritePng("Sprites/T/Plain.png", 40, 20);
  WritePng("Sprites/T/Pivoted.png", 40, 20);
  WriteAsset("Sprites/T/Pivoted.json", R"({"pixelsPerUnit": 20, "pivot": [0.25, 1.0]})");

  auto plain = Resources::Load<Sprite>("Sprites/T/Plain");
  ASSERT_TRUE(plain);
  EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 100);
  EXPECT_EQ(plain->pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(plain->size(), (Vector2{0.4f, 0.2f}));
  EXPECT_EQ(plain->PixelAt(3, 3), 0xff336699u);

  auto piv = Resources::Load<Sprite>("Sprites/T/Pivoted");
  ASSERT_TRUE(piv);
  EXPECT_FLOAT_EQ(piv->pixelsPerUnit(), 20);
  EXPECT_EQ(piv->size(), (Vector2{2, 1}));
  // Pivot a quarter in from the left, on the top edge: the picture hangs below and to the right.
  Rect2D b = piv->localBounds();
  EXPECT_EQ(b.min, (Vector2{-0.5f, -1}));
  EXPECT_EQ(b.max, (Vector2{1.5f, 0}));
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/T/Pivoted"), piv);  // cached: one per path

  // The shipped slingshot hangs from its band point; the background is 50 px per unit.
  UseTempAssets();
  AppOptions o = Application::options();
  o.assetsDir = BORRAK_SOURCE_DIR "/assets";
  Application::SetOptions(o);
  auto sling = Resources::Load<Sprite>("Sprites/Scene/Slingshot");
  ASSERT_TRUE(sling);
  EXPECT_NEAR(sling->pivot().y, 0.8071f, 1e-5);
  auto bg = Resources::Load<Sprite>("Sprites/Scene/Background");
  ASSERT_TRUE(bg);
  EXPECT_NEAR(bg->size().x, 20, 1e-4);
  EXPECT_NEAR(bg->size().y, 12, 1e-4);
}

TEST_F(RenderComponentsTest, MissingOrMalformedSpritesGiveNothingAndBadOnesSayWhy) {
  UseTempAssets();
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/Nowhere"), nullptr);
  EXPECT_TRUE(logLines.empty());  // missing is not an error: the caller decides

  WriteAsset("Sprites/T/Broken.png", "this is no picture");
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/T/Broken"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "Broken.png"));
  // A picture of another kind under a PNG's name is not a PNG.
  WriteAsset("Sprites/T/Drawing.png",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/T/Drawing"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "Drawing.png"));

  // Malformed, or numbers that would make the sprite's size or bounds overflow a float.
  const char* sidecars[] = {R"({"pixelsPerUnit": 0})",     R"({"pivot": [0.5]})",
                            R"({"pivots": [0.5, 0.5]})",   R"({"pivot": )",
                            R"({"pixelsPerUnit": 1e-40})", R"({"pixelsPerUnit": 1e300})",
                            R"({"pivot": [1e39, 0.5]})",   R"({"pivot": [0.5, -2000]})"};
  int i = 0;
  for (const char* text : sidecars) {
    SCOPED_TRACE(text);
    std::string name = "Sprites/T/Bad" + std::to_string(i++);
    WritePng(name + ".png", 4, 4);
    WriteAsset(name + ".json", text);
    logLines.clear();
    EXPECT_EQ(Resources::Load<Sprite>(name), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, name + ".json"));
  }

  // A prefab naming a missing sprite is an error naming the file and the field.
  WriteAsset("Prefabs/P.json",
             R"({"name": "P", "components": [{"class": "SpriteRenderer", "fields": {"sprite": "Sprites/Nope"}}]})");
  logLines.clear();
  EXPECT_EQ(Resources::LoadPrefab("Prefabs/P"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "Prefabs/P.json"));
  EXPECT_TRUE(Logged(LogLevel::Error, "sprite"));
}

TEST_F(RenderComponentsTest, SpriteRendererFieldsLoadAndCloneWithTheirMaterialValues) {
  UseTempAssets();
  WritePng("Sprites/T/Pig.png", 8, 8);
  WriteAsset("Prefabs/Pig.json", R"({"name": "Pig", "components": [{"class": "SpriteRenderer", "fields": {
      "sprite": "Sprites/T/Pig", "color": [1, 0.5, 0.25, 0.5], "flipX": true, "sortingOrder": 3,
      "dissolveValue": 0.25, "addColor": [0.1, 0.2, 0.3, 1]}}]})");
  GameObject* tpl = Resources::LoadPrefab("Prefabs/Pig");
  ASSERT_NE(tpl, nullptr);
  GameObject* pig = Instantiate(tpl, Vector3{1, 2, 0}, 0);
  auto* sr = pig->GetComponent<SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sprite, Resources::Load<Sprite>("Sprites/T/Pig"));
  EXPECT_EQ(sr->color, (Color{1, 0.5f, 0.25f, 0.5f}));
  EXPECT_TRUE(sr->flipX);
  EXPECT_FALSE(sr->flipY);
  EXPECT_EQ(sr->sortingOrder, 3);
  EXPECT_FLOAT_EQ(sr->material.GetFloat("_DissolveValue"), 0.25f);
  EXPECT_EQ(sr->material.GetColor("_AddColor"), (Color{0.1f, 0.2f, 0.3f, 1}));
  // Each instance has its own material values.
  GameObject* other = Instantiate(pig);
  other->GetComponent<SpriteRenderer>()->material.SetFloat("_DissolveValue", 1);
  EXPECT_FLOAT_EQ(sr->material.GetFloat("_DissolveValue"), 0.25f);

  Material fresh;
  EXPECT_EQ(fresh.GetColor("_AddColor"), (Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(fresh.GetFloat("_DissolveValue"), 0);
  fresh.SetFloat("_Glow", 2);
  EXPECT_FLOAT_EQ(fresh.GetFloat("_Glow"), 2);
  EXPECT_FALSE(fresh.HasProperty("_Other"));
}

class AnimatorTest : public rendertest::RenderTest {
 protected:
  // The character's look: an animator over one child per skin, frames found by the child's name.
  Animator* Character() {
    auto* root = GameObject::Create("borrak");
    for (const char* skin : {"Skin1", "Skin2"}) {
      auto* child = GameObject::Create(skin);
      child->transform()->SetParent(root->transform());
      child->AddComponent<SpriteRenderer>();
    }
    auto* anim = root->AddComponent<Animator>();
    for (const char* state : {"Idle", "Move", "Talk"}) {
      AnimatorState s;
      s.name = state;
      s.path = std::string("Sprites/Borrak/{name}/") + state;
      s.frameRate = 10;
      anim->states.push_back(s);
    }
    anim->Play("Idle", 0, 0);
    return anim;
  }
  SpriteRenderer* Skin(Animator* a, int i) {
    return a->transform()->GetChild(i)->gameObject()->GetComponent<SpriteRenderer>();
  }
  // A puff of smoke: one renderer, and a state "Puff" over three frames (not yet given to it).
  Animator* Smoke(AnimatorState& puff, SpriteRenderer*& renderer) {
    auto* go = GameObject::Create("Smoke");
    renderer = go->AddComponent<SpriteRenderer>();
    puff.name = "Puff";
    for (int i = 0; i < 3; ++i)
      puff.frames.push_back(Resources::Load<Sprite>("Sprites/Effect/Smoke_" + std::to_string(i)));
    return go->AddComponent<Animator>();
  }
};

TEST_F(AnimatorTest, NormalizedTimeCountsPassesThroughTheState) {
  Animator* anim = Character();  // 4 frames at 10 per second: 0.4 s a pass
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Idle");
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).length, 0.4f, 1e-6);
  Frames(12);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3);
  EXPECT_LT(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
  Frames(12);
  EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f - 1e-4f);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f, 1e-3);
  Frames(24);
  EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.0f, 1e-3);
  EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

  // Time scale 0 holds it.
  Time::setTimeScale(0);
  Frames(30);
  EXPECT_NEAR(anim->normalizedTime(), 2.0f, 1e-3);
}

TEST_F(AnimatorTest, FramesFollowTimeOnEveryChildWithItsOwnPictures) {
  Animator* anim = Character();
  EXPECT_EQ(Skin(anim, 0)->sprite, Resources::Load<Sprite>("Sprites/Borrak/Skin1/Idle_0"));
  EXPECT_EQ(Skin(anim, 1)->sprite, Resources::Load<Sprite>("Sprites/Borrak/Skin2/Idle_0"));
  anim->Advance(0.25f);  // frame 2
  EXPECT_EQ(Skin(anim, 0)->sprite, Resources::Load<Sprite>("Sprites/Borrak/Skin1/Idle_2"));
  EXPECT_EQ(Skin(anim, 1)->sprite, Resources::Load<Sprite>("Sprites/Borrak/Skin2/Idle_2"));
  anim->Advance(0.2f);  // 0.45 s: looped back to frame 0
  EXPECT_EQ(Skin(anim, 0)->sprite, Resources::Load<Sprite>("Sprites/Borrak/Skin1/Idle_0"));

  anim->Play("Talk");
  EXPECT_EQ(anim->currentStateName(), "Talk");
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
  EXPECT_EQ(Skin(anim, 1)->sprite, Resources::Load<Sprite>("Sprites/Borrak/Skin2/Talk_0"));
  anim->Advance(0.1f);
  anim->Play("Talk");  // already playing: goes on
  EXPECT_NEAR(anim->normalizedTime(), 0.25f, 1e-4);
  anim->Play("Talk", 0, 0);  // asked to restart
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);

  anim->Play("Fly");
  EXPECT_EQ(anim->currentStateName(), "Talk");
  EXPECT_TRUE(Logged(LogLevel::Warning, "Fly"));
}

TEST_F(AnimatorTest, ANonLoopingStateHoldsItsLastFrameWhileItsTimeGoesOn) {
  AnimatorState s;
  SpriteRenderer* sr = nullptr;
  Animator* anim = Smoke(s, sr);
  s.frameRate = 12;
  s.loop = false;
  anim->states = {s};
  anim->Play("Puff", 0, 0);
  anim->Advance(0.5f);  // 6 frames' worth
  EXPECT_EQ(sr->sprite, s.frames[2]);
  EXPECT_NEAR(anim->normalizedTime(), 2.0f, 1e-4);
  EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimatorTest, LoadsFromATemplateAndStartsInItsDefaultState) {
  UseTempAssets();
  AppOptions o = Application::options();
  std::string temp = o.assetsDir;
  WriteAsset("Prefabs/Fx.json", R"({"name": "Fx", "components": [
    {"class": "SpriteRenderer"},
    {"class": "Animator", "fields": {"defaultState": "B", "states": [
      {"name": "A", "frames": [], "frameRate": 5},
      {"name": "B", "path": "Sprites/Fx/Spark", "frameRate": 20, "loop": false}]}}]})");
  for (int i = 0; i < 2; ++i) {
    std::string full = temp + "/Sprites/Fx/Spark_" + std::to_string(i) + ".png";
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    IMG_SavePNG(s, full.c_str());
    SDL_FreeSurface(s);
  }
  GameObject* fx = Instantiate(Resources::LoadPrefab("Prefabs/Fx"));
  ASSERT_NE(fx, nullptr);
  auto* anim = fx->GetComponent<Animator>();
  EXPECT_EQ(anim->currentStateName(), "B");
  EXPECT_EQ(fx->GetComponent<SpriteRenderer>()->sprite, Resources::Load<Sprite>("Sprites/Fx/Spark_0"));
  Frames(6);  // 0.1 s = one pass of two frames at 20 per second
  EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f - 1e-4f);
}

// A rate that runs time backwards picked a frame before the first (a crash in Apply): the file
// is refused, naming it and the field; one set from code still keeps to the state's frames.
TEST_F(AnimatorTest, ARateOrSpeedItCantPlayIsRefusedAndCodeCantPickAFrameOutside) {
  struct Case {
    const char* what;
    const char* fields;  // the animator's fields in the file
    const char* field;   // the field named
  };
  const Case cases[] = {
      {"a negative frame rate", R"({"states": [{"name": "B", "path": "Sprites/Effect/Blast", "frameRate": -1}]})",
       "states[0].frameRate"},
      {"a negative rate in a later state",
       R"({"states": [{"name": "A", "frameRate": 5}, {"name": "B", "frameRate": -0.5}]})", "states[1].frameRate"},
  };
  UseTempAssets();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAsset("Prefabs/Fx.json", std::string(R"({"name": "Fx", "components": [{"class": "SpriteRenderer"},
      {"class": "Animator", "fields": )") +
                                      c.fields + "}]}");
    log.Clear();
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadPrefab("Prefabs/Fx"), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error, "Prefabs/Fx.json")) << "names the file";
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("field '") + c.field + "'")) << "names the field";
  }

  AnimatorState s;
  SpriteRenderer* sr = nullptr;
  Animator* anim = Smoke(s, sr);
  for (bool loop : {true, false})
    for (float rate : {-1.0f, 1e30f, 3e38f}) {
      SCOPED_TRACE("rate " + std::to_string(rate) + (loop ? " looping" : ""));
      s.frameRate = rate;
      s.loop = loop;
      anim->states = {s};
      anim->Play("Puff", 0, 0);
      for (float dt : {0.1f, 0.5f, 7.0f}) {
        anim->Advance(dt);
        EXPECT_NE(std::find(s.frames.begin(), s.frames.end(), sr->sprite), s.frames.end());
      }
    }
}

class TrailTest : public rendertest::RenderTest {};

TEST_F(TrailTest, PointsFollowTheObjectAgeOutAndStopWhileNotEmitting) {
  auto* go = GameObject::Create("Bird");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 10; ++i) {
    go->transform()->setPosition({i * 0.2f, 0, 0});
    Frames(1);
  }
  EXPECT_EQ(trail->positionCount(), 10);
  EXPECT_EQ(trail->GetPosition(9), (Vector3{9 * 0.2f, 0, 0}));

  // Standing still adds nothing; after `time` the old points are gone but the newest stays.
  Frames(40);
  EXPECT_EQ(trail->positionCount(), 1);

  trail->emitting = false;
  for (int i = 0; i < 5; ++i) {
    go->transform()->setPosition({5.0f + i, 0, 0});
    Frames(1);
    EXPECT_EQ(trail->positionCount(), 0);
  }
  trail->emitting = true;
  go->transform()->setPosition({20, 3, 0});
  Frames(1);
  ASSERT_EQ(trail->positionCount(), 1);  // a fresh trail: nothing reaches back to the old spot
  EXPECT_EQ(trail->GetPosition(0), (Vector3{20, 3, 0}));
}

class ParticleTest : public rendertest::RenderTest {
 protected:
  ParticleSystem* Emitter(bool playOnAwake, float duration, float lifetime, bool looping = false) {
    auto* go = GameObject::Create("Fx");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->duration = duration;
    ps->startLifetime = {lifetime, lifetime};
    ps->burstCount = 8;
    ps->rateOverTime = 20;
    ps->looping = looping;
    go->SetActive(true);
    return ps;
  }
};

TEST_F(ParticleTest, PlaysForItsDurationAndUntilItsLastParticleHasDied) {
  struct Case {
    float duration, lifetime;
    int playingFrames;  // frames at 60 per second for which isPlaying still holds
  };
  // About (duration + lifetime) x 60 frames; emission comes every third frame at 20 a second.
  for (Case c : {Case{0.5f, 0.2f, 42}, Case{0.5f, 1.0f, 90}, Case{0.25f, 0.05f, 18}}) {
    SCOPED_TRACE(testing::Message() << c.duration << " s, particles of " << c.lifetime << " s");
    engine::RunState::ResetRun();
    ParticleSystem* ps = Emitter(true, c.duration, c.lifetime);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 8);  // the burst comes at once
    int frames = 0;
    while (ps->isPlaying() && frames < 1000) {
      Frames(1);
      ++frames;
    }
    EXPECT_NEAR(frames, c.playingFrames, 3);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particleCount(), 0);
  }
}

TEST_F(ParticleTest, NotPlayingOnAwakeLoopingStopAndTimeScale) {
  ParticleSystem* idle = Emitter(false, 1, 1);
  EXPECT_FALSE(idle->isPlaying());
  Frames(1);
  EXPECT_FALSE(idle->isPlaying());
  EXPECT_EQ(idle->particleCount(), 0);

  ParticleSystem* loop = Emitter(true, 0.2f, 0.3f, true);
  Frames(120);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_GT(loop->particleCount(), 0);
  loop->Stop();
  EXPECT_FALSE(loop->isPlaying());
  int left = loop->particleCount();
  EXPECT_GT(left, 0);  // what is in flight fades out on its own
  Frames(30);
  EXPECT_EQ(loop->particleCount(), 0);

  ParticleSystem* frozen = Emitter(true, 0.5f, 0.5f);
  Time::setTimeScale(0);
  Frames(100);
  EXPECT_TRUE(frozen->isPlaying());
  EXPECT_EQ(frozen->particleCount(), 8);
}

}  // namespace

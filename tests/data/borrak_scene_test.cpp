// The character in the two level scenes: its managers and what they are given, its body with the
// nine skins and its animator, the tree file, and the one audio source it speaks on, which the
// menu's speech volume sets.
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Audio/Constant/AudioVolumeConstant.h"
#include "Scripts/Audio/Manager/AudioManager.h"
#include "Scripts/Borrak/Entity/Body/BorrakBaseBody.h"
#include "Scripts/Borrak/Manager/BorrakBehaviorManager.h"
#include "Scripts/Borrak/Manager/BorrakManager.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/core/RunState.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game_fixture.h"

namespace {

using Audio::Manager::AudioManager;
using Borrak::Manager::BorrakBehaviorManager;
using Borrak::Manager::BorrakManager;

// Adds nothing to GameTest; it gives these tests a suite name of their own.
class BorrakSceneTest : public testsupport::GameTest {};

TEST_F(BorrakSceneTest, BothLevelScenesHoldTheCharacterWithItsManagersBodyAndSkins) {
  for (const char* scene : {"Level", "LevelTest"}) {
    SCOPED_TRACE(scene);
    // The reset comes before each load, and the Instance pointers are read only after it, so the
    // checks look at the managers of the scene just loaded.
    engine::RunState::ResetRun();
    ASSERT_TRUE(engine::prefab::LoadSceneFile(scene));
    EXPECT_TRUE(log.Lines(engine::LogLevel::Error).empty())
        << testing::PrintToString(log.Lines(engine::LogLevel::Error));

    BorrakManager* manager = BorrakManager::Instance;
    BorrakBehaviorManager* behaviors = BorrakBehaviorManager::Instance;
    // Both are dereferenced below, so a null must stop here. ASSERT leaves the whole test, not
    // just this pass: a failure in Level means LevelTest is not checked.
    ASSERT_TRUE(manager && behaviors);
    EXPECT_EQ(manager->gameObject(), behaviors->gameObject());
    EXPECT_TRUE(manager->audioSource);
    auto* box = manager->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(behaviors->enabled);
    EXPECT_EQ(behaviors->assignBehaviorMode, Borrak::Enum::AssignBehaviorMode::WaitAndMove);
    auto* tree = manager->GetComponent<engine::behaviour::BehaviorTree>();
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->tree, "BehaviorTree/Borrak");
    ASSERT_TRUE(manager->borrakFunctionObj);
    EXPECT_TRUE(manager->borrakFunctionObj->activeSelf()) << "its copies must start";

    // The body is an object the manager points to, so its components are looked up on borrakObj,
    // while the trigger box and the tree were looked up on the manager's own object.
    engine::GameObject* borrak = manager->borrakObj;
    ASSERT_TRUE(borrak);
    auto* body = borrak->GetComponent<Borrak::Entity::Body::BorrakBaseBody>();
    ASSERT_TRUE(body);
    EXPECT_GT(body->maxHealth, 0);
    ASSERT_TRUE(body->dyingSound);
    EXPECT_GT(body->dyingSound->length(), 0) << "Audio/Borrak/Dying";
    ASSERT_TRUE(borrak->GetComponent<engine::Rigidbody2D>());
    auto* collider = borrak->GetComponent<engine::PolygonCollider2D>();
    ASSERT_TRUE(collider);
    EXPECT_FALSE(collider->enabled()) << "off until the first bird flies";

    // Every skin the manager names is there, and the animator has frames for each in each state.
    ASSERT_TRUE(manager->animator());
    // The dictionary is keyed by skin name, so a name listed twice would fold into one key: nine
    // names with one repeated give eight entries.
    EXPECT_EQ(manager->borrakSkinDic.size(), manager->borrakSkinNameArr.size());
    EXPECT_EQ(manager->borrakSkinNameArr.size(), 9u);
    for (const char* state : {"Idle", "Move", "Talk"}) EXPECT_TRUE(manager->animator()->HasState(state)) << state;
    int shown = 0;
    for (const auto& [name, skin] : manager->borrakSkinDic) {
      // A key can exist with a null object behind it, which the size check above does not notice.
      ASSERT_TRUE(skin) << name;
      ASSERT_TRUE(skin->GetComponent<engine::SpriteRenderer>()) << name;
      shown += skin->activeSelf() ? 1 : 0;
    }
    // This and the next check need each other: the count alone would accept another skin being
    // shown, and the Normal check alone would accept two skins shown at once.
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(manager->borrakSkinDic.at("Normal")->activeSelf());
  }
}

TEST_F(BorrakSceneTest, TheSpeechVolumeSetsTheOneSourceTheCharacterSpeaksOn) {
  for (const char* scene : {"Level", "LevelTest"}) {
    SCOPED_TRACE(scene);
    engine::RunState::ResetRun();
    ASSERT_TRUE(engine::prefab::LoadSceneFile(scene));
    AudioManager* audio = AudioManager::Instance;
    BorrakManager* manager = BorrakManager::Instance;
    ASSERT_TRUE(audio && manager);
    ASSERT_TRUE(manager->audioSource);
    // Compares the pointers, so both managers must hold the very same source; two sources with
    // equal volumes would fail.
    EXPECT_EQ(audio->borrakSayAudioSource.get(), manager->audioSource.get());
    Frames(1);
    // Compared with the static's current value, not a fixed number, so the check also holds in the
    // second pass if the 0.3 set by the first is still there.
    EXPECT_FLOAT_EQ(manager->audioSource->volume(), Audio::Constant::AudioVolumeConstant::sayVolume)
        << "set before the first frame";
    Audio::Constant::AudioVolumeConstant::sayVolume = 0.3f;
    // No frame runs between this call and the check, so the new volume must reach the source
    // within the call itself.
    audio->UpdateVolume();
    EXPECT_FLOAT_EQ(manager->audioSource->volume(), 0.3f);
  }
}

}  // namespace

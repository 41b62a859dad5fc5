/*
 * Logs the save path at start, then polls two keys each frame to write a fixed value to the save
 * store and read it back.
 */
#include "Scripts/Test/QorluSaveTest.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"

ENGINE_REGISTER_CLASS(MyTest::QorluSaveTest);

namespace MyTest {

void QorluSaveTest::Start() { engine::Log::Info("保存路径：" + engine::Application::persistentDataPath()); }

void QorluSaveTest::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::O)) {
    if (engine::SaveStore::Save(kKey, std::string("123"))) engine::Log::Info("保存成功。");
  }
  // Separate from the O check, so with both keys pressed in one frame the save runs first and the
  // load follows it.
  if (engine::Input::GetKeyDown(engine::KeyCode::P)) {
    std::string value;
    engine::LoadResult r = engine::SaveStore::TryLoad(kKey, value);
    if (r.ok()) engine::Log::Info(value);
    else if (r.status == engine::LoadResult::Missing)
      engine::Log::Error(engine::SaveStore::filePath() + ": no value under the key \"" + kKey + "\"");
    else engine::Log::Error(r.error);
  }
}

}  // namespace MyTest

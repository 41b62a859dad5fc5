#pragma once
// Shared set-up of the UI toolkit tests: a fresh root at 1072 x 603, no packages, the resource
// root at the source tree's assets/, and the error lines captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Systems.h"
#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/ui/UI.h"
#include "support/log_capture.h"

namespace uitest {

using namespace engine::ui;
using engine::Vector2;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AppOptions o = engine::Application::options();
    o.assetsDir = BORRAK_SOURCE_DIR "/assets";
    engine::Application::SetOptions(o);
    engine::InstallEngineSystems();
    engine::RunState::ResetRun();
    UIPackage::RemoveAllPackages();
    log_.Clear();
  }
  void TearDown() override {
    engine::RunState::ResetRun();
    UIPackage::RemoveAllPackages();
  }

  static UIRoot& root() { return UIRoot::Instance(); }

  // Pointer events given in root coordinates, turned into the game's pixels (lower-left origin).
  PointerInput At(float rx, float ry) const {
    PointerInput in;
    in.valid = true;
    Vector2 px = root().RootToScreen({rx, ry});
    in.x = px.x;
    in.y = static_cast<float>(root().screenHeight()) - px.y;
    return in;
  }
  void Press(float rx, float ry) {
    auto in = At(rx, ry);
    in.pressed = in.held = true;
    root().Step(in, 0, 0);
  }
  void Hold(float rx, float ry) {
    auto in = At(rx, ry);
    in.held = true;
    root().Step(in, 0, 0);
  }
  void Release(float rx, float ry) {
    auto in = At(rx, ry);
    in.released = true;
    root().Step(in, 0, 0);
  }
  void Click(float rx, float ry) {
    Press(rx, ry);
    Release(rx, ry);
  }
  void Advance(double real, double game) { root().Step(PointerInput{}, real, game); }

  bool HasError(const std::string& part) const {
    for (auto& e : errors())
      if (e.find(part) != std::string::npos) return true;
    return false;
  }
  std::string AllErrors() const {
    std::string s;
    for (auto& e : errors()) s += e + "\n";
    return s;
  }

  testsupport::LogCapture log_;
  // The error lines logged since SetUp (or the last Clear).
  std::vector<std::string> errors() const { return log_.Lines(engine::LogLevel::Error); }
};

}  // namespace uitest

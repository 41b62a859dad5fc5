#pragma once
// The set-up of a fuzz target that runs the whole engine headless on the shipped assets and
// data (or on a resource root of the target's own): every log line and the loaders' printed
// failures silenced (each refused input logs).
#include <iostream>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"

inline void InitHeadlessEngineForFuzzing(const std::string& assetsDir = BORRAK_SOURCE_DIR "/assets") {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  std::cout.rdbuf(nullptr);
  engine::AppOptions o;
  o.headless = true;
  o.assetsDir = assetsDir;
  o.dataDir = BORRAK_SOURCE_DIR "/data";
  engine::Application::SetOptions(o);
  engine::Application::SetScreenSize(engine::Application::kDesignWidth, engine::Application::kDesignHeight);
  engine::Engine::InitHeadless();
}

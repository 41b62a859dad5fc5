// libFuzzer target: UI package text through the package loader, then every component it names is
// built, clicked, typed into, animated, resized and disposed. Nothing may crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIInstall.h"

using namespace engine::ui;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
    engine::ui::InstallUI();  // the root's part of the run reset
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  UIPackage* pkg = UIPackage::AddPackageFromText(text, "fuzz.json");
  if (pkg) {
    UIRoot& root = UIRoot::Instance();
    for (const auto& name : pkg->componentNames()) {
      GObjectPtr obj = pkg->CreateObject(name);
      if (!obj) continue;
      root.AddChild(obj);
      if (auto com = obj->asCom()) {
        for (auto& c : com->controllers()) c->SetSelectedIndex(c->pageCount() - 1);
        for (auto& t : com->transitions()) t->Play([com] { com->SetVisible(false); });
        for (auto& child : com->children()) {
          if (auto list = child->asList()) list->SetNumItems(3);
          if (auto bar = child->asProgress()) bar->SetValue(bar->max() / 2);
          if (auto t = child->asTextField()) t->SetVar("a", "1").FlushVars();
        }
        com->GetChild("t0");
      }
      obj->TweenFade(0, 0.1f);
      // A press and a drag across the screen, then a window change.
      PointerInput in;
      in.valid = in.pressed = in.held = true;
      in.x = 300;
      in.y = 300;
      root.Step(in, 0.05, 0.05);
      root.TypeText("a\xE7\x94\x9F\b\b\b\x80\b\n");  // typing into a field the press may have focused
      in.pressed = false;
      in.x = 320;
      root.Step(in, 0.05, 0.05);
      in.held = false;
      in.released = true;
      root.Step(in, 0.05, 0.05);
      root.SetScreenSize(800, 600);
      root.Step(PointerInput{}, 1, 1);
      root.SetScreenSize(1072, 603);
      obj->Dispose();
    }
  }
  engine::RunState::ResetRun();
  UIPackage::RemoveAllPackages();
  return 0;
}

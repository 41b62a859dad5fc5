#pragma once
// The game's one window and its SDL renderer. Absent in headless runs.
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Window {
 public:
  // Opens a resizable window; false (with `error`) when there is no display.
  static bool Open(const std::string& title, int width, int height, std::string& error);
  static void Close();
  static bool isOpen() { return window_ != nullptr; }
  static SDL_Renderer* renderer() { return renderer_; }
  // Updates Application's screen size from the drawable size.
  static void RefreshSize();
  // Writes what has been drawn into the back buffer as a PNG (call before Present).
  static bool SaveScreenshot(const std::string& file, std::string& error);
  static void Clear(float r, float g, float b);
  static void Present();
  // Called with the renderer just before it is destroyed: free what was made for it.
  static inline std::vector<std::function<void(SDL_Renderer*)>> onRendererClosing;

 private:
  static inline SDL_Window* window_ = nullptr;
  static inline SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace fb {

/// The largest rectangle of the screen's shape in the middle of a window, in whole pixels.
Rect Letterbox(IVec2 screen, IVec2 window);

/// A window with its OpenGL ES 3.0 context. One that is not shown needs no display.
class Window {
 public:
  /// Throws std::runtime_error with a line for the player.
  explicit Window(bool shown);
  ~Window();

  /// Feeds Input, and passes on quitting and changes of focus.
  void PollEvents();
  /// Where the game's screen lies, in pixels.
  Rect ScreenPlace() const;
  void Swap();

 private:
  struct Video;

  void Handle(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void Feed(std::int64_t finger, TouchPhase phase, const Vec2& share);
  /// From shares of the window, counted from its upper left corner.
  Vec2 ToScreen(const Vec2& share) const;

  std::unique_ptr<Video> video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  /// The system's number of each finger that is down, at the game's number for it; the mouse is one of them.
  std::vector<std::optional<std::int64_t>> fingers_;
};

}  // namespace fb

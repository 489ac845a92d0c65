#pragma once

#include <memory>

#include "platform/render/frame_statistics.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

namespace fb {

namespace gl {
class Renderer;
class Target;
}  // namespace gl

/// Puts the renderer's pictures into a window, or takes them with no display.
class Display {
 public:
  /// Throws std::runtime_error with a line for the player.
  explicit Display(bool shown);
  ~Display();

  void PollEvents();
  void Draw();
  /// Draws the world again, at the screen's size and with smooth edges.
  Asset<Texture> Screenshot();
  /// What the last Draw drew, at the size that it drew.
  Asset<Texture> LastPicture() const;
  const FrameStatistics& Statistics() const { return statistics_; }

 private:
  Window window_;
  bool shown_;
  /// No graphics card: every pixel costs.
  bool inSoftware_;
  std::unique_ptr<gl::Renderer> renderer_;
  std::unique_ptr<gl::Target> target_;
  FrameStatistics statistics_;
};

}  // namespace fb

#pragma once

#include "platform/scene/component.h"

namespace fb {

class SpriteGameUI;

/// Hears what the mouse and the fingers do on sprites. Places are screen pixels.
class UIManager {
 public:
  virtual ~UIManager() = default;

  virtual void OnMouseDown(SpriteGameUI& sprite, Vec2 place) = 0;
  virtual void OnMouseUp(SpriteGameUI& sprite, Vec2 place) = 0;
  virtual void OnMouseMoved(SpriteGameUI& sprite, Vec2 place) = 0;
  virtual void OnMouseExit(SpriteGameUI& sprite) = 0;
  virtual void OnTouchDown(SpriteGameUI& sprite, Vec2 place, int touchId) = 0;
  virtual void OnTouchUp(SpriteGameUI& sprite, Vec2 place, int touchId) = 0;
  virtual void OnTouchMoved(SpriteGameUI& sprite, Vec2 place, int touchId) = 0;
  virtual void OnTouchExit(SpriteGameUI& sprite, int touchId) = 0;
};

/// A base for those that want to hear only some of it.
class UIManagerAdapter : public UIManager {
 public:
  void OnMouseDown(SpriteGameUI&, Vec2) override {}
  void OnMouseUp(SpriteGameUI&, Vec2) override {}
  void OnMouseMoved(SpriteGameUI&, Vec2) override {}
  void OnMouseExit(SpriteGameUI&) override {}
  void OnTouchDown(SpriteGameUI&, Vec2, int) override {}
  void OnTouchUp(SpriteGameUI&, Vec2, int) override {}
  void OnTouchMoved(SpriteGameUI&, Vec2, int) override {}
  void OnTouchExit(SpriteGameUI&, int) override {}
};

class UIManagerMonoAdapter : public Component, public UIManagerAdapter {};

}  // namespace fb

#pragma once

#include "platform/widgets/control.h"

namespace fb {

class Image;

/// A value from 0 to 1 that a finger drags from left to right.
class Slider : public Control {
 public:
  Slider();

  void Describe(Description& d) override;
  void WhenCreated() override { ShowValue(); }
  void Drag(const Vec2& point) override;

  float Value() const { return value_; }
  /// Clamps it.
  void SetValue(float value);

  Ref<Image> fill;
  /// Its anchor follows the value.
  Ref<Widget> handle;
  Signal onChanged;

 private:
  void WhenHeld(const Vec2& point) override { Drag(point); }
  void ShowValue();

  float value_ = 0;
};

}  // namespace fb

#pragma once

#include "platform/scene/component.h"

namespace fb {

class Image;

/// Shows a value from 0 to 1 as the fill amount of an image.
class ProgressBar : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override { SetValue(value_); }
  void Animate() override;

  float Value() const { return value_; }
  /// Clamps it.
  void SetValue(float value);

  Ref<Image> fill;
  /// Lies under the fill and follows it down slowly, to show what was just lost.
  Ref<Image> trail;

 private:
  float value_ = 0;
};

}  // namespace fb

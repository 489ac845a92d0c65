#pragma once

#include <optional>
#include <string>

#include "game/access_compoment.h"

namespace fb {

class Text;

class FpsCounter : public Component {
 public:
  void Describe(Description& d) override;
  void EveryFrame() override;

  /// Optional.
  Ref<Text> txtfps;
  /// Seconds over which it averages.
  float updateInterval = 0.5f;
  float fps = 0;

 private:
  void Report();

  float accum = 0;
  int frames = 0;
  float timeleft = 0;
};

/// Shows how many exceptions have been logged, and the last of them.
class GuiTextDebug : public Published<GuiTextDebug> {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenDestroyed() override { listener_.reset(); }
  void EveryFrame() override;

  int exceptionCount = 0;
  Ref<Text> info;
  std::string LastError;

 private:
  std::optional<LogListener> listener_;
};

}  // namespace fb

#pragma once

#include <string>

#include "platform/scene/component.h"

namespace fb {

class Animator;

/// A group of widgets that one clip brings in and another takes away.
class UIObject : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;

  void FadeIn();
  void FadeOut();

  std::string m_clipIn;
  std::string m_clipOut;
  Ref<Animator> m_aim;
};

}  // namespace fb

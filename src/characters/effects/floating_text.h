#pragma once

#include "platform/scene/component.h"

namespace fb {

class WorldText;

/// A number that rises and fades, and switches itself off for its pool.
class FloatingText : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override { Run(Live()); }
  void WhenDisabled() override;
  void EveryFrame() override;

  Ref<WorldText> damageText;
  Color m_color;
  Ref<SceneObject> m_IconGold;
  Ref<SceneObject> m_IconGem;

 private:
  Sequence Live();
};

}  // namespace fb

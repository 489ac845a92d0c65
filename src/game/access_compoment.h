#pragma once

#include "platform/scene/component.h"

namespace fb {

/// A component that the rest of its scene finds through `Instance()`.
template <class Self>
class Published : public Component {
 public:
  static inline Ref<Self> m_instance;
  static Ref<Self> Instance() { return m_instance; }

  void WhenCreated() override { m_instance = static_cast<Self*>(this); }
};

/// Holds the scene's saving notice.
class AccessCompoment : public Published<AccessCompoment> {
 public:
  void Describe(Description& d) override { d.Field("m_txtSave", m_txtSave); }

  Ref<SceneObject> m_txtSave;
};

class AllCompoment : public Published<AllCompoment> {};
class GameCompoment : public Published<GameCompoment> {};

}  // namespace fb

#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

inline constexpr int kHelpPages = 4;

/// Help pages that the player leafs through.
class HelpControll : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override { TurnTo(0); }

  void NextTip() { TurnTo(m_idtip + 1); }
  void BackTip() { TurnTo(m_idtip + kHelpPages - 1); }

  std::vector<Ref<SceneObject>> m_listimage;
  int m_idtip = 0;

 private:
  void TurnTo(int page);
};

/// Shows one help page, picked by chance.
class HelpLoading : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenEnabled() override;

  std::vector<Ref<SceneObject>> m_listHelp;
};

class TipHelp : public Component {
 public:
  void Describe(Description& d) override;
  void WhenStarted() override;

  std::vector<Ref<SceneObject>> m_listTIp;
};

}  // namespace fb

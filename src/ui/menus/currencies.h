#pragma once

#include "game/access_compoment.h"

namespace fb {

class Text;

/// The wallet. Gold and gems live only in the saved settings, so every change is kept at once.
class Currencies : public Published<Currencies> {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  /// An amount may be negative, and there is no lower limit.
  void AddGold(int amount);
  void AddGem(int amount);

  Ref<Text> m_txtGold;
  Ref<Text> m_txtGem;
};

}  // namespace fb

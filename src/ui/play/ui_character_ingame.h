/*
 * Declares the portrait panel, whose bars, level and icon are pushed in by calls and not polled
 * each frame.
 */
#pragma once

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class Image;
class ProgressBar;
class Text;

/// The player's portrait with health, mana and experience.
class UICharacterIngame : public Component {
 public:
  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenStarted() override;

  // Takes the amount left, not a fraction; so does the mana one.
  void UPdateBarHealth(float HP);
  void UPdateBarMana(float MP);
  // Refreshes the level number together with the ring.
  void UpdateProcessLv();
  void UpdateLvCharacter(int lv);
  void UpdateIconCharacter(TypePlayer character);

  Ref<ProgressBar> m_barHP;
  Ref<ProgressBar> m_barMP;
  Ref<Image> m_iconCharacter;
  Ref<Text> m_txtLv;
  /// The experience ring.
  Ref<Image> m_BoderLv;
};

}  // namespace fb

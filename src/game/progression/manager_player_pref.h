#pragma once

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

/// Names the menus' saved settings, gives the missing ones their first-run values and puts the saved options
/// into effect.
class ManagerPlayerPref : public Component {
 public:
  static constexpr const char* CurrentCharacter = "CurrentCharacter";
  static constexpr const char* Gold = "GOlds";
  static constexpr const char* Gems = "Germsss";
  static constexpr const char* Sound = "sound";
  static constexpr const char* Music = "Music";
  static constexpr const char* Graphics = "Graphics";
  static constexpr const char* Tutorial = "Tutorial";
  static constexpr const char* BestRoundArena = "BestRoundArena";
  static constexpr const char* Languages = "Languages";

  /// The class that the player has picked in the menus.
  static TypePlayer ChosenClass();
  /// Sound, music, graphics and language.
  static void ApplySavedOptions();

  void WhenCreated() override;
};

}  // namespace fb

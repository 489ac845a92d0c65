#pragma once

#include "playtest/hands.h"

namespace fb::playtest {

inline constexpr const char* kMenu = "Menu_Upgrade";

/// Starts the game on a fresh save, does the walkthrough and ends on the main panel with the plan's class
/// chosen. A class that costs gems is given just those.
void FirstStart(Session& session, Hands& hands);

TypeItem WeakestItem();

// On the fighters' panel.
void UnlockAndSelect(Session& session, Hands& hands, TypePlayer fighter);
void Equip(Hands& hands, TypeItem slot);
/// Pays for one try at the item's next level; tells whether it was won.
bool Forge(Session& session, Hands& hands, TypeItem slot);
void UpgradeSkill(Hands& hands, TypeSkill slot);

/// From the fighters' panel to the main panel: wears everything and spends what there is, evenly.
void SpendEarnings(Session& session, Hands& hands);

void OpenChapter(Session& session, Hands& hands, int chapter);

}  // namespace fb::playtest

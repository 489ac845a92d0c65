#pragma once

#include "game/loadingscene.h"
#include "playtest/hands.h"

namespace fb::playtest {

/// Starts the game on a fresh save, does the walkthrough and ends on the main panel with the plan's class
/// chosen. A class that costs gems is given just those.
void FirstStart(Playthrough& run, Hands& hands);

TypeItem WeakestItem();

// On the fighters' panel.
void UnlockAndSelect(Playthrough& run, Hands& hands, TypePlayer fighter);
void Equip(Hands& hands, TypeItem slot);
/// Pays for one try at the item's next level; tells whether it was won.
bool Forge(Playthrough& run, Hands& hands, TypeItem slot);
void UpgradeSkill(Hands& hands, TypeSkill slot);

/// From the fighters' panel to the main panel: wears everything and spends what there is, evenly.
void SpendEarnings(Playthrough& run, Hands& hands);

void OpenChapter(Playthrough& run, Hands& hands, int chapter);

}  // namespace fb::playtest

#pragma once

#include "playtest/hands.h"

// Each plays from the first scene to its end, or throws Failure.
namespace fb::playtest {

void PlayStory(Playthrough& run, Hands& hands);
void PlayArena(Playthrough& run, Hands& hands);
void PlayTutorial(Playthrough& run, Hands& hands);
void PlayMenus(Playthrough& run, Hands& hands);
void PlayMonkey(Playthrough& run, Hands& hands);

}  // namespace fb::playtest

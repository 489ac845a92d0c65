#pragma once

#include "playtest/hands.h"

// Each plays from the first scene to its end, or throws Failure.
namespace fb::playtest {

void PlayStory(Session& session, Hands& hands);
void PlayArena(Session& session, Hands& hands);
void PlayTutorial(Session& session, Hands& hands);
void PlayMenus(Session& session, Hands& hands);
void PlayMonkey(Session& session, Hands& hands);

}  // namespace fb::playtest

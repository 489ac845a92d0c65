#pragma once

namespace fb {

class Agent;

/// Plays a step of a walking or running character once `stepTime` has come, and sets it for the next.
void PlayFootsteps(Agent& agent, float& stepTime);

}  // namespace fb

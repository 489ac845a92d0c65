/*
 * Times footstep sounds by the level clock, with the time of the next step kept by the caller.
 */
#include "characters/footsteps.h"

#include "ai/agent.h"
#include "platform/math/random.h"

namespace fb {

void PlayFootsteps(Agent& agent, float& stepTime) {
  const E_MotionType motion = agent.BlackBoard.MotionType;
  if (stepTime >= Time::SinceLevelLoad() || (motion != E_MotionType::Walk && motion != E_MotionType::Run))
    return;
  agent.SoundPlayStep();
  // A walking step at 10 s is followed by one from about 10.4 to 10.43 s, a running one from 10.25
  // to 10.28 s.
  const float stride = motion == E_MotionType::Walk ? 0.4f : 0.25f;
  stepTime = Time::SinceLevelLoad() + Random::Float(stride, stride + 0.03f);
}

}  // namespace fb

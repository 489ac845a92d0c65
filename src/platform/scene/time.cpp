/*
 * Advances a simulated clock by a fixed length a frame, times the scale, and hands the same time
 * out again in physics steps.
 */
#include "platform/scene/time.h"

#include <algorithm>

namespace fb {
namespace {

struct Clocks {
  double sinceLaunch = 0;
  double levelStart = 0;
  double physicsBacklog = 0;
  double delta = 0;
  float scale = 1;
  long frame = 0;
  bool inPhysicsStep = false;
} clocks;

}  // namespace

float Time::Delta() { return clocks.inPhysicsStep ? kPhysicsStep : static_cast<float>(clocks.delta); }
float Time::SinceLevelLoad() { return static_cast<float>(clocks.sinceLaunch - clocks.levelStart); }
double Time::SinceLaunch() { return clocks.sinceLaunch; }
long Time::FrameNumber() { return clocks.frame; }
float Time::Scale() { return clocks.scale; }
// A negative scale becomes 0: time then stands still while frames go on being counted.
void Time::SetScale(float scale) { clocks.scale = std::max(0.0f, scale); }
void Time::Reset() { clocks = {}; }
void Time::RestartLevelClock() { clocks.levelStart = clocks.sinceLaunch; }

void Time::BeginFrame() {
  ++clocks.frame;
  clocks.delta = static_cast<double>(clocks.scale) / kFramesPerSecond;
  clocks.sinceLaunch += clocks.delta;
  clocks.physicsBacklog += clocks.delta;
}

// To be called until it returns false, which also puts Delta back to the frame's length. A backlog
// of two and a half steps gives two and leaves the half.
bool Time::BeginPhysicsStep() {
  clocks.inPhysicsStep = clocks.physicsBacklog >= kPhysicsStep;
  if (clocks.inPhysicsStep) clocks.physicsBacklog -= kPhysicsStep;
  return clocks.inPhysicsStep;
}

}  // namespace fb

#pragma once

/// The game's clocks, in seconds. They count frames, never the wall clock.
namespace fb::Time {

inline constexpr int kFramesPerSecond = 60;
/// The length of a frame whatever the time scale; widgets animate by it.
inline constexpr float kUnscaledDelta = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

/// The scaled length of this frame; during a physics step, the length of that step.
float Delta();
/// Scaled time since the scene was loaded.
float SinceLevelLoad();
/// Scaled time since the game was launched.
double SinceLaunch();
long FrameNumber();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

// The engine's side.
void Reset();
void BeginFrame();
void RestartLevelClock();
/// True as long as another physics step is due in this frame.
bool BeginPhysicsStep();

}  // namespace fb::Time

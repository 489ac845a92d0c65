/*
 * Two readouts for debugging: one averages the frame rate over an interval, the other counts
 * logged exceptions and shows the latest.
 */
#include "ui/overlay/readouts.h"

#include <cmath>

#include "platform/scene/content_check.h"
#include "platform/widgets/text.h"
#include "ui/overlay/gui_manager.h"

namespace fb {

void FpsCounter::Describe(Description& d) {
  d.Field("txtfps", txtfps);
  d.Field("updateInterval", updateInterval);
}

void FpsCounter::EveryFrame() {
  // Delta is a divisor below, and it is 0 while time stands still.
  if (Time::Delta() == 0) return;
  timeleft -= Time::Delta();
  // Dividing the scale by the delta cancels slow motion: at half speed and 60 frames a second, 0.5
  // / (1/120) is still 60.
  accum += Time::Scale() / Time::Delta();
  ++frames;
  if (timeleft <= 0) Report();
}

void FpsCounter::Report() {
  fps = accum / frames;
  // Cut off here but rounded in the text, so 59.7 gives 59 and 60.
  if (GuiManager::Instance) GuiManager::Instance->SetFPS(static_cast<int>(fps));
  if (txtfps) txtfps->text = fmt::format("Fps: {:02}", std::lround(fps));
  timeleft = updateInterval;
  accum = 0;
  frames = 0;
}

void GuiTextDebug::Describe(Description& d) { d.Field("info", info); }

// EveryFrame writes to info without testing it.
void GuiTextDebug::Check(ContentCheck& check) const { check.RequireSet(info, "info"); }

void GuiTextDebug::WhenCreated() {
  Published::WhenCreated();
  listener_.emplace([this](LogLevel level, std::string_view line) {
    if (level != LogLevel::Exception) return;
    ++exceptionCount;
    LastError = line;
  });
}

void GuiTextDebug::EveryFrame() { info->text = fmt::format(" Errors:{} {}", exceptionCount, LastError); }

}  // namespace fb

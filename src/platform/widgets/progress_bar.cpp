/*
 * Keeps a clamped value, writes it to the fill image at once and lets the trail image catch up
 * frame by frame.
 */
#include "platform/widgets/progress_bar.h"

#include "platform/scene/content_check.h"
#include "platform/widgets/image.h"

namespace fb {
namespace {

/// Bar lengths a second.
constexpr float kTrailSpeed = 0.35f;

}  // namespace

void ProgressBar::Describe(Description& d) {
  d.Field("value", value_);
  d.Field("fill", fill);
  d.Field("trail", trail);
}

void ProgressBar::Check(ContentCheck& check) const { check.RequireSet(fill, "fill"); }

void ProgressBar::Animate() {
  // A value dropping from 1 to 0.3 takes the trail 0.7 / 0.35 = 2 seconds; when the value rises
  // above the trail, the trail jumps up with it.
  if (trail) trail->fillAmount = std::max(value_, trail->fillAmount - kTrailSpeed * Time::kUnscaledDelta);
}

void ProgressBar::SetValue(float value) {
  value_ = Clamp01(value);
  if (fill) fill->fillAmount = value_;
}

}  // namespace fb

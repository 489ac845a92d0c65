#include "platform/render/display.h"

#include <malloc.h>

#include "platform/device/device.h"
#include "platform/render/gl/renderer.h"

namespace fb {
namespace {

bool DrawsInSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// The driver's pictures come and go by the megabyte. Left to itself the allocator learns to keep them among
/// the small blocks, where the holes they leave are never given back.
void KeepLargeBlocksApart() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);
}

}  // namespace

Display::Display(bool shown)
    : window_(shown),
      shown_(shown),
      inSoftware_(DrawsInSoftware()),
      renderer_(std::make_unique<gl::Renderer>()) {
  KeepLargeBlocksApart();
}

Display::~Display() = default;

void Display::PollEvents() {
  if (shown_) window_.PollEvents();
}

void Display::Draw() {
  const Rect place = window_.ScreenPlace();
  const IVec2 fitting{place.width, place.height};
  const IVec2 size = inSoftware_ ? glm::min(fitting, Device::Facts().screenSize) : fitting;
  if (!target_ || target_->Size() != size) target_ = std::make_unique<gl::Target>(size, !inSoftware_);
  statistics_ = renderer_->Draw(*target_);
  if (!shown_) return glFinish();
  target_->Show(place);
  window_.Swap();
}

Asset<Texture> Display::LastPicture() const { return target_->Read(); }

Asset<Texture> Display::Screenshot() {
  const gl::Target target(Device::Facts().screenSize, true);
  statistics_ = renderer_->Draw(target);
  return target.Read();
}

}  // namespace fb

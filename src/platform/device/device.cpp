/*
 * Keeps one set of machine facts and one pending exit request for the whole process. Links are
 * checked by scheme before the opener gets them.
 */
#include "platform/device/device.h"

#include "platform/device/log.h"

namespace fb {
namespace {

DeviceFacts current;
ExitRequest requested = ExitRequest::None;

bool IsSafeLink(std::string_view link) {
  return link.starts_with("https://") || link.starts_with("http://") || link.starts_with("market://");
}

}  // namespace

DeviceFacts& Device::Facts() { return current; }

void Device::OpenLink(const std::string& link) {
  if (link.empty()) return;
  if (!IsSafeLink(link)) return Log::Error("Refused to open the link \"{}\"", link);
  if (current.linkOpener) current.linkOpener(link);
}

void Device::Quit() { requested = ExitRequest::Quit; }
void Device::Restart() { requested = ExitRequest::Restart; }
ExitRequest Device::RequestedExit() { return requested; }

// Clears the pending exit too, so a Restart asked for in one run does not carry over into the
// next.
void Device::Reset(DeviceFacts facts) {
  current = std::move(facts);
  requested = ExitRequest::None;
}

}  // namespace fb

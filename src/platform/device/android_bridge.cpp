/*
 * Answers calls to the Android runtime from the facts of this device. An answer is always text: a
 * value, or the class name of the next object in the chain, as "File" from the environment class
 * then answers getPath with the storage directory. The arguments of a call play no part.
 */
#include "platform/device/android_bridge.h"

#include <stdexcept>

#include "platform/device/device.h"

namespace fb {

bool AndroidObject::IsReachable() const {
  return type_ == "android.os.Environment" || type_ == kPlayerClass || type_ == kRestartClass;
}

std::string AndroidObject::Answer(const std::string& member) const {
  const DeviceFacts& device = Device::Facts();
  const auto is = [&](std::string_view type, std::string_view name) {
    return type_ == type && member == name;
  };
  // Takes the error, so that a directory that cannot be examined counts as "removed" instead of
  // throwing.
  std::error_code ignored;
  if (is("android.os.Environment", "getExternalStorageState")) {
    return std::filesystem::is_directory(device.storageDirectory, ignored) ? "mounted" : "removed";
  }
  if (is("android.os.Environment", "getExternalStorageDirectory")) return "File";
  if (is("File", "getPath")) return device.storageDirectory;
  if (is(kPlayerClass, "currentActivity")) return "Activity";
  if (is("Activity", "getPackageName")) return device.appIdentifier;
  if (is("Activity", "getPackageManager")) return "PackageManager";
  if (is("PackageManager", "getPackageInfo")) return "PackageInfo";
  if (is("PackageInfo", "versionCode")) return std::to_string(device.versionCode);
  // The last known member is tested in reverse: whatever has matched nothing so far throws, and
  // only a launch reaches the restart.
  if (!is(kRestartClass, "launch")) throw std::runtime_error(type_ + " has no member " + member);
  Device::Restart();
  return {};
}

}  // namespace fb

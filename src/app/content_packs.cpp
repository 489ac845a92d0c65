/*
 * Works out where the two content packs lie and mounts them, treating the first as required and
 * the second as optional.
 */
#include "app/content_packs.h"

#include <fmt/core.h>

#include "platform/content/packs.h"
#include "platform/device/device.h"

namespace fb {

std::filesystem::path FirstPackIn(const std::filesystem::path& programFolder) {
  return programFolder / "first.pack";
}

std::filesystem::path ExpansionFileIn(const std::filesystem::path& storageFolder) {
  const DeviceFacts app;
  // For version 12 of a.b this gives Android/obb/a.b/main.12.a.b.obb.
  return storageFolder / "Android/obb" / app.appIdentifier /
         fmt::format("main.{}.{}.obb", app.versionCode, app.appIdentifier);
}

bool MountContentPacks(const std::filesystem::path& programFolder,
                       const std::filesystem::path& storageFolder) {
  // Lets a repeated call start with nothing mounted.
  Packs::UnmountAll();
  if (!Packs::Mount(FirstPackIn(programFolder))) {
    throw std::runtime_error(FirstPackIn(programFolder).string() +
                             " is missing or damaged: delete it and run ./play");
  }
  return Packs::Mount(ExpansionFileIn(storageFolder));
}

}  // namespace fb

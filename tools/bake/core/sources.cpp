/*
 * Lists a content folder once, on construction, and parses its files when they are first asked
 * for. The mutex guards only the map of parsed files.
 */
#include "bake/core/sources.h"

#include <algorithm>

#include "bake/core/files.h"
#include "bake/core/yaml.h"

namespace fb::bake {

Sources::Sources(std::filesystem::path folder) : folder_(std::move(folder)), files_(FilesBelow(folder_)) {}

std::string Sources::Resolve(const std::string& name) const {
  if (std::filesystem::is_regular_file(folder_ / (name + ".yaml"))) return name + ".yaml";
  // In the sorted list the names that begin with "a/b." stand together, so the walk ends at the
  // first one that does not.
  for (auto file = std::ranges::lower_bound(files_, name + '.');
       file != files_.end() && file->starts_with(name + '.'); ++file) {
    if (file->ends_with(".yaml")) return *file;
  }
  return {};
}

const Data& Sources::Parsed(const std::string& file) {
  {
    const std::scoped_lock lock(mutex_);
    if (const auto found = parsed_.find(file); found != parsed_.end()) return found->second;
  }
  // Parsing happens outside the lock so that threads do not wait for each other. If two parse the
  // same file, try_emplace keeps the first result. The references handed out stay valid because
  // std::map does not move its entries.
  Data data = ParseYaml(ReadWholeFile(folder_ / file), (folder_.filename() / file).string());
  const std::scoped_lock lock(mutex_);
  return parsed_.try_emplace(file, std::move(data)).first->second;
}

}  // namespace fb::bake

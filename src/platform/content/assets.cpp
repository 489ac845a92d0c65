/*
 * Keeps a single cache of loaded assets, keyed by type and path, and fetches the documents that
 * described assets are read from. A loader runs only on a cache miss. The cache holds a reference
 * of its own, so an asset stays alive until a release call drops it.
 */
#include "platform/content/assets.h"

#include <map>

#include "platform/content/packs.h"

namespace fb {
namespace {

std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
Assets::DocumentSource documentSource;

}  // namespace

std::shared_ptr<const Data> Assets::Document(const std::string& name) {
  const std::string file = name + ".json";
  // Asked before the source, even if the result goes unused: Exists tells the packs' observer of
  // the file when the source supplies the content too.
  const bool baked = Packs::Exists(file);
  if (auto source = documentSource ? documentSource(name) : nullptr) return source;
  return baked ? std::make_shared<const Data>(Data::FromJson(Packs::Read(file), file)) : nullptr;
}

void Assets::SetDocumentSource(DocumentSource source) { documentSource = std::move(source); }

std::shared_ptr<void> Assets::Cached(std::type_index type, const std::string& path,
                                     std::shared_ptr<void> (*load)(const std::string&)) {
  if (const auto found = cache.find({type, path}); found != cache.end()) return found->second;
  std::shared_ptr<void> asset = load(path);
  // Null is not stored, so a missing asset is looked for again next time.
  if (asset) cache[{type, path}] = asset;
  return asset;
}

std::vector<std::pair<std::string, std::shared_ptr<void>>> Assets::AllCached(std::type_index type) {
  std::vector<std::pair<std::string, std::shared_ptr<void>>> all;
  for (const auto& [key, asset] : cache) {
    if (key.first == type) all.emplace_back(key.second, asset);
  }
  return all;
}

void Assets::ReleaseUnused() {
  // Dropping a material can leave its texture unused, so go on until nothing changes.
  while (std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

void Assets::ReleaseAll() { cache.clear(); }

}  // namespace fb

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/content/description.h"

namespace fb {

/// A loaded resource, shared by all who named the same path. Paths have no file ending.
///
/// A type becomes an asset either with `static Asset<T> Load(const std::string& path)`, which gives null
/// when there is no such file, or with a `Describe` function: then it is read from `<path>.data.yaml`.
template <class T>
using Asset = std::shared_ptr<T>;

namespace Assets {

/// The content of a baked text file such as "tables/hat.data"; null when there is none.
std::shared_ptr<const Data> Document(const std::string& name);

/// The baker answers from the sources instead, so that a mistake is reported with its line.
using DocumentSource = std::function<std::shared_ptr<const Data>(const std::string& name)>;
void SetDocumentSource(DocumentSource source);

std::shared_ptr<void> Cached(std::type_index type, const std::string& path,
                             std::shared_ptr<void> (*load)(const std::string&));
std::vector<std::pair<std::string, std::shared_ptr<void>>> AllCached(std::type_index type);

/// Null when there is no such resource.
template <class T>
Asset<T> Load(const std::string& path) {
  return std::static_pointer_cast<T>(
      Cached(typeid(T), path, [](const std::string& name) -> std::shared_ptr<void> {
        if constexpr (requires { T::Load(name); }) {
          return T::Load(name);
        } else {
          const auto document = Document(name + ".data");
          return document ? std::make_shared<T>(ReadAs<T>(*document)) : nullptr;
        }
      }));
}

/// Drops every asset that nothing refers to any more.
void ReleaseUnused();
void ReleaseAll();

}  // namespace Assets

/// By path; a described asset can also be written in place, as a map.
template <class T>
void Read(const Data& data, Asset<T>& asset, const ReadContext&) {
  if constexpr (Described<T>) {
    if (data.IsMap()) return static_cast<void>(asset = std::make_shared<T>(ReadAs<T>(data)));
  }
  if (data.IsNull()) return asset.reset();
  asset = Assets::Load<T>(data.AsText());
  if (!asset) data.Fail("there is no " + std::string(TypeName<T>()) + " \"" + data.AsText() + '"');
}

}  // namespace fb

/*
 * Resolves object names from content, relative to the object that uses them. Fixed forms lead to
 * the object itself, its parent or the top; other paths are searched for under the origin and then
 * under its ancestors, going outwards, so the closest scope wins. LookUpObject answers null for a
 * miss, while ResolveObject reports it through the Data that held the name.
 */
#include <fmt/core.h>

#include "platform/scene/component.h"

namespace fb {
namespace {

/// Level by level, so that the shallowest match wins. `searched` is a subtree that need not be seen again.
SceneObject* FindBelow(SceneObject& top, std::string_view path, const SceneObject* searched) {
  std::vector<SceneObject*> queue{&top};
  // The queue grows while it is walked, so the loop counts by index; the insert could invalidate
  // an iterator.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (queue[i] == searched) continue;
    if (const Ref<SceneObject> found = queue[i]->FindChild(path)) return found.Get();
    queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
  }
  return nullptr;
}

SceneObject& Top(SceneObject& object) { return object.Parent() ? Top(*object.Parent()) : object; }

}  // namespace

SceneObject* LookUpObject(std::string_view path, SceneObject& origin) {
  if (path == ".") return &origin;
  if (path == "..") return origin.Parent();
  if (path == "/") return &Top(origin);
  // "../../Door" sheds three characters for each step up, and climbing past the top gives null.
  if (path.starts_with("../"))
    return origin.Parent() ? LookUpObject(path.substr(3), *origin.Parent()) : nullptr;
  if (path.starts_with('/')) return Top(origin).FindChild(path.substr(1)).Get();
  const SceneObject* searched = nullptr;
  // From C in A/B/C this searches C, then B without C, then A without B, so no subtree is walked
  // twice.
  for (SceneObject* scope = &origin; scope; searched = scope, scope = scope->Parent()) {
    if (SceneObject* found = FindBelow(*scope, path, searched)) return found;
  }
  return nullptr;
}

SceneObject& ResolveObject(const Data& path, const ReadContext& context) {
  if (!context.origin) path.Fail("objects cannot be named here");
  if (SceneObject* found = LookUpObject(path.AsText(), *context.origin)) return *found;
  path.Fail(
      fmt::format("there is no object \"{}\" (seen from \"{}\")", path.AsText(), context.origin->Path()));
}

}  // namespace fb

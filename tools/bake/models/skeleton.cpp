/*
 * Turns a map of named bones into a flat list where a bone refers to its parent by index, and
 * looks bones up by name in that list. A parent must be listed before its children, because
 * reading resolves it among the bones gathered so far; RestPosition relies on this order to arrive
 * at a root.
 */
#include "bake/models/skeleton.h"

#include <algorithm>

#include "bake/models/fields.h"
#include "platform/render/model.h"

namespace fb::bake {

Skeleton Skeleton::Read(const Data& map) {
  Skeleton skeleton;
  for (const Data& entry : map.Items()) {
    const auto& row = ListOf(entry, 3, 4);
    // The offset is the last three values, whether or not a parent's name stands before them.
    const auto at = row.end() - 3;
    const int parent = row.size() == 4 ? skeleton.Require(row[0].AsText(), entry) : -1;
    skeleton.bones.push_back({entry.Key(), parent, {{at[0].AsFloat(), at[1].AsFloat(), at[2].AsFloat()}}});
  }
  if (std::ssize(skeleton.bones) > Model::kMostBones) map.Fail("too many bones");
  return skeleton;
}

int Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(bones, name, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

int Skeleton::Require(std::string_view name, const Data& asker) const {
  const int bone = Find(name);
  if (bone < 0) asker.Fail("there is no bone \"" + std::string(name) + '"');
  return bone;
}

// A side bone without a partner also stands for itself.
int Skeleton::Opposite(int bone) const {
  if (bones.empty()) return bone;
  std::string name = bones[bone].name;
  if (name.ends_with('L') || name.ends_with('R')) name.back() = name.ends_with('L') ? 'R' : 'L';
  const int opposite = Find(name);
  return opposite < 0 ? bone : opposite;
}

Vec3 Skeleton::RestPosition(int bone) const {
  return bone < 0 ? kZero : bones[bone].rest.position + RestPosition(bones[bone].parent);
}

}  // namespace fb::bake

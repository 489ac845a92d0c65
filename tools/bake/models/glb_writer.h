#pragma once

#include <string>

#include "bake/models/skeleton.h"
#include "bake/models/triangles.h"

namespace fb::bake {

struct NamedMesh {
  std::string name;
  Triangles triangles;
};

/// All that a model file holds, in the game's left-handed space.
struct ModelData {
  std::vector<NamedMesh> meshes;
  Skeleton skeleton;
  std::vector<Clip> clips;
};

/// The bytes of a binary glTF file. Empty meshes are left out.
std::string WriteGlb(const ModelData& model);

}  // namespace fb::bake

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/render/mesh.h"

namespace fb {

/// The meshes, skeleton and clips of `<path>.glb`.
struct Model : ClipSet {
  static constexpr int kMostBones = 32;

  /// One mesh node, in the model's space.
  struct Part {
    std::string name;
    Mesh mesh;
    /// The picture that the file gives it, if any.
    Asset<Texture> texture;
  };

  static Asset<Model> Load(const std::string& path);
  /// Throws ContentError for a file that is damaged or that the game cannot draw.
  static Asset<Model> FromBytes(const std::string& name, std::string_view bytes);

  /// Around all parts, at rest.
  Box Bounds() const;

  std::vector<Part> parts;
};

}  // namespace fb

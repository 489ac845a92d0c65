#pragma once

#include <map>

#include "platform/render/gl/gl_name.h"

namespace fb::gl {

/// What a variant of the shader does.
struct Features {
  bool skinned, sway, silhouette, outline, lit, rim, mottled, water, textured, dissolving, fog, blended,
      additive;
  int glows;

  auto operator<=>(const Features&) const = default;
};

/// It lasts as long as the context.
struct Program {
  GLuint name;
  GLint model, normalMatrix, bones, tint, surface, edgeColor;
};

class Programs {
 public:
  /// Compiles the variant when it is first asked for. Throws std::runtime_error when the driver refuses it.
  const Program& Use(const Features& features);

 private:
  std::map<Features, Program> programs_;
};

}  // namespace fb::gl

#pragma once

#include <string_view>

#include "platform/render/texture.h"

namespace fb {

/// How a surface is drawn: `<path>.data.yaml`, or a map written in place. A change shows on every renderer
/// that uses it; MeshRenderer has the same setters for one renderer alone.
class Material {
 public:
  enum class Shading { lit, unlit, water };
  enum class Blend { opaque, alpha, additive };

  void Describe(Description& d);

  /// "_Color", "_Dissolve" and "_MainTex"; any other name throws.
  void SetColor(std::string_view name, const Color& value);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  const Asset<Texture>& GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, Asset<Texture> value);

  Shading shading = Shading::lit;
  Blend blend = Blend::opaque;
  Color color;
  Asset<Texture> texture;
  /// The width of the ink line around it, in pixels of a screen 720 high.
  float outline = 0;
  /// Light along the edges that turn away from the eye.
  float rim = 0;
  /// Metres that the wind moves a vertex for each metre of its height in the model.
  float sway = 0;
  /// Whether clouds and brush marks mottle it.
  bool mottled = false;
  bool twoSided = false;
  bool fog = true;
  /// Off, it is drawn over everything.
  bool depthTest = true;
  /// Lies on another surface: wins against it, and is drawn before all else that is blended.
  bool decal = false;
  /// Draws a dynamic mesh's quads from the highest z to the lowest.
  bool sortQuads = false;
  /// 0 is whole and 1 gone, or the other way round with `reverseDissolve`.
  float dissolve = 0;
  bool reverseDissolve = false;
  Color edgeColor{1, 0.62f, 0.2f, 1};
};

/// Throws unless the two names are the same.
void RequireProperty(std::string_view name, std::string_view known);

}  // namespace fb

/*
 * Describes a material's fields and gives access to three of them by property name. Each accessor
 * first passes the name to RequireProperty, which throws on a mismatch, so a wrong name leaves the
 * material as it was.
 */
#include "platform/render/material.h"

namespace fb {

void RequireProperty(std::string_view name, std::string_view known) {
  if (name != known) throw std::invalid_argument("a material has no such property: " + std::string(name));
}

void Material::Describe(Description& d) {
  d.Field("shading", shading);
  d.Field("blend", blend);
  d.Field("color", color);
  d.Field("texture", texture);
  d.Field("outline", outline);
  d.Field("rim", rim);
  d.Field("sway", sway);
  d.Field("mottled", mottled);
  d.Field("twoSided", twoSided);
  d.Field("fog", fog);
  d.Field("depthTest", depthTest);
  d.Field("decal", decal);
  d.Field("sortQuads", sortQuads);
  d.Field("dissolve", dissolve);
  d.Field("reverseDissolve", reverseDissolve);
  d.Field("edgeColor", edgeColor);
}

void Material::SetColor(std::string_view name, const Color& value) {
  RequireProperty(name, "_Color");
  color = value;
}

void Material::SetFloat(std::string_view name, float value) {
  RequireProperty(name, "_Dissolve");
  dissolve = value;
}

float Material::GetFloat(std::string_view name) const {
  RequireProperty(name, "_Dissolve");
  return dissolve;
}

// Gives the field itself and not a copy, so a reference kept from here shows a later SetTexture
// and must not outlive the material.
const Asset<Texture>& Material::GetTexture(std::string_view name) const {
  RequireProperty(name, "_MainTex");
  return texture;
}

void Material::SetTexture(std::string_view name, Asset<Texture> value) {
  RequireProperty(name, "_MainTex");
  texture = std::move(value);
}

}  // namespace fb

#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/lighting.h"

namespace fb {
namespace {

/// About how far ahead of the camera the player stands.
constexpr float kFocusDistance = 9;

constexpr Material::Shading kUnlit = Material::Shading::unlit;
constexpr Material::Blend kAlpha = Material::Blend::alpha;
constexpr Material::Blend kAdditive = Material::Blend::additive;
const Material kSilhouette{.shading = kUnlit, .blend = kAlpha, .fog = false};
const Material kSky{.shading = kUnlit, .blend = kAlpha, .twoSided = true, .fog = false};
const Material kSprites[2][2] = {
    {{.shading = kUnlit, .blend = kAlpha, .twoSided = true},
     {.shading = kUnlit, .blend = kAdditive, .twoSided = true}},
    {{.shading = kUnlit, .blend = kAlpha, .twoSided = true, .fog = false, .depthTest = false},
     {.shading = kUnlit, .blend = kAdditive, .twoSided = true, .fog = false, .depthTest = false}}};

DrawPass PassOf(const DrawItem& item) {
  const Material& material = *item.material;
  if (!material.depthTest) return DrawPass::OnTop;
  if (material.decal) return DrawPass::Decals;
  if (material.blend != Material::Blend::opaque) return DrawPass::Blended;
  return material.outline > 0 || !item.skin.empty() ? DrawPass::Figures : DrawPass::Scenery;
}

void AddCorners(Mesh& mesh, int a, int b, int c, int d) {
  mesh.triangles.insert(mesh.triangles.end(), {a, b, c, a, c, d});
}

/// A dome of radius 1 that is clear at the horizon.
void BuildSky(Mesh& dome) {
  constexpr int kSides = 16;
  for (const float degrees : {0.f, 8.f, 18.f, 32.f, 90.f}) {
    for (int side = 0; side < kSides; ++side) {
      const int here = static_cast<int>(dome.vertices.size()), next = here - side + (side + 1) % kSides;
      dome.vertices.push_back(FromEuler({-degrees, 360.f * static_cast<float>(side) / kSides, 0}) * kForward);
      dome.colors.push_back(kWhite.WithAlpha(glm::smoothstep(0.f, 32.f, degrees)));
      if (degrees > 0) AddCorners(dome, here, next, next - kSides, here - kSides);
    }
  }
}

}  // namespace

void DrawList::Gather(const Camera& camera) {
  LookThrough(camera);
  items_.clear();
  glows_.clear();
  sprites_.Clear();
  for (Drawable* drawable : Drawable::Live()) {
    if (camera.layers.Has(drawable->Object().layer)) drawable->Guarded([&] { drawable->Submit(*this); });
  }
  if (const Ref<Lighting> light = Lighting::Current(); light && light->zenith.a > 0 && !camera.overlay)
    AddSky(light->zenith, camera.farPlane * 0.98f);
  std::ranges::sort(items_, {}, [](const DrawItem& item) { return std::pair(item.pass, item.order); });
  KeepNearestGlows();
}

void DrawList::LookThrough(const Camera& camera) {
  viewProjection_ = camera.Projection() * camera.View();
  frustum_ = Frustum(viewProjection_);
  eye_ = camera.Object().Position();
  right_ = camera.Object().Right();
  up_ = camera.Object().Up();
  forward_ = camera.Object().Forward();
}

void DrawList::Add(DrawItem item) {
  item.pass = PassOf(item);
  // Solid things go from near to far, which spares the pixels behind them; the rest from far to near.
  const float depth = Dot(item.bounds.center - eye_, forward_);
  item.order = item.pass < DrawPass::Sky ? depth : -depth;
  items_.push_back(item);
}

void DrawList::AddSilhouette(DrawItem item, const Color& color) {
  items_.push_back({.mesh = item.mesh,
                    .material = &kSilhouette,
                    .matrix = item.matrix,
                    .skin = item.skin,
                    .color = color,
                    .pass = DrawPass::Silhouettes});
}

void DrawList::AddSky(const Color& zenith, float radius) {
  if (sky_.vertices.empty()) BuildSky(sky_);
  items_.push_back({.mesh = &sky_,
                    .material = &kSky,
                    .matrix = Compose(eye_, kNoRotation, Vec3(radius)),
                    .color = zenith,
                    .pass = DrawPass::Sky});
}

void DrawList::AddSprite(const SpriteStyle& style, const SpriteQuad& quad) {
  const Material* material = &kSprites[style.onTop][style.additive];
  if (items_.empty() || items_.back().material != material || items_.back().texture != style.texture) {
    const int first = static_cast<int>(sprites_.triangles.size());
    items_.push_back({.mesh = &sprites_,
                      .material = material,
                      .texture = style.texture,
                      .first = first,
                      .count = 0,
                      .pass = style.onTop ? DrawPass::OnTop : DrawPass::Sprites,
                      .order = static_cast<float>(first)});
  }
  const int corner = static_cast<int>(sprites_.vertices.size());
  for (const Vec2 side : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    sprites_.vertices.push_back(quad.center + quad.right * (2 * side.x - 1) + quad.up * (2 * side.y - 1));
    sprites_.uvs.emplace_back(quad.uv.x + quad.uv.width * side.x, quad.uv.y + quad.uv.height * side.y);
    sprites_.colors.push_back(quad.color);
  }
  AddCorners(sprites_, corner, corner + 1, corner + 2, corner + 3);
  items_.back().count += 6;
}

void DrawList::AddGlow(GlowItem glow) {
  glow.distance = Distance(glow.position, eye_ + forward_ * kFocusDistance);
  if (Sees({glow.position, Vec3(glow.range * 1.5f)})) glows_.push_back(glow);
}

void DrawList::KeepNearestGlows() {
  if (glows_.size() <= kMostGlows) return;
  std::ranges::sort(glows_, {}, &GlowItem::distance);
  // Those about to be left out dim first, so that none is seen to switch.
  const float limit = glows_[kMostGlows].distance;
  glows_.resize(kMostGlows);
  for (GlowItem& glow : glows_) glow.color *= Clamp01((limit - glow.distance) / 2);
}

}  // namespace fb

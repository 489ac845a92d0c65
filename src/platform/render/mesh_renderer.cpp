/*
 * Turns a model's parts, or one mesh filled by code, into draw items for a draw list. Submit and
 * SubmitSilhouette both go through VisitParts, which picks the parts, culls those of a model and
 * lets ItemOf combine the material with this renderer's own colour, tint and dissolve. The bounds
 * used for culling also decide, through NoteView, whether the renderer counts as visible.
 */
#include "platform/render/mesh_renderer.h"

#include <algorithm>

#include "platform/animation/animator.h"
#include "platform/render/draw_list.h"
#include "platform/render/model.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

const Material kPlain{.mottled = true};

}  // namespace

MeshRenderer::MeshRenderer() = default;
// Defined here, where Mesh is a complete type, as the unique_ptr to it needs for deletion.
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::Describe(Description& d) {
  d.Field("model", model);
  d.Field("part", part);
  d.Field("material", materials);
  d.Field("tint", tint);
  d.Field("dissolve", dissolve);
}

void MeshRenderer::Check(ContentCheck& check) const {
  check.Require(part.empty() || (model && std::ranges::count(model->parts, part, &Model::Part::name) > 0),
                "the model has no part \"" + part + '"');
}

void MeshRenderer::WhenCreated() { animator_ = Object().GetInParents<Animator>(); }

void MeshRenderer::WhenDisabled() {
  Drawable::WhenDisabled();
  visible_ = false;
}

Mesh& MeshRenderer::DynamicMesh() {
  if (!dynamicMesh_) dynamicMesh_ = std::make_unique<Mesh>();
  return *dynamicMesh_;
}

void MeshRenderer::SetMaterial(const Asset<Material>& material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = material;
  ownColor_.reset();
  dissolve = -1;
}

void MeshRenderer::SetMaterials(const std::vector<Asset<Material>>& list) {
  materials = list;
  ownColor_.reset();
  dissolve = -1;
}

void MeshRenderer::SetColor(std::string_view name, const Color& value) {
  RequireProperty(name, "_Color");
  ownColor_ = value;
}

Color MeshRenderer::GetColor(std::string_view name) const {
  RequireProperty(name, "_Color");
  return ownColor_.value_or(MaterialOf(0).color);
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
  RequireProperty(name, "_Dissolve");
  // Negative means that the material's own value holds, so a value set here may not fall below 0.
  dissolve = std::max(value, 0.f);
}

float MeshRenderer::GetFloat(std::string_view name) const {
  RequireProperty(name, "_Dissolve");
  return dissolve < 0 ? MaterialOf(0).dissolve : dissolve;
}

const Material& MeshRenderer::MaterialOf(std::size_t index) const {
  // With two materials, index 3 gives the second. The empty case is tested first because size() -
  // 1 would wrap round; a null entry falls back to kPlain.
  const Material* material =
      materials.empty() ? nullptr : materials[std::min(index, materials.size() - 1)].get();
  return material ? *material : kPlain;
}

Box MeshRenderer::BoundsOf(const Mesh& mesh) const {
  // A skinned box of 1 by 2 by 2 has a diagonal of 3 and becomes a cube with sides of 4.5.
  Box bounds = mesh.bounds;
  // A pose can reach about this far in any direction.
  if (!mesh.joints.empty()) bounds.size = Vec3(Length(bounds.size) * 1.5f);
  return bounds.Transformed(Object().Matrix());
}

Box MeshRenderer::Bounds() const {
  if (dynamicMesh_) return BoundsOf(*dynamicMesh_);
  if (!model) return {Object().Position(), kZero};
  // The box is kept until the object's place version or the model changes. A dynamic mesh has
  // returned before this and is not cached, as code may refill it.
  if (boundsVersion_ == Object().PlaceVersion() && boundsModel_ == model.get()) return bounds_;
  std::optional<Box> all;
  for (const Model::Part& each : model->parts) {
    if (!part.empty() && each.name != part) continue;
    const Box own = BoundsOf(each.mesh);
    all = Enclosing(all.value_or(own), own);
  }
  boundsVersion_ = Object().PlaceVersion();
  boundsModel_ = model.get();
  return bounds_ = all.value_or(Box());
}

void MeshRenderer::NoteView(const Frustum* view) { visible_ = view && view->Touches(Bounds()); }

DrawItem MeshRenderer::ItemOf(const Mesh& mesh, const Material& material) const {
  // With `reverseDissolve` a value of 0.3 goes out as 0.7, so the test against 1 in VisitParts
  // means gone in both directions.
  const float value = Clamp01(dissolve < 0 ? material.dissolve : dissolve);
  return {.mesh = &mesh,
          .material = &material,
          .texture = material.texture.get(),
          .matrix = Object().Matrix(),
          .color = ownColor_.value_or(material.color) * tint,
          .dissolved = material.reverseDissolve ? 1 - value : value,
          .bounds = BoundsOf(mesh)};
}

template <class Visit>
void MeshRenderer::VisitParts(const DrawList& list, Visit visit) {
  if (dynamicMesh_) return visit(ItemOf(*dynamicMesh_, MaterialOf(0)));
  if (!model || !list.Sees(Bounds())) return;
  std::size_t index = 0;
  for (const Model::Part& each : model->parts) {
    if (!part.empty() && each.name != part) continue;
    // Counted before culling, so that a part out of view does not shift the materials of those
    // after it. Parts skipped by name do not count, so a lone named part takes the first material.
    DrawItem item = ItemOf(each.mesh, MaterialOf(index++));
    if (item.dissolved >= 1 || !list.Sees(item.bounds)) continue;
    if (!item.texture) item.texture = each.texture.get();
    if (animator_ && !each.mesh.joints.empty()) item.skin = animator_->SkinMatrices();
    visit(item);
  }
}

void MeshRenderer::Submit(DrawList& list) {
  VisitParts(list, [&](const DrawItem& item) { list.Add(item); });
}

void MeshRenderer::SubmitSilhouette(DrawList& list, const Color& color) {
  VisitParts(list, [&](const DrawItem& item) {
    if (item.material->blend == Material::Blend::opaque) list.AddSilhouette(item, color);
  });
}

}  // namespace fb

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"

namespace fb {

class Animator;
struct DrawItem;
struct Mesh;
struct Model;

/// Draws a model, posed by the Animator of its object or the nearest ancestor, or a mesh that code fills.
class MeshRenderer : public Drawable {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void WhenCreated() override;
  void WhenDisabled() override;
  void Submit(DrawList& list) override;

  /// Whether the main camera had it in view at the end of the last frame.
  bool IsVisible() const { return visible_; }
  /// Around all it draws, in the world.
  Box Bounds() const;
  /// Drawn in place of a model, and never culled. Call its MarkChanged after every change.
  Mesh& DynamicMesh();

  /// Both forget what SetColor and SetFloat have set.
  void SetMaterial(const Asset<Material>& material);
  void SetMaterials(const std::vector<Asset<Material>>& list);

  /// "_Color" and "_Dissolve" of all its materials, for this renderer alone.
  void SetColor(std::string_view name, const Color& value);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  // The engine's side.
  void NoteView(const Frustum* view) override;
  /// Draws, in this colour, what scenery hides of it.
  void SubmitSilhouette(DrawList& list, const Color& color);

  Asset<Model> model;
  /// The one mesh node to draw; empty for all.
  std::string part;
  /// One for each part; the last serves the rest.
  std::vector<Asset<Material>> materials;
  /// Multiplies the material's colour.
  Color tint;
  /// Stands for the material's when it is not negative.
  float dissolve = -1;

 private:
  const Material& MaterialOf(std::size_t index) const;
  DrawItem ItemOf(const Mesh& mesh, const Material& material) const;
  Box BoundsOf(const Mesh& mesh) const;
  template <class Visit>
  void VisitParts(const DrawList& list, Visit visit);

  std::unique_ptr<Mesh> dynamicMesh_;
  Ref<Animator> animator_;
  std::optional<Color> ownColor_;
  mutable Box bounds_;
  mutable unsigned boundsVersion_ = 0;
  mutable const Model* boundsModel_ = nullptr;
  bool visible_ = false;
};

}  // namespace fb

/*
 * Draws a whole frame into a target: a colour clear, then the cameras and the runs of the flat
 * layer, interleaved from back to front. Draw sets the state the frame shares, sorts the cameras,
 * and has the layer painted and uploaded before anything is drawn, because the stretches recorded
 * while painting tell DrawInTurn when a camera's turn comes. For a camera, the list is gathered
 * first, the view block is filled from it, and then its items are drawn. Mesh draws and canvas
 * runs both end in Count, which sums what Draw returns.
 */
#include "platform/render/gl/renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/gl/noise.h"
#include "platform/render/immediate.h"
#include "platform/render/lighting.h"
#include "platform/render/model.h"

namespace fb::gl {
namespace {

/// The shader's uniform block.
struct ViewBlock {
  // Order and types must match the shader's View block, and kMostGlows the length of its arrays.
  // With nothing but mat4 and vec4 in it, std140 adds no padding.
  Mat4 viewProjection;
  Vec4 eye, toSun, sun, shade, sky, haze, screen;
  std::array<Vec4, DrawList::kMostGlows> glowPlace, glowColor;
};

Vec4 With(const Color& color, float w) { return {color.r, color.g, color.b, w}; }

/// The scale and offset that take a range to 0..1.
Vec2 Ramp(const Vec2& range) { return Vec2(1, -range.x) / (range.y - range.x); }

Atmosphere CurrentAtmosphere() {
  if (const Ref<Lighting> light = Lighting::Current()) return *light;
  // Without lighting, fog begins a million units away, so it does not show.
  return {.fog = {1e6f, 2e6f}, .clouds = 0, .vignette = 0};
}

void SetState(const DrawItem& item, bool writesDepth) {
  const Material& material = *item.material;
  const bool silhouette = item.pass == DrawPass::Silhouettes;
  Switch(GL_BLEND, material.blend != Material::Blend::opaque);
  Switch(GL_DEPTH_TEST, material.depthTest);
  Switch(GL_CULL_FACE, !material.twoSided);
  Switch(GL_POLYGON_OFFSET_FILL, material.decal);
  Switch(GL_STENCIL_TEST, silhouette);
  // A silhouette passes only where something nearer has already been drawn, which is where the
  // figure is hidden.
  glDepthFunc(silhouette ? GL_GREATER : GL_LEQUAL);
  glDepthMask(writesDepth);
  glCullFace(GL_BACK);
  // Front faces wind clockwise. A mirroring matrix, with a negative determinant, reverses the
  // winding, so the rule is reversed with it.
  glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
}

void SetBones(const Program& program, std::span<const Mat4> skin) {
  std::array<glm::mat3x4, Model::kMostBones> rows;
  const std::size_t count = std::min(skin.size(), rows.size());
  // The transpose turns rows into columns, and the narrower type drops the fourth, so a bone takes
  // three vec4 instead of four. Bones past kMostBones are left out.
  for (std::size_t bone = 0; bone < count; ++bone) rows[bone] = glm::transpose(skin[bone]);
  glUniform4fv(program.bones, static_cast<int>(count) * 3, glm::value_ptr(rows[0]));
}

void SetUniforms(const Program& program, const DrawItem& item) {
  const Material& material = *item.material;
  glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(item.matrix));
  // GL_TRUE transposes the inverse on upload. The inverse transpose keeps normals at right angles
  // to the surface under uneven scaling.
  glUniformMatrix3fv(program.normalMatrix, 1, GL_TRUE, glm::value_ptr(glm::inverse(glm::mat3(item.matrix))));
  glUniform4fv(program.tint, 1, &item.color.r);
  glUniform4f(program.surface, material.outline, material.rim, material.sway, item.dissolved);
  glUniform3fv(program.edgeColor, 1, &material.edgeColor.r);
  if (!item.skin.empty()) SetBones(program, item.skin);
}

void SetClip(const std::optional<Rect>& clip, const Vec2& scale) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const IVec2 corner = glm::round(Vec2(clip->x, clip->y) * scale);
  // A negative width or height becomes 0, which clips everything; glScissor rejects negative
  // sizes.
  const IVec2 size = glm::round(glm::max(Vec2(clip->width, clip->height), 0.f) * scale);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

FrameStatistics Renderer::Draw(const Target& target) {
  statistics_ = {};
  size_ = target.Size();
  target.BeginDrawing();
  glActiveTexture(GL_TEXTURE1);
  Bind(NoiseTile(), true);
  // Back to unit 0, so that later texture binds replace the picture and leave the noise in place.
  glActiveTexture(GL_TEXTURE0);
  // Colours arrive already multiplied by alpha, so the source is added as it is. The target's own
  // alpha is left unchanged.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  glPolygonOffset(-2, -8);
  // A silhouette colours each pixel once.
  glStencilFunc(GL_NOTEQUAL, 1, 1);
  // The first fragment to pass writes 1, and the test then turns others away until the stencil is
  // next cleared.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  Clear();
  cameras_.assign(Camera::Live().begin(), Camera::Live().end());
  // Stable, so cameras with equal values keep their order in Camera::Live(). PaintCanvas relies on
  // the ascending order.
  std::ranges::stable_sort(cameras_, {}, &Camera::overCanvasesBelow);
  PaintCanvas();
  DrawInTurn();
  return statistics_;
}

void Renderer::DrawInTurn() {
  std::size_t camera = 0, run = 0;
  for (const Stretch& stretch : stretches_) {
    // `camera` and `run` carry over between stretches, so each camera and each run is drawn once.
    for (; camera < stretch.camerasBefore; ++camera) DrawCamera(*cameras_[camera]);
    DrawCanvas(run, stretch.runsEnd);
    run = stretch.runsEnd;
  }
}

// The layer is painted and uploaded whole, and drawn in stretches: each camera among the canvases begins one
// that reaches up to the next such camera's value.
void Renderer::PaintCanvas() {
  // Take two cameras whose values do not exceed the starting `from`, then one at 5. The painter is
  // asked for orders up to 5, which gives a stretch with camerasBefore 2, then for the rest up to
  // kMost, which gives one with 3. DrawInTurn then draws two cameras, the first runs, the third
  // camera and the remaining runs.
  canvas_.Clear();
  stretches_.clear();
  CanvasBatch::Orders orders;
  for (std::size_t camera = 0; camera < cameras_.size(); ++camera) {
    // A camera with the same value as the one before it starts no stretch; both are drawn after
    // the same runs.
    if (cameras_[camera]->overCanvasesBelow <= orders.from) continue;
    orders.below = cameras_[camera]->overCanvasesBelow;
    if (CanvasBatch::painter) CanvasBatch::painter(canvas_, orders);
    stretches_.push_back({camera, canvas_.Runs().size()});
    // A stretch ends on a run boundary, so what is painted next must not lengthen its last run.
    canvas_.EndRun();
    orders.from = orders.below;
  }
  orders.below = CanvasBatch::Orders::kMost;
  if (CanvasBatch::painter) CanvasBatch::painter(canvas_, orders);
  Immediate::RunPass(canvas_);
  // Added even when there are no cameras or runs, so that DrawInTurn reaches the last camera.
  stretches_.push_back({cameras_.size(), canvas_.Runs().size()});
  canvasBuffer_.Fill(canvas_.Vertices());
}

void Renderer::Clear() {
  const Ref<Camera> camera = Camera::Main();
  // The sky is also the colour that fog fades to, so distant things merge into the background.
  const Color color = !camera ? kBlack : Lighting::Current() ? Lighting::Current()->sky : camera->background;
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::DrawCamera(const Camera& camera) {
  list_.Gather(camera);
  if (std::ranges::any_of(list_.Items(), [](const DrawItem& item) { return item.material->depthTest; })) {
    // glClear obeys the depth mask, which the last item drawn may have left off. Clearing here
    // lets a camera draw over the earlier ones whatever their depth; one whose items all ignore
    // depth skips it.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  SetView(list_.ViewProjection(), camera.fieldOfView);
  for (const DrawItem& item : list_.Items()) DrawWithOutline(item);
}

void Renderer::SetView(const Mat4& viewProjection, float fieldOfView) {
  const Atmosphere air = CurrentAtmosphere();
  // Members are filled by position. For sky.w, a field of view of 60 degrees gives 2 * 0.577 /
  // 720, about 0.0016. Glow slots that are not filled below stay zero and add no light.
  ViewBlock block{viewProjection,
                  {list_.Eye(), Time::SinceLevelLoad()},
                  {air.sunTurn * -kForward, air.bands == 3 ? 0.38f : 0.03f},
                  With(air.sun, air.clouds),
                  With(air.shade, air.vignette),
                  With(air.sky, 2 * std::tan(Radians(fieldOfView) / 2) / 720),
                  {Ramp(air.fog), Ramp(air.mist)},
                  {2.f / size_, 0, 0}};
  for (std::size_t i = 0; const GlowItem& glow : list_.Glows()) {
    block.glowPlace[i] = {glow.position, 1 / glow.range};
    block.glowColor[i++] = {glow.color, 0};
  }
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_);
  // Allocating the store afresh lets draws already issued keep the block they were given, though
  // the buffer is refilled several times a frame.
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

// Four glows give (4 + 2) / 3 * 3 = 6, so the shader loops over two empty slots. Unlit items ask
// for none, which saves variants.
Features Renderer::FeaturesOf(const DrawItem& item) const {
  const Material& material = *item.material;
  const bool lit = material.shading != Material::Shading::unlit;
  return {.skinned = !item.skin.empty(),
          .sway = material.sway != 0,
          .silhouette = item.pass == DrawPass::Silhouettes,
          .lit = lit,
          .rim = material.rim > 0,
          .mottled = material.mottled,
          .water = material.shading == Material::Shading::water,
          .textured = item.texture != nullptr,
          .dissolving = item.dissolved > 0,
          .fog = material.fog,
          .blended = material.blend != Material::Blend::opaque,
          .additive = material.blend == Material::Blend::additive,
          // In threes, because each count is a shader of its own.
          .glows = lit ? (static_cast<int>(list_.Glows().size()) + 2) / 3 * 3 : 0};
}

void Renderer::DrawWithOutline(const DrawItem& item) {
  if (item.mesh->triangles.empty()) return;
  const Features features = FeaturesOf(item);
  const bool outlined = item.material->outline > 0;
  Bind(*item.mesh, *item.material);
  if (item.texture) Bind(*item.texture, features.lit);
  // Blended items leave depth alone, so that things behind them can still be drawn later; outlined
  // ones write it, as the passes below depend on it.
  SetState(item, !features.blended || outlined);
  if (features.blended && outlined) {
    // Its depth goes first, so that a fading figure does not show its own inside.
    glColorMask(false, false, false, false);
    // The same program runs again for the colour, so depths come out equal and pass GL_LEQUAL,
    // while surfaces further inside fail.
    DrawTriangles(item, features);
    glColorMask(true, true, true, true);
  }
  DrawTriangles(item, features);
  if (!outlined) return;
  glEnable(GL_CULL_FACE);
  // With front faces culled, only the far side of the swollen hull is drawn, and it shows just
  // around the figure's edge. Culling is switched on for two-sided materials too.
  glCullFace(GL_FRONT);
  // `lit` makes the shader take alpha from the tint; a lit vertex's alpha says how strongly light
  // acts on it. Sway and skin must match the figure, or the outline would drift off it.
  DrawTriangles(item, {.skinned = features.skinned,
                       .sway = features.sway,
                       .outline = true,
                       .lit = true,
                       .dissolving = features.dissolving,
                       .fog = features.fog,
                       .blended = features.blended});
}

void Renderer::DrawTriangles(const DrawItem& item, const Features& features) {
  SetUniforms(programs_.Use(features), item);
  // A negative count stands for as many corners as the mesh has. `first` counts indices, so 6
  // becomes a byte offset of 24.
  const int corners = item.count < 0 ? static_cast<int>(item.mesh->triangles.size()) : item.count;
  glDrawElements(GL_TRIANGLES, corners, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(item.first * sizeof(int)));
  Count(corners);
}

void Renderer::DrawCanvas(std::size_t first, std::size_t end) {
  static const Material flat{.blend = Material::Blend::alpha, .twoSided = true, .depthTest = false};
  // Stands in for a mesh item, so that SetState and SetUniforms serve the layer too.
  const DrawItem item{.material = &flat};
  if (first == end) return;
  const Vec2 screen = Device::Facts().screenSize;
  SetView(glm::ortho(0.f, screen.x, 0.f, screen.y), 0);
  SetState(item, false);
  canvasBuffer_.Bind();
  for (const CanvasBatch::Run& run : canvas_.Runs().subspan(first, end - first)) {
    SetUniforms(programs_.Use({.textured = run.texture != nullptr, .blended = true}), item);
    if (run.texture) Bind(*run.texture, false);
    // Clips are in screen units and the scissor in target pixels. With a target twice the screen's
    // size, a clip at 100 starts at pixel 200.
    SetClip(run.clip, size_ / screen);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    Count(run.count);
  }
  // The scissor also limits clears and blits, so it must not outlast the layer.
  SetClip({}, {});
}

// Depth passes and outlines are counted too: a fading outlined item adds three draw calls.
void Renderer::Count(int corners) {
  statistics_.triangles += corners / 3;
  ++statistics_.drawCalls;
}

}  // namespace fb::gl

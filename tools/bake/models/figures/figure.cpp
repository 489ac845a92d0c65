/*
 * Builds a figure's meshes, skeleton and clips from its description and writes them as GLB files,
 * with a further file for each cut. Work is done at the size in which poses are written; Finished
 * drops the resting tracks and applies the figure's size last. A cut body has one mesh and one
 * clip, to which AddPiece adds a piece at a time with its bone numbers shifted.
 */
#include "bake/models/figures/figure.h"

#include "bake/models/figures/clip_sampler.h"
#include "bake/models/figures/cut.h"
#include "bake/models/mesh_builder.h"

namespace fb::bake {
namespace {

ModelData BuildMeshes(const Data& source) {
  ModelData model{.skeleton = Skeleton::Read(source["bones"])};
  MeshBuilder builder(model.skeleton);
  for (const Data& mesh : source["meshes"].Items()) model.meshes.push_back({mesh.Key(), builder.Build(mesh)});
  return model;
}

Triangles Whole(const ModelData& model) {
  Triangles all;
  for (const NamedMesh& mesh : model.meshes) Append(all, mesh.triangles);
  return all;
}

void Resize(ModelData& model, float size) {
  for (NamedMesh& mesh : model.meshes) Transform(mesh.triangles, Compose(kZero, kNoRotation, Vec3(size)));
  for (Bone& bone : model.skeleton.bones) bone.rest.position *= size;
  for (Clip& clip : model.clips) {
    for (Track& track : clip.tracks) {
      for (Vec4& value : track.values) value *= track.channel == Track::Channel::Position ? size : 1;
    }
  }
}

ModelData Finished(ModelData model, const Data& source) {
  // Done before the resize, so that the tolerance for resting tracks means the same at any size.
  DropRestingTracks(model.clips, model.skeleton);
  Resize(model, source["size"].AsFloat());
  return model;
}

Cut ReadCut(const Data& data, const Skeleton& skeleton) {
  Cut cut{Normalized(ReadAs<Vec3>(data["normal"]))};
  cut.distance = Dot(cut.normal, ReadAs<Vec3>(data["at"]));
  for (const Data& bone : data["through"].Items())
    cut.through.push_back(skeleton.Require(bone.AsText(), bone));
  return cut;
}

/// Two skeletons leave no bones for gear: what `pose` shows of it is fixed to the body, the rest is left out.
Triangles WithGearFixed(Triangles body, const Skeleton& skeleton, const Pose& pose) {
  // Sizes belong to the bones as they were, so hidden gear has to go before the corners move to
  // body bones.
  std::erase_if(body,
                [&](const Triangle& triangle) { return pose.sizes[triangle.corners[0].bone].z < 0.5f; });
  ForEachCorner(body, [&](Corner& corner) {
    while (corner.bone >= kBodyBones) corner.bone = skeleton.bones[corner.bone].parent;
  });
  return body;
}

void AddPiece(ModelData& model, Triangles piece, const Skeleton& skeleton, const Clip& fall) {
  // The piece's bones go behind those already there: with 20 in place, bone 3 becomes 23, and
  // parents, corners and tracks shift alike.
  const int first = static_cast<int>(model.skeleton.bones.size());
  for (Bone bone : std::span(skeleton.bones).first(kBodyBones)) {
    bone.name = fall.name + '.' + bone.name;
    if (bone.parent >= 0) bone.parent += first;
    model.skeleton.bones.push_back(bone);
  }
  ForEachCorner(piece, [&](Corner& corner) { corner.bone += first; });
  Append(model.meshes[0].triangles, piece);
  for (const Track& track : fall.tracks) {
    // Gear bones were not copied, so their tracks would have nothing to move.
    if (track.bone < kBodyBones) model.clips[0].tracks.emplace_back(track).bone += first;
  }
}

}  // namespace

ModelData BuildFigure(const Data& source) {
  ModelData model = BuildMeshes(source);
  std::vector<Smear> smears;
  // AddSmear is handed the skeleton and the last mesh, so it runs before the pose book and the rig
  // are made from them.
  for (const Data& smear : source["smears"].Items())
    smears.push_back(AddSmear(smear, model.skeleton, model.meshes.back().triangles));
  const PoseBook book(source["poses"], model.skeleton);
  const Rig rig(model.skeleton, Whole(model), source["bones"]);
  for (const Data& clip : source["clips"].Items())
    model.clips.push_back(SampleClip(Motion(clip, book, source["size"].AsFloat()), rig, smears));
  return Finished(std::move(model), source);
}

ModelData BuildCutBody(const Data& source, const Data& cutSource) {
  const ModelData figure = BuildMeshes(source);
  const Skeleton& skeleton = figure.skeleton;
  const PoseBook book(source["poses"], skeleton);
  ModelData model{.meshes = {{"body"}}, .clips = {{.name = "fall"}}};
  Cut cut = ReadCut(cutSource, skeleton);
  for (const Data& fall : cutSource["pieces"].Items()) {
    const Motion motion(fall, book, 1);
    const Triangles piece = cut.Piece(Whole(figure), skeleton);
    // The rig is given the piece alone, so that settling goes by its own faces and not by those of
    // the part cut off.
    const Clip clip = SampleClip(motion, Rig(skeleton, piece, source["bones"]), {});
    AddPiece(model, WithGearFixed(piece, skeleton, motion.At(0)), skeleton, clip);
    // The next piece is what lies on the other side of the same plane.
    cut = cut.Reversed();
  }
  return Finished(std::move(model), source);
}

void BakeFigure(Job& job) {
  const Data source = job.Yaml();
  job.Write(job.Stem() + ".glb", WriteGlb(BuildFigure(source)));
  if (const Data* cuts = source.Find("cuts")) {
    for (const Data& cut : cuts->Items())
      job.Write(job.Stem() + '_' + cut.Key() + ".glb", WriteGlb(BuildCutBody(source, cut)));
  }
}

}  // namespace fb::bake

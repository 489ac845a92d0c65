/*
 * Builds a skeleton's pose in layers and turns it into skinning matrices. Rest has to come first:
 * it sizes the pose, Apply looks bones up in it with a checked index, and MoveTowards walks over
 * it. Clips then overwrite or add to the bones, and the matrices are written from the result.
 */
#include "platform/animation/pose.h"

namespace fb {
namespace {

void ApplyTrack(BonePose& bone, const Track& track, float time, bool adds) {
  const Vec4 value = track.Sample(time), first = track.values.front();
  if (track.channel == Track::Channel::Rotation) {
    const Quat sampled = Normalized(AsRotation(value));
    // With unit keys, a track that still stands at its first key cancels out here and leaves the
    // layers below unchanged.
    bone.rotation = adds ? bone.rotation * Inverse(AsRotation(first)) * sampled : sampled;
  } else {
    Vec3& vector = track.channel == Track::Channel::Position ? bone.position : bone.scale;
    vector = adds ? vector + Vec3(value - first) : Vec3(value);
  }
}

}  // namespace

void Pose::Rest(std::span<const Bone> bones) {
  bones_.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) bones_[i] = bones[i].rest;
}

void Pose::Apply(const Clip& clip, float time, BlendMode mode) {
  for (const Track& track : clip.tracks) {
    if (track.bone >= 0) ApplyTrack(bones_.at(track.bone), track, time, mode == BlendMode::Additive);
  }
}

void Pose::MoveTowards(const Pose& other, float share) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const BonePose &from = bones_[i], &to = other.bones_[i];
    bones_[i] = {Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share),
                 Lerp(from.scale, to.scale, share)};
  }
}

void Pose::WriteBoneMatrices(std::span<const Bone> bones, std::vector<Mat4>& matrices) const {
  matrices.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Mat4 local = Compose(bones_[i].position, bones_[i].rotation, bones_[i].scale);
    // One pass is enough because a parent comes earlier in the list, so its matrix is already
    // finished.
    matrices[i] = bones[i].parent < 0 ? local : matrices[bones[i].parent] * local;
  }
}

void Pose::WriteSkinMatrices(std::span<const Bone> bones, std::vector<Mat4>& matrices) const {
  WriteBoneMatrices(bones, matrices);
  // A second pass, since children need their parent's matrix before the inverse bind goes in.
  for (std::size_t i = 0; i < bones.size(); ++i) matrices[i] = matrices[i] * bones[i].inverseBind;
}

}  // namespace fb

#pragma once

#include "bake/models/figures/motion.h"
#include "bake/models/figures/smear.h"

namespace fb::bake {

/// A track for the position, rotation and scale of every bone, with only the keys that show.
Clip SampleClip(const Motion& motion, const Rig& rig, std::span<const Smear> smears);

/// Leaves out the tracks that no clip moves from rest. The others stay in every clip, so that fades are even.
void DropRestingTracks(std::vector<Clip>& clips, const Skeleton& skeleton);

}  // namespace fb::bake

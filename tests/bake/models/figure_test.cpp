/*
 * Checks the geometry of figures and their animations by working out where bones are at a given
 * time. Baked takes a figure from its source through the model's file format and back, so a fault
 * in writing or reading shows up here as well. The tests then compare foot positions and blade
 * directions with what the game needs, and the Limb test checks the two-bone reach by itself.
 */
#include "bake/models/figures/figure.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bake/core/expander.h"
#include "bake/models/figures/limb.h"
#include "platform/render/model.h"
#include "support/folders.h"

namespace fb::bake {
namespace {

/// A figure of the game, as the game reads it back from its file.
class Baked {
 public:
  explicit Baked(const std::string& name) {
    Sources sources(test::ProjectFolder() / "content");
    FileSet used;
    const Data source = Expander(sources, used).ExpandFile("cast/" + name + ".figure.yaml");
    model_ = Model::FromBytes(name, WriteGlb(BuildFigure(source)));
  }

  const Clip& ClipNamed(std::string_view name) const {
    // The result is used unchecked, so the figure must have a clip of this name.
    return *std::ranges::find(model_->clips, name, &Clip::name);
  }

  Mat4 Place(std::string_view bone, const Clip& clip, float time) const {
    return Place(Skeleton{model_->bones}.Find(bone), clip, time);
  }

 private:
  // Climbs from the bone to the root, where a negative index ends the recursion with the identity.
  // The pose starts from rest, so a channel without a track in this clip keeps its rest value.
  Mat4 Place(int bone, const Clip& clip, float time) const {
    if (bone < 0) return Mat4(1);
    BonePose pose = model_->bones[bone].rest;
    for (const Track& track : clip.tracks) {
      if (track.bone != bone) continue;
      if (track.channel == Track::Channel::Position) pose.position = track.Sample(time);
      if (track.channel == Track::Channel::Rotation)
        pose.rotation = Normalized(AsRotation(track.Sample(time)));
    }
    // The parent's transform goes on the left, since a bone's pose is relative to its parent.
    return Place(model_->bones[bone].parent, clip, time) * Compose(pose.position, pose.rotation, Vec3(1));
  }

  Asset<Model> model_;
};

TEST(Limb, ReachesItsTargetOrPointsAtIt) {
  // The limb reaches 0.4 + 0.3 = 0.7 at most. The target (-2, -1, 0) is about 2.24 away, so the
  // end must lie 0.7 along the line to it; the other two are reached exactly.
  const Limb leg{0.4f, 0.3f};
  for (const Vec3 target : {Vec3(0, -0.5f, 0), Vec3(0.3f, 0.2f, 0.1f), Vec3(-2, -1, 0)}) {
    const Limb::Bend bend = leg.Reach(target, kForward);
    const Vec3 knee = bend.upper * kDown * leg.upper, end = knee + bend.lower * kDown * leg.lower;
    EXPECT_LT(Distance(end, Normalized(target) * std::min(0.7f, Length(target))), 0.002f);
    // The knee has to bend toward the forward hint, whichever way the target lies.
    EXPECT_GT(knee.z, 0);
  }
}

TEST(Figure, APlantedFootStaysWhereItIsAtTheGaitsSpeed) {
  const std::tuple<const char*, const char*, Vec3> cases[] = {{"samurai", "runSword", {0, 0, 5.5f}},
                                                              {"peasant1", "left", {-1.5f, 0, 0}},
                                                              {"boss", "walk", {0, 0, 2}}};
  for (const auto& [name, clipName, velocity] : cases) {
    const Baked figure(name);
    const Clip& clip = figure.ClipNamed(clipName);
    const Vec3 landed = figure.Place("footL", clip, 0)[3];
    // The clip plays on the spot, so a planted foot slides back as fast as the body would advance.
    // For the samurai it is 0.55 back after 0.1 seconds, and adding velocity times time has to
    // bring it to where it landed.
    for (const float time : {0.05f, 0.1f, 0.13f})
      EXPECT_LT(Distance(Vec3(figure.Place("footL", clip, time)[3]) + velocity * time, landed), 0.02f)
          << name;
  }
}

TEST(Figure, EveryBlowOfAChainLandsWithABladeInFront) {
  for (const char* name : {"samurai", "dualsword", "warrior", "twohanded", "assasin"}) {
    const Baked figure(name);
    for (int i = 1; i <= 15; ++i) {
      const Clip& clip = figure.ClipNamed("attack" + std::to_string(i));
      ASSERT_EQ(clip.events.at(0).name, "Atk");
      // The angle in degrees between straight ahead and the hand bone's Y axis, the second column
      // of its transform, at the moment of the blow.
      const auto bearing = [&](const char* hand) {
        return Angle(Vec3(figure.Place(hand, clip, clip.events[0].time)[1]), kForward);
      };
      const bool twoBlades = name == std::string("dualsword") || name == std::string("assasin");
      // With two blades, either hand may strike. For the others 180 stands in for the left hand;
      // no angle is larger, so the right hand alone decides.
      EXPECT_LT(std::min(bearing("handR"), twoBlades ? bearing("handL") : 180), 40)
          << name << ' ' << clip.name;
    }
  }
}

}  // namespace
}  // namespace fb::bake

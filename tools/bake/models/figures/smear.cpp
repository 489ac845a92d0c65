#include "bake/models/figures/smear.h"

#include "bake/models/fields.h"
#include "platform/render/model.h"

namespace fb::bake {
namespace {

/// The band's inner border, the start of its bright rim, and its outer border.
using Rib = std::array<Corner, 3>;

/// `age` runs from 0 at the blade to 1 at the band's pointed end.
Rib RibAt(const Vec3& hilt, float length, float from, float age, const Color& color, int bone) {
  const float inner = Lerp(from, 0.99f, std::pow(age, 0.6f)), rim = Lerp(inner, 1.f, 0.55f);
  const auto corner = [&](float share, float whiteness) {
    // Set back by a hair, so that its faces have a direction at rest.
    return Corner{
        hilt + Vec3(0, length * share, -0.002f * age), {}, Lerp(color, kWhite, whiteness).WithAlpha(0), bone};
  };
  return {corner(inner, 0), corner(rim, 0.35f * (1 - age)), corner(1, 1 - age * 0.6f)};
}

void Join(Triangles& band, const Rib& young, const Rib& old) {
  for (const int i : {0, 1}) {
    band.push_back({{young[i], young[i + 1], old[i + 1]}});
    band.push_back({{young[i], old[i + 1], old[i]}});
  }
}

}  // namespace

Smear AddSmear(const Data& source, Skeleton& skeleton, Triangles& body) {
  Fields fields(source);
  const Color color = fields.Get("color", kWhite);
  const float from = fields.Get("from", 0.3f);
  const int links = fields.Get("links", 5);
  fields.RejectTheRest();
  if (std::ssize(skeleton.bones) + links > Model::kMostBones) source.Fail("too many bones");
  Smear smear{skeleton.Require(source.Key(), source)};
  const Vec3 hilt = skeleton.RestPosition(smear.weapon);
  const float length = LengthOf(smear.weapon, skeleton, body);
  Triangles band;
  Rib young = RibAt(hilt, length, from, 0, color, smear.weapon);
  for (int link = 1; link <= links; ++link) {
    smear.bones.push_back(static_cast<int>(skeleton.bones.size()));
    skeleton.bones.push_back({source.Key() + "Smear" + std::to_string(link), smear.weapon});
    const Rib old = RibAt(hilt, length, from, 1.f * link / links, color, smear.bones.back());
    Join(band, young, old);
    young = old;
  }
  Append(body, WithBackFaces(band));
  return smear;
}

}  // namespace fb::bake

#pragma once

#include <optional>

#include "bake/models/figures/gait.h"

namespace fb::bake {

/// A clip as it is written: poses at times, and perhaps a gait (see docs/content/figures.md).
class Motion {
 public:
  /// `size` is the figure's scale, by which its steps grow. Throws ContentError.
  Motion(const Data& source, const PoseBook& book, float size);

  /// A loop goes on before its start and after its end.
  Pose At(float time) const;
  /// How many seconds of their past the blades show as a smear.
  float SmearAt(float time) const;
  Vec3 Velocity() const { return gait_ ? gait_->Velocity() : kZero; }
  /// Complete but for its tracks.
  const Clip& Outline() const { return outline_; }

 private:
  enum class Ease { smooth, linear, in, out };

  /// The ease and the smear belong to the way that leads to the key.
  struct Key {
    /// False for a word that is neither an ease nor "smear".
    bool Take(const Data& word);

    float time = 0;
    Pose pose;
    Ease ease = Ease::smooth;
    bool smears = false;
  };

  void ReadKeys(const Data& rows, const PoseBook& book, const Pose& base, float pace, bool mirrored);
  void ReadEvents(const Data& events, float pace);
  Pose Keyed(float time) const;

  Clip outline_;
  std::vector<Key> keys_;
  std::optional<Gait> gait_;
};

}  // namespace fb::bake

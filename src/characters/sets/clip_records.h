// How content names a character's clips. A bare name stands for `{m_clip: name}`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/types.h"
#include "platform/content/description.h"
#include "platform/math/random.h"

namespace fb {

struct StateClipPlayer {
  void Describe(Description& d);

  std::string m_clip;
  float m_Speed = 1;
  float m_TimeCastEvent = 0;
  float m_TimeEndAttack = 0;
  /// Degrees to either side.
  float m_angleHit = 0;
  float m_HitMomento = 0;
  E_CriticalHitType m_TypeCrit = E_CriticalHitType::None;
};
void Read(const Data& data, StateClipPlayer& record, const ReadContext& context);

struct StateAimEnemy {
  void Describe(Description& d);

  std::string m_clip;
  /// Only a peasant's attacks follow it.
  float m_speed = 1;
  /// Degrees to either side.
  float m_HitAngle = 0;
};
void Read(const Data& data, StateAimEnemy& record, const ReadContext& context);

template <class Record>
std::string_view AnyClip(const std::vector<Record>& records) {
  return Random::Pick(records).m_clip;
}

}  // namespace fb

/*
 * Reads clip records in two shapes: a scalar sets only the clip name and leaves the other fields
 * as they were, anything else is read field by field.
 */
#include "characters/sets/clip_records.h"

namespace fb {
namespace {

template <class Record>
void ReadNameOrRecord(const Data& data, Record& record, const ReadContext& context) {
  if (data.IsScalar()) return Read(data, record.m_clip, context);
  // The explicit template argument rules out the plain Read overload for this record, which would
  // call back here without end.
  Read<Record>(data, record, context);
}

}  // namespace

void StateClipPlayer::Describe(Description& d) {
  d.Field("m_clip", m_clip);
  d.Field("m_Speed", m_Speed);
  d.Field("m_TimeCastEvent", m_TimeCastEvent);
  d.Field("m_TimeEndAttack", m_TimeEndAttack);
  d.Field("m_angleHit", m_angleHit);
  d.Field("m_HitMomento", m_HitMomento);
  d.Field("m_TypeCrit", m_TypeCrit);
}

void Read(const Data& data, StateClipPlayer& record, const ReadContext& context) {
  ReadNameOrRecord(data, record, context);
}

void StateAimEnemy::Describe(Description& d) {
  d.Field("m_clip", m_clip);
  d.Field("m_speed", m_speed);
  d.Field("m_HitAngle", m_HitAngle);
}

void Read(const Data& data, StateAimEnemy& record, const ReadContext& context) {
  ReadNameOrRecord(data, record, context);
}

}  // namespace fb

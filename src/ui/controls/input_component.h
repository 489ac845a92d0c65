#pragma once

#include <vector>

#include "ai/object_pool.h"
#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace fb {

/// One finger's stroke, from going down to being lifted.
class TouchEvent : public Reusable {
 public:
  static TouchEvent& Create(const Touch& touch);
  static void Return(TouchEvent& event);

  void Update(const Touch& touch);
  Vec2 GetStartPos() const { return Positions.front(); }
  Vec2 GetEndPos() const { return Positions.back(); }
  Vec2 GetPos(int index) const { return Positions.at(index); }
  int CountOfPositions() const { return static_cast<int>(Positions.size()); }
  float GetTouchTime() const;

  /// The finger; -1 while it is unused.
  int Id = -1;
  std::vector<Vec2> Positions;
  TouchPhase CurrentPhase = TouchPhase::Canceled;
  float StartTime = 0;
};

class InputInterface {
 public:
  virtual ~InputInterface() = default;
  virtual void ReceiveInput(const TouchEvent& event) = 0;
};

/// Tells its receivers of the first finger's stroke, every frame.
class InputComponent : public Component {
 public:
  static constexpr std::size_t MaxTouches = 4;
  static inline Ref<InputComponent> Instance;

  void WhenCreated() override { Instance = this; }
  void WhenDestroyed() override;
  void EveryFrame() override;

  /// The receiver must outlive this component.
  void AddReceiver(InputInterface& receiver) { Receivers.push_back(&receiver); }

  std::vector<TouchEvent*> TouchEvents;
  std::vector<InputInterface*> Receivers;

 private:
  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void Send(const TouchEvent& event) const;
};

}  // namespace fb

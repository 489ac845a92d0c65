#include <algorithm>
#include <array>

#include "characters/player/component_player.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "platform/widgets/control.h"
#include "platform/widgets/presses.h"
#include "playtest/modes.h"

namespace fb::playtest {
namespace {

/// A finger that lands, wanders and lifts at random.
class Paw {
 public:
  Paw(int id, RandomSource& whim) : id_(id), whim_(whim) {}

  void Twitch() {
    if (whim_.Int(0, 8) != 0) return;
    const TouchPhase phase = !down_                 ? TouchPhase::Began
                             : whim_.Int(0, 4) == 0 ? TouchPhase::Moved
                                                    : TouchPhase::Ended;
    if (phase != TouchPhase::Ended) place_ = AnyPlace();
    down_ = phase != TouchPhase::Ended;
    Input::Feed(id_, phase, place_);
  }

 private:
  /// Half the time a control, whether it is covered or not: blind taps alone would seldom leave the menu.
  Vec2 AnyPlace() {
    const std::vector<Ref<Control>> controls = World::FindAll<Control>();
    if (controls.empty() || whim_.Int(0, 2) == 0)
      return Vec2(IVec2{whim_.Int(0, Screen::Width()), whim_.Int(0, Screen::Height())});
    const SceneObject& control = controls[whim_.Int(0, static_cast<int>(controls.size()))]->Object();
    const bool tooSoon = (control.name == "Pause" || control.name == "Quit") && whim_.Int(0, 200) != 0;
    return tooSoon ? place_ : Presses::ScreenRect(control).Center();
  }

  int id_;
  RandomSource& whim_;
  bool down_ = false;
  Vec2 place_{};
};

/// With a leaning up the screen, where the fights are.
void Stagger(Hands& hands, RandomSource& whim) {
  if (!Player::Instance) return hands.Steer(kZero);
  if (whim.Int(0, 30) == 0) hands.Steer(Vec3{whim.Float(-1, 1), 0, whim.Float(-0.5f, 1)});
}

/// All that a monkey needs is something to press.
bool CanGoOn() {
  return std::ranges::any_of(World::FindAll<Control>(), [](const Ref<Control>& control) {
    return Presses::CanReach(control->Object());
  });
}

}  // namespace

void PlayMonkey(Playthrough& run, Hands& hands) {
  run.Launch();
  run.PrepareSave([] { Settings::SetInt("Unlock", 7); });
  std::array paws{Paw(3, run.whim), Paw(4, run.whim)};
  while (!run.IsTimeUp()) {
    for (Paw& paw : paws) paw.Twitch();
    Stagger(hands, run.whim);
    run.Step();
    if (Device::RequestedExit() != ExitRequest::None) run.Launch();
    if (run.whim.Int(0, 60) == 0 && CanGoOn()) run.NoteProgress("seeing a button");
  }
}

}  // namespace fb::playtest

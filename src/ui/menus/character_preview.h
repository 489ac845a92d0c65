#pragma once

#include <string>
#include <vector>

#include "game/progression/progression_types.h"
#include "platform/scene/component.h"

namespace fb {

class Animator;
class UIRotationCharacter;

/// The model of the class on show.
class ShowModelCharacter : public Component {
 public:
  struct DataModel3D {
    void Describe(Description& d);

    Ref<SceneObject> m_ModelCharacter;
    TypePlayer m_typeCharacter = TypePlayer::Assasin;
  };

  void Describe(Description& d) override;
  void ShowCharacter(TypePlayer type);

  std::vector<DataModel3D> m_listCharacter;
  Ref<UIRotationCharacter> m_RotationCharackter;
  Ref<SceneObject> m_lastModel;
};

/// Turns that model for as long as a finger is held to one side of where it went down.
class UIRotationCharacter : public Component {
 public:
  enum class DirectionSwipe { None, Left, Right };

  void Describe(Description& d) override;
  void WhenEnabled() override { TakeYaw(); }
  void EveryFrame() override;

  void StartCheck(bool on) { m_StartCheck = on; }
  void TakeYaw();

  Ref<ShowModelCharacter> m_Model;
  Vec2 firstPressPos{}, secondPressPos{}, currentSwipe{};
  float yy = 0;
  DirectionSwipe m_Dir = DirectionSwipe::None;
  bool m_StartCheck = false;
};

/// Lets a class's model perform its skills.
class ShowSkill3D : public Component {
 public:
  struct ModelSkill {
    void Describe(Description& d);

    TypePlayer m_typecharacter = TypePlayer::Samurai;
    Ref<SceneObject> m_modelskill;
    Ref<Animator> m_Animator;
  };

  struct ClipSkill {
    void Describe(Description& d);

    TypePlayer m_typecharacter = TypePlayer::Samurai;
    std::string AnimSkill1, AnimSkill2, AnimSkill3;
  };

  void Describe(Description& d) override;
  void ShowModel(TypePlayer type);
  void ShowSkill(TypePlayer type, TypeSkill skill);

  Ref<Animator> m_aim;
  std::vector<ModelSkill> m_listmodel;
  Ref<SceneObject> lastModelSkill;
  std::vector<ClipSkill> m_listANimationSkill;
};

}  // namespace fb

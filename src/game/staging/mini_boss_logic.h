#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace fb {

class Agent;
class CharacterController;
class HealthBossUI;
class Material;
class MeshRenderer;
class SpriteGameUI;

/// After enough hits the mini-boss dissolves and comes back somewhere else.
class MiniBossLogic : public Component {
 public:
  enum class StateDissolve { None, Show, Hiden };

  void Describe(Description& d) override;
  void Check(ContentCheck& check) const override;
  void EveryFrame() override;

  void Checkhit();

  Ref<HealthBossUI> m_UiHP;
  Ref<Agent> m_thisAgent;
  int CountHit = 0;
  /// 0 is whole, 0.98 gone.
  float sliceAmount = 0;
  /// A second.
  float dissolveSpeed = 1;
  bool m_Done = false;
  std::vector<Ref<MeshRenderer>> m_listRenderAxe;
  Ref<MeshRenderer> m_RenderBody;
  Asset<Material> m_matAxe;
  Asset<Material> m_MatBody;
  Asset<Material> m_matAxeDefault;
  Asset<Material> m_MatBodyDefault;
  StateDissolve State = StateDissolve::None;
  Ref<SpriteGameUI> m_Shadow;
  Ref<CharacterController> m_CharacterControll;

 private:
  void Deactivate();
  void InitMaterialDisolve();
  void InitMaterialDefault();
  void HidenObject();
  void ShowObject();
  void RandomPos();
  void StepDissolve(float direction);
  void Dress(const Asset<Material>& axe, const Asset<Material>& body);
};

}  // namespace fb

#include "game/walkthrough/help_pages.h"

#include "platform/math/random.h"
#include "platform/scene/content_check.h"

namespace fb {
namespace {

void ShowOnly(const std::vector<Ref<SceneObject>>& pages, int shown) {
  for (int i = 0; i < std::ssize(pages); ++i) pages[i]->SetActive(i == shown);
}

}  // namespace

void HelpControll::Describe(Description& d) {
  d.Field("m_listimage", m_listimage);
  d.Method("NextTip", this, &HelpControll::NextTip);
  d.Method("BackTip", this, &HelpControll::BackTip);
}

void HelpControll::Check(ContentCheck& check) const {
  check.RequireAtLeast(m_listimage, kHelpPages, "m_listimage");
}

void HelpControll::TurnTo(int page) { ShowOnly(m_listimage, m_idtip = page % kHelpPages); }

void HelpLoading::Describe(Description& d) { d.Field("m_listHelp", m_listHelp); }

void HelpLoading::Check(ContentCheck& check) const {
  check.RequireAtLeast(m_listHelp, kHelpPages, "m_listHelp");
}

void HelpLoading::WhenEnabled() { ShowOnly(m_listHelp, Random::Int(0, kHelpPages)); }

void TipHelp::Describe(Description& d) { d.Field("m_listTIp", m_listTIp); }

void TipHelp::WhenStarted() {
  if (!m_listTIp.empty()) Random::Pick(m_listTIp)->SetActive(true);
}

}  // namespace fb

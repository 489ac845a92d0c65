/*
 * Opens the maps of the world map according to a saved count and starts the chapter behind a
 * pressed one. WhenCreated reads the count that WhenStarted applies to the maps. A press on a
 * MapClick hands its idmap to MapControll::LoadMap, which finds the chapter in m_mapdata.
 */
#include "ui/menus/world_map.h"

#include "game/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/storage/settings.h"

namespace fb {

void MapData::Describe(Description& d) {
  d.Field("m_Locked", m_Locked);
  d.Field("m_nameSceneLoad", m_nameSceneLoad);
  d.Field("m_clollider", m_clollider);
  d.Field("indexmap", indexmap);
}

void MapControll::Describe(Description& d) {
  d.Field("m_mapdata", m_mapdata);
  d.Method("LoadMap", this, &MapControll::LoadMap);
  d.Method("BackMenu", this, &MapControll::BackMenu);
}

void MapControll::WhenCreated() {
  // With nothing saved yet, the count starts at 1, so the first map is open.
  if (!Settings::Has("Unlock")) Settings::SetInt("Unlock", 1);
  m_mapUnlock = Settings::GetInt("Unlock");
}

void MapControll::WhenStarted() {
  for (int i = 0; i < std::ssize(m_mapdata); ++i) {
    // With a count of 2, maps 0 and 1 lose their lock sprite, while the later ones keep it and
    // lose their collider.
    i < m_mapUnlock ? m_mapdata[i].m_Locked->SetEnabled(false) : m_mapdata[i].m_clollider->SetEnabled(false);
  }
}

// The index is a position in m_mapdata, and the chapter number comes from that entry. An index out
// of range is ignored.
void MapControll::LoadMap(int index) {
  if (index >= 0 && index < std::ssize(m_mapdata))
    Game::Instance->StartChapterMode(m_mapdata[index].indexmap);
}

void MapControll::BackMenu(const std::string& scene) { Scenes::Load(scene); }

void MapClick::Describe(Description& d) {
  d.Field("m_mapcontroll", m_mapcontroll);
  d.Field("idmap", idmap);
}

void MapClick::WhenPressed() {
  Log::Info("{}", Object().name);
  m_mapcontroll->LoadMap(idmap);
}

void ExitMapClick::Describe(Description& d) {
  d.Field("m_Map", m_Map);
  d.Field("Block", Block);
  d.Field("m_crossads", m_crossads);
}

// Only switches objects on and off; no scene is loaded.
void ExitMapClick::WhenPressed() {
  Log::Info("{}", Object().name);
  m_Map->SetActive(false);
  Block->SetActive(false);
  m_crossads->SetActive(true);
}

}  // namespace fb

/*
 * Small components that work independently of each other: they log the scene, admit devices by
 * graphics vendor, remove an object on low-end hardware, and list textures and objects.
 */
#include "services/device_checks.h"

#include <algorithm>
#include <cctype>

#include "game/game.h"
#include "platform/device/device.h"
#include "platform/net/analytics.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace fb {

void CheckApp::WhenStarted() {
  AnalyticsClient::LogScreen(Scenes::CurrentName());
  Log::Info("{}", Scenes::CurrentName());
}

void Tegra2Only::Describe(Description& d) {
  d.Field("Message", Message);
  d.Method("Quit", this, &Tegra2Only::Quit);
}

void Tegra2Only::WhenStarted() {
  std::string vendor = Device::Facts().graphicsVendor;
  // Lower case lets a vendor such as "NVIDIA Corporation" match. The unsigned char matters because
  // tolower is undefined for negative values other than EOF.
  std::ranges::transform(vendor, vendor.begin(), [](unsigned char c) { return std::tolower(c); });
  if (vendor.find("nvidia") != std::string::npos) return Scenes::Load("MainMenu");
  Message->SetActiveWithChildren(true);
  // Goes by the name given in Describe, so the two must agree. The two seconds leave the message
  // time to be read.
  CallLater("Quit", 2);
}

void Tegra2Only::Quit() { Device::Quit(); }

void DestroyOn3G::WhenCreated() {
  if (Game::IsLowEndHardware()) Object().Destroy();
}

void LogResources::Describe(Description& d) { d.Method("Log", this, &LogResources::Log); }

void LogResources::Log() {
  // Inside this class plain Log means the method, so the logger needs its namespace.
  fb::Log::Info("number of textures {}", Texture::All().size());
  for (const Texture* texture : Texture::All())
    fb::Log::Info("{} {}x{}", texture->Name(), texture->Width(), texture->Height());
  const std::vector<Ref<SceneObject>> objects = World::AllObjects();
  fb::Log::Info("number of objects {}", objects.size());
  for (const Ref<SceneObject>& object : objects) fb::Log::Info("{}", object->name);
}

}  // namespace fb

/*
 * Makes the component types of the services known to the registry in a single call.
 */
#include "app/component_types.h"

#include "platform/scene/component_registry.h"
#include "services/ads/cross_ads.h"
#include "services/ads/manager_ads.h"
#include "services/ads/velmo_ads.h"
#include "services/device_checks.h"
#include "services/location.h"
#include "services/startup/download_obb_file.h"
#include "services/startup/u_splash.h"
#include "services/startup/u_splash_screen.h"

namespace fb {

void RegisterServiceTypes() {
  // A new service component needs its type in this list and its header included above; without the
  // entry this call does not register it.
  ComponentRegistry::Add<CheckApp, Tegra2Only, DestroyOn3G, LogResources, Location, LoadListGame, BannerGame,
                         CrossAdsManager, LoadCrossAdsIcon, ManagerAds, VelmoAdsControll, VelmoAdsButton,
                         InstallDataObb, DownloadObbFile, USplash, USLoadingEffect, USplashScreen>();
}

}  // namespace fb

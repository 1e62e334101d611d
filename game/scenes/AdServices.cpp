/*
 * Creates the scene objects for ads, attribution and ReplayKit. Only the two boot steps join the
 * chain, the ad network's ahead of the attribution's.
 */
#include "game/scenes/AdServices.h"

#include "engine/core/GameObject.h"
#include "foundation/boot/BootController.h"
#include "services/ads/AdNetworkBooter.h"
#include "services/attribution/AppsFlyerController.h"
#include "services/ios/TiOSBridges.h"

using engine::GameObject;

void addAdServices(BootController& boot) {
    // Both act in the chain's second pass, after the configuration has loaded.
    boot.bootChain.push_back(GameObject::create("AdNetworkBooter")->addComponent<AdNetworkBooter>());
    boot.bootChain.push_back(GameObject::create("AppsFlyerController")->addComponent<AppsFlyerController>());
    // The callbacks sit on an object of their own, named by the controller's constant; keep the
    // name tied to it.
    GameObject::create(AppsFlyerController::callbackObjectName)->addComponent<AppsFlyerTrackerCallbacks>();
    GameObject::create("ReplayKitController")->addComponent<ReplayKitController>();
}

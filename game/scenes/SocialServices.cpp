/*
 * Creates one object for each social service and hands the two components that take part in
 * booting back to the caller.
 */
#include "game/scenes/SocialServices.h"

#include "engine/core/GameObject.h"
#include "game/boot/DesktopLinkHandover.h"
#include "services/deeplinks/DeepLinkController.h"
#include "services/sharing/ShareController.h"
#include "services/social/FacebookWrapper.h"
#include "services/support/CodeRedeemController.h"

std::vector<BootableComponent*> buildSocialServices(const std::string& openedWithLink) {
    engine::GameObject::create("FacebookWrapper")->addComponent<FacebookWrapper>();
    engine::GameObject::create("CodeRedeemController")->addComponent<CodeRedeemController>();
    engine::GameObject::create("ShareController")->addComponent<ShareController>();
    auto* links = engine::GameObject::create("DeepLinkController");
    auto* handover = links->addComponent<DesktopLinkHandover>();
    handover->link = openedWithLink;
    // The list is in boot order: the hand-over already holds its link and comes before the reader
    // that sits on the same object.
    return {handover, links->addComponent<DeepLinkController>()};
}

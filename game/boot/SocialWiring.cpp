#include "game/boot/SocialWiring.h"

#include "gameplay/session/SessionHooks.h"
#include "progression/screens/GuildScreenHooks.h"
#include "services/analytics/FacebookAnalyticsProvider.h"
#include "services/sharing/ShareCamera.h"
#include "services/social/FacebookWrapper.h"
#include "ui/carousel/CarouselHooks.h"

void wireSocialServices() {
    // The analytics boot starts the social front once the social network's SDK is up.
    FacebookAnalyticsProvider::setFacebookWrapperBootstrap([] {
        if (FacebookWrapper* wrapper = FacebookWrapper::instance()) wrapper->bootstrap();
    });
    CarouselHooks::setFacebookUIPresenter(
        [](std::string_view returnUI) { FacebookWrapper::showFacebookUI(returnUI); });
    // The share buttons of the game over and quest complete screens dress and capture the card.
    GuildScreenHooks::current().screenShot = [](bool questComplete, std::function<void(bool)> done) {
        ShareCamera::screenShot(questComplete, std::move(done));
    };
    // The quest board's Facebook button.
    GuildScreenHooks::current().showFacebookScreen = [](std::string_view returnUI) {
        FacebookWrapper::showFacebookUI(returnUI);
    };
}

void wireSessionSocial(SessionHooks& hooks) {
    // Each time the game over screen has moved in, the best level goes to the friends' scores.
    hooks.postHighScoreToFacebook = [] { FacebookWrapper::tryPostHighScoreAutomatically(); };
}

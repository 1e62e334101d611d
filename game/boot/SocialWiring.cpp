#include "game/boot/SocialWiring.h"

#include "gameplay/session/SessionHooks.h"
#include "progression/screens/GuildScreenHooks.h"
#include "services/analytics/FacebookAnalyticsProvider.h"
#include "services/social/FacebookWrapper.h"
#include "ui/carousel/CarouselHooks.h"

void wireSocialServices() {
    // The analytics boot starts the social front once the social network's SDK is up.
    FacebookAnalyticsProvider::setFacebookWrapperBootstrap([] {
        if (FacebookWrapper* wrapper = FacebookWrapper::instance()) wrapper->bootstrap();
    });
    CarouselHooks::setFacebookUIPresenter(
        [](std::string_view returnUI) { FacebookWrapper::showFacebookUI(returnUI); });
    // The quest board's Facebook button.
    GuildScreenHooks::current().showFacebookScreen = [](std::string_view returnUI) {
        FacebookWrapper::showFacebookUI(returnUI);
    };
}

void wireSessionSocial(SessionHooks& hooks) {
    // Each time the game over screen has moved in, the best level goes to the friends' scores.
    hooks.postHighScoreToFacebook = [] { FacebookWrapper::tryPostHighScoreAutomatically(); };
}

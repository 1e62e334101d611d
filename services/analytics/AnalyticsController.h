#pragma once
// The hub through which the game reports analytics events. As a boot step it reads whether
// analytics is switched on, creates its back ends (Facebook app events, then the engine maker's
// analytics service) and boots each. Afterwards an event is a name and the one shared parameter
// dictionary, handed to every back end in turn; a back end that fails is logged and skipped for
// that call only.
//
// The back ends' platform services are chosen with useFacebookAppEvents/useEngineAnalytics; none
// means the desktop sandboxes, which append JSON lines to files in the documents folder.
// Main thread only.

#include "foundation/boot/BootableComponent.h"
#include "platform/analytics/EngineAnalyticsService.h"
#include "platform/analytics/FacebookAppEvents.h"
#include "services/analytics/AnalyticsProvider.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class AnalyticsController : public BootableComponent {
public:
    enum class Group : int32_t { UNDEFINED = 0, A = 10, B = 20, C = 30, D = 40, E = 50, F = 60 };

    static constexpr const char* AB_GROUP_SAVE_STRING = "aabg";
    static constexpr const char* NEXT_GROUP_CHECK_SAVE_STRING = "lastgctime";
    static constexpr const char* CACHED_TEST_GROUP_DATA_SAVE_STRING = "abgrpdata";

    // Event names: "EVENT_" and the constant's name.
    struct Event {
        static constexpr const char* AD_OFFERED = "EVENT_AD_OFFERED";
        static constexpr const char* AD_OFFER_ACCEPTED = "EVENT_AD_OFFER_ACCEPTED";
        static constexpr const char* AD_STARTED = "EVENT_AD_STARTED";
        static constexpr const char* AD_WATCHED = "EVENT_AD_WATCHED";
        static constexpr const char* AD_FAILED = "EVENT_AD_FAILED";
        static constexpr const char* POST_AD_ACTION = "EVENT_POST_AD_ACTION";
        static constexpr const char* STORE_OPENED = "EVENT_STORE_OPENED";
        static constexpr const char* SOCIAL_SHARE = "EVENT_SOCIAL_SHARE";
        static constexpr const char* OTHER_GAMES_OPENED = "EVENT_OTHER_GAMES_OPENED";
        static constexpr const char* TARVEL_GAME_CLICKED = "EVENT_TARVEL_GAME_CLICKED";
        static constexpr const char* GAME_BANNER_SHOWN = "EVENT_GAME_BANNER_SHOWN";
        static constexpr const char* FACEBOOK_LOGIN_VIEW = "EVENT_FACEBOOK_LOGIN_VIEW";
        static constexpr const char* FACEBOOK_LOGIN_SUCCESS = "EVENT_FACEBOOK_LOGIN_SUCCESS";
        static constexpr const char* FACEBOOK_REWARD_COLLECTED = "EVENT_FACEBOOK_REWARD_COLLECTED";
        static constexpr const char* NOTIFICATION_PERMISSION_VIEW = "EVENT_NOTIFICATION_PERMISSION_VIEW";
        static constexpr const char* NOTIFICATION_PERMISSION_RESPONSE =
            "EVENT_NOTIFICATION_PERMISSION_RESPONSE";
    };

    static void useFacebookAppEvents(std::shared_ptr<platform::FacebookAppEvents> service);
    static void useEngineAnalytics(std::shared_ptr<platform::EngineAnalyticsService> service);

    int32_t adOfferedCount = 0;
    Group forceEditorGroup = Group::UNDEFINED;
    AnalyticsDictionary analyticsDictCache;
    std::vector<std::unique_ptr<AnalyticsProvider>> providers;
    bool bootstrapCompleted = false;
    std::map<std::string, Group> abGroupCache;
    bool sendAnalytics = false;
    // Test key and public name, in order of definition.
    std::vector<std::pair<std::string, std::string>> definedTests;
    std::map<std::string, std::vector<Group>> testGroupsAvaliable;
    bool hasCheckedOnline = false;

    void bootstrap(Completion completion) override;
    bool ready() const;
    void logEvent(std::string_view eventName, const AnalyticsDictionary& eventData);
    void initialiseAnalyticsDict() { analyticsDictCache.clear(); }
    void addGameTime();
    void addGameProgression();

    // Ad, shop, social, Facebook and notification events. Each returns at once, counting nothing,
    // while analytics is not ready.
    void logEventAdOffered(std::string_view placementName);
    void logEventAdOfferAccepted(std::string_view placementName);
    void logEventAdStarted(std::string_view placementName);
    void logEventAdWatched(std::string_view placementName);
    void logEventAdFailed(std::string_view placementName, std::string_view reason);
    void logEventPostAdAction(std::string_view placementName);
    void logEventStoreOpened();
    void logEventSocialShare();
    void logEventOtherGamesOpened();
    void logEventTarvelGameClicked(std::string_view gameName, std::string_view location);
    void logEventOtherGameBannerShown(std::string_view gameName);
    void logEventFacebookLoginView();
    void logEventFacebookLoginSuccess();
    void logEventFacebookRewardCollected(std::string_view rewardID);
    void logEventNotificationPermissionView();
    void logEventNotificationPermissionResponse(std::string_view response);

    // A/B test groups. Every test puts the player into one of the groups A to F, drawn the first
    // time the test is asked about and then kept in the player state. A group document,
    // downloaded at boot from "GroupConfigURL" and cached for "GroupConfigCacheTime" seconds,
    // can restrict a test to a list of groups; a player outside a test's list is drawn again
    // from it. The first entry of a list is never drawn.
    static constexpr const char* groupDocumentDownloadID = "newGroupIDs";
    static constexpr float groupDocumentTimeout = 10.0f;
    // A real document names a few tests of a few groups; one past these is refused whole, so a
    // server can't fill the player state.
    static constexpr size_t groupDocumentMaxBytes = 64u << 10;
    static constexpr size_t groupDocumentMaxTests = 64;
    static constexpr size_t groupDocumentMaxGroups = 16;
    static constexpr size_t groupDocumentMaxNameBytes = 128;

    // The boot-time look for a newer group document; nothing to do while no address is set.
    void checkForNewGroupConfig();
    // Applies a document, all of it or nothing: gives the reason when it could not be read or
    // applied (nothing has changed then). A text without a list changes nothing and is no error.
    std::optional<std::string> updateGroupValues(std::string_view newTestGroupData);
    Group getGroupID(std::string_view testID);
    void resetGroupID(std::string_view testID);
    Group GenerateGroup(std::string_view testID) const;
    void defineTest(std::string_view testKey, std::string_view publicName);
    std::string allTestValues();
    bool hasCheckedGroupsOnline() const { return hasCheckedOnline; }
    static std::string_view groupName(Group group);
    // The group of that number; none for a number that names no group.
    static std::optional<Group> groupFromNumber(int32_t number);

protected:
    // Appends the back ends in the order they receive events.
    virtual void createProviders();
};

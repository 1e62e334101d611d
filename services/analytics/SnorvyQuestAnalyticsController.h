#pragma once
// The game's analytics front: one logEvent... operation per event. Events go to the sink of the
// analytics providers once analytics is ready; before that they are dropped.
//
// This front carries the events the lower layers report so far (a completed tutorial step); the
// providers, the common progression parameters and the other events join it with analytics.

#include "foundation/singletons/SingletonComponent.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

class SnorvyQuestAnalyticsController : public SingletonComponent<SnorvyQuestAnalyticsController> {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;
    using EventSink = std::function<void(std::string_view eventName, const Parameters& parameters)>;

    bool analyticsIsReady() const { return ready && static_cast<bool>(sink); }
    void setReady(bool isReady) { ready = isReady; }
    void setEventSink(EventSink eventSink) { sink = std::move(eventSink); }

    // "EVENT_TUTORIAL_STEP_COMPLETED" with "TutorialStep" = the step's number.
    void logEventTutorialStepCompleted(int tutorialStep);

protected:
    // The progression and game-time parameters every event of the game carries.
    virtual Parameters commonParameters() const { return {}; }

private:
    void logEvent(std::string_view eventName, Parameters parameters);

    bool ready = false;
    EventSink sink;
};

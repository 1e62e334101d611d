#pragma once
// The tracker of one achievement: its player record (flags, progress, last reported progress,
// counter), the count turned into progress, completion at the goal, progress reports to the
// platform's game services, and the walk along its chain. Kinds differ only in what they count
// and which notification makes them count again (AchievementHandlerKinds.h).
//
// Progress is a percentage from 0 to 100 everywhere: in the record, in reports to the platform
// and against the last reported progress.
//
// Record under the player key equal to the achievement's id, a list: flags (completed 1,
// collected 2, started 4), progress, last reported progress, counter. Nothing is written while
// the progress is exactly 0.

#include "engine/core/Component.h"
#include "progression/achievements/AchievementDefinition.h"
#include "state/containers/GameStateList.h"

#include <functional>
#include <memory>
#include <string>

class AchievementHandler : public engine::Component {
public:
    static constexpr int completedFlag = 1;
    static constexpr int collectedFlag = 2;
    static constexpr int startedFlag = 4;

    std::shared_ptr<AchievementDefinition> info;
    float lastReportedProgress = 0;
    // Called after each progress report; nothing sets one in the game.
    std::function<void(AchievementHandler&)> delegateListener;
    bool isCompleted = false;
    bool isCollected = false;
    bool isStarted = false;
    int basicCounter = 0;
    bool isCheckingForProgress = false;

    virtual std::string behaviourKey() const { return "AbstractAchievementHandler"; }
    // Forgets the record, so flags and counter return to zero.
    virtual void recycleAchievement();
    virtual void loadState() {}
    virtual void saveState() {}
    virtual void startCheckingForProgress() {}
    virtual void stopCheckingForProgress() {}
    virtual int count() const { return basicCounter; }
    virtual void calculateProgress();
    virtual std::string localizedTitle() const;
    virtual std::string localizedFlavor(bool includeProgress) const;
    virtual std::string localizedLevel() const;
    virtual int goalCount() const { return info ? info->goalCount : 0; }

    void load();
    void loadWithDefinition(std::shared_ptr<AchievementDefinition> definition);
    void save();

    void incrementCounter(int n);
    void decrementCounter(int n);
    void setSpecificCount(int n);
    void setSpecificCountIfGreater(int n);
    void checkProgress();
    void reportProgress();
    void reportProgressToListeners();
    void reportProgressToPlatform();
    void handleProgressResult(bool success);

    std::string achievementID() const;
    float progress() const { return info ? info->progress : 0.0f; }
    bool isComplete() const { return isCompleted; }
    bool isCompleteAndCollected() const { return isCompleted && isCollected; }
    bool needsToBeCollected() const { return isCompleted && !isCollected; }
    bool hasStarted() const { return isStarted; }
    bool isActive() const { return isStarted && !isCollected; }
    std::string reward() const { return info ? info->reward : std::string(); }
    bool isStartOfChain() const { return info && info->chainNumber == 1; }
    AchievementHandler* nextAchievementInChain() const;

    void startAchievementChain();
    void startNextAchievementInChain();
    void startAchievement();

    void achievementDidComplete();
    // Marks it collected, saves, and starts the next achievement of its chain; then the whole
    // player state is saved at once.
    void achievementWasCollected();
    // The collection alone: marked and saved, without the chain walk or the whole-state save.
    void markCollected();
    void uncollectAchievement();

    // The id reported to the platform: the Play Games id on Google Play, else the achievement's id.
    std::string platformID() const;

    void onDestroy() override;

protected:
    // The counting of most kinds: the count is a recorded value plus the offset, taken now when
    // the record holds something (above 0) and again on every post of the notification.
    void countFrom(std::string_view notification, std::function<int()> recorded, int offset = 0);
    // The observer of the kind's notification; stopping removes it.
    void observe(std::string_view notification, std::function<void()> onPost);
    void stopObserving(std::string_view notification);

private:
    float progressFromCounter() const;

    // The progress of a report still waiting for the platform's answer, so the same progress is
    // not sent twice meanwhile.
    float progressInFlight = -1;

    std::unique_ptr<GameStateList> stateList;
};

// The number as "N0" writes it in the invariant culture: digits in groups of three joined by ",".
std::string groupedNumber(long long value);

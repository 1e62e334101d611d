#pragma once
// What the wiring files of several layers ask of the same objects of the play scene: whether the
// training dummy is up, the enemy and the hero on screen, and the analytics front, if present.

#include "services/analytics/SnorvyQuestAnalyticsController.h"

#include <memory>
#include <string>
#include <string_view>

class AvatarMeta;
namespace engine {
class Picture;
}

namespace wiringqueries {

bool fightingTheDummy();
std::string enemyType();
// The parts the hero wears; none before the avatars are up.
std::shared_ptr<AvatarMeta> worn();
std::shared_ptr<engine::Picture> anyPartPicture(std::string_view id);

// Runs the call on the analytics front when there is one.
template <class Call> void withAnalytics(Call call) {
    if (auto* analytics = SnorvyQuestAnalyticsController::instance()) call(*analytics);
}

} // namespace wiringqueries

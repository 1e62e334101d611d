/*
 * Gives each saved-game status its enumerator's name as text; the views point at string literals,
 * so they never dangle.
 */
#include "platform/cloud/SavedGames.h"

namespace platform {

std::string_view savedGameStatusName(SavedGameStatus status) {
    switch (status) {
    case SavedGameStatus::Success:
        return "Success";
    case SavedGameStatus::TimeoutError:
        return "TimeoutError";
    case SavedGameStatus::InternalError:
        return "InternalError";
    case SavedGameStatus::AuthenticationError:
        return "AuthenticationError";
    case SavedGameStatus::BadInputError:
        return "BadInputError";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

} // namespace platform

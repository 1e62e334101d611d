// Achievements and their icons through the Games configuration API.

#include "devtools/google/GoogleAPIController.h"

void GoogleAPIController::requestAllAchievements(const std::string& applicationID, TextCallback callback) {
    authorisedCall({HttpMethod::Get,
                    settings().googleGenericAPIHost + fillTemplate(gpgsAchievementsList, {applicationID}), "",
                    nullptr},
                   std::move(callback));
}

void GoogleAPIController::updateAchievement(const std::string& achievementID,
                                            const std::string& achievementData, TextCallback callback) {
    authorisedCall({HttpMethod::Put,
                    settings().googleGenericAPIHost + fillTemplate(gpgsAchievementsUpdate, {achievementID}),
                    "application/json", textBody(achievementData)},
                   std::move(callback));
}

void GoogleAPIController::insertAchievement(const std::string& applicationID,
                                            const std::string& achievementData, TextCallback callback) {
    authorisedCall({HttpMethod::Post,
                    settings().googleGenericAPIHost + fillTemplate(gpgsAchievementsList, {applicationID}),
                    "application/json", textBody(achievementData)},
                   std::move(callback));
}

void GoogleAPIController::uploadAchievementIcon(const std::string& achievementId,
                                                const std::string& imagePath, TextCallback callback) {
    authorisedCall(
        {HttpMethod::Post,
         settings().googleGenericAPIHost + fillTemplate(gpgsImageUpload, {achievementId, "ACHIEVEMENT_ICON"}),
         "image/png", fileBody(imagePath)},
        std::move(callback));
}

// Store listing, images, APKs and tracks through the Play Developer API's edits.

#include "devtools/google/GoogleAPIController.h"

void GoogleAPIController::createGooglePlayEdit(const std::string& packageName, TextCallback callback) {
    authorisedCall({HttpMethod::Post,
                    settings().googleGenericAPIHost + fillTemplate(gpEditInsert, {packageName}),
                    "application/json", textBody("{}")},
                   std::move(callback));
}

void GoogleAPIController::commitGooglePlayEdit(const std::string& packageName, const std::string& editId,
                                               TextCallback callback) {
    authorisedCall({HttpMethod::Post,
                    settings().googleGenericAPIHost + fillTemplate(gpEditCommit, {packageName, editId}),
                    "application/json", textBody("{}")},
                   std::move(callback));
}

void GoogleAPIController::updateGooglePlayListing(const std::string& packageName, const std::string& editId,
                                                  const std::string& language, const std::string& listingData,
                                                  TextCallback callback) {
    authorisedCall(
        {HttpMethod::Put,
         settings().googleGenericAPIHost + fillTemplate(gpListingUpdate, {packageName, editId, language}),
         "application/json", textBody(listingData)},
        std::move(callback));
}

void GoogleAPIController::deleteGooglePlayImages(const std::string& packageName, const std::string& editId,
                                                 const std::string& language, const std::string& imageType,
                                                 TextCallback callback) {
    authorisedCall({HttpMethod::Delete,
                    settings().googleGenericAPIHost +
                        fillTemplate(gpImageDeleteAll, {packageName, editId, language, imageType}),
                    "application/json", textBody("{}")},
                   std::move(callback));
}

void GoogleAPIController::uploadGooglePlayImage(const std::string& packageName, const std::string& editId,
                                                const std::string& language, const std::string& imageType,
                                                const std::string& imagePath, TextCallback callback) {
    authorisedCall({HttpMethod::Post,
                    settings().googleGenericAPIHost +
                        fillTemplate(gpImageUpload, {packageName, editId, language, imageType}),
                    "image/png", fileBody(imagePath)},
                   std::move(callback));
}

void GoogleAPIController::uploadGooglePlayAPK(const std::string& packageName, const std::string& editId,
                                              const std::string& apkPath, TextCallback callback) {
    authorisedCall({HttpMethod::Post,
                    settings().googleGenericAPIHost + fillTemplate(gpAPKUpload, {packageName, editId}),
                    "application/octet-stream", fileBody(apkPath)},
                   std::move(callback));
}

void GoogleAPIController::updateGooglePlayAPKListing(const std::string& packageName,
                                                     const std::string& editId, int32_t versionCode,
                                                     const std::string& language,
                                                     const std::string& listingData, TextCallback callback) {
    authorisedCall(
        {HttpMethod::Put,
         settings().googleGenericAPIHost +
             fillTemplate(gpAPKListingUpdate, {packageName, editId, std::to_string(versionCode), language}),
         "application/json", textBody(listingData)},
        std::move(callback));
}

void GoogleAPIController::updateGooglePlayTrack(const std::string& packageName, const std::string& editId,
                                                const std::string& track, const std::string& trackData,
                                                TextCallback callback) {
    authorisedCall(
        {HttpMethod::Put,
         settings().googleGenericAPIHost + fillTemplate(gpTrackUpdate, {packageName, editId, track}),
         "application/json", textBody(trackData)},
        std::move(callback));
}

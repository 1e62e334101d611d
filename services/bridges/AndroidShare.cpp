/*
 * Builds an Android share intent through the Java bridge and opens the system chooser for it.
 * showNativeShare() gets the activity, records the share, fills the intent with text and perhaps a
 * picture, and starts the chooser. The two helpers turn an unexpected Java answer into an
 * exception, and the catch blocks at the end log it, so a failed step stops the share without
 * reaching the caller.
 */
#include "services/bridges/AndroidShare.h"

#include "engine/core/Log.h"
#include "platform/android/JavaBridge.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "ui/localisation/LocalizationController.h"

#include <exception>

using platform::JavaKind;
using platform::JavaRef;
using platform::JavaValue;

namespace {

constexpr const char* intentClass = "android.content.Intent";

// Reads the constant from the Intent class at run time, so its value is not repeated here. An
// answer that is not a text throws.
std::string staticText(platform::JavaBridge& java, const char* field) {
    JavaValue value = java.getStatic(intentClass, field, JavaKind::Text);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    throw platform::JavaError(std::string("Intent.") + field + " is not a text");
}

// Rejects both a value of another kind and an empty reference, so a missing object stops the share
// here under the name in what.
JavaRef objectOf(const JavaValue& value, const char* what) {
    if (const auto* object = std::get_if<JavaRef>(&value); object && *object) return *object;
    throw platform::JavaError(std::string(what) + " gave no object");
}

} // namespace

std::string AndroidShare::sharedText(std::optional<std::string_view> text,
                                     std::optional<std::string_view> link) {
    // The blank is added even when a part is missing: "Hi" without a link gives "Hi " and two
    // missing parts give " ".
    return std::string(text.value_or("")) + " " + std::string(link.value_or(""));
}

void AndroidShare::showNativeShare(std::optional<std::string_view> textToShare,
                                   std::optional<std::string_view> linkToShare, std::string_view filename) {
    try {
        platform::JavaBridge& java = platform::JavaBridge::current();
        JavaRef activity = java.currentActivity();
        if (!activity) {
            engine::Log::error("[AndroidShare] showNativeShare - Error: Unable to get the current activity");
            return;
        }
        // Recorded before the chooser opens, so the event counts attempts, including those that
        // fail later or that the player cancels. Without an activity it is not reached.
        if (SnorvyQuestAnalyticsController* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventSocialShare();

        JavaRef intent = java.construct(intentClass, {});
        // The result can be ignored because Intent's setters change the intent and return that
        // same object.
        java.call(intent, "setAction", JavaKind::Object, {staticText(java, "ACTION_SEND")});
        java.call(intent, "putExtra", JavaKind::Object,
                  {staticText(java, "EXTRA_TEXT"), sharedText(textToShare, linkToShare)});

        JavaRef file = java.construct("java.io.File", {std::string(filename)});
        const JavaValue exists = java.call(file, "exists", JavaKind::Bool, {});
        // An answer that is not a bool counts as no file, and the share goes on with the text
        // alone.
        if (std::holds_alternative<bool>(exists) && std::get<bool>(exists)) {
            const JavaValue package = java.call(activity, "getPackageName", JavaKind::Text, {});
            // For the package com.example.game this gives "com.example.game.fileprovider". It must
            // equal the authority declared for the provider in the app's manifest, or
            // getUriForFile throws and nothing is shared.
            const std::string authority =
                (std::holds_alternative<std::string>(package) ? std::get<std::string>(package)
                                                              : std::string()) +
                ".fileprovider";
            JavaRef uri = objectOf(java.callStatic("android.support.v4.content.FileProvider", "getUriForFile",
                                                   JavaKind::Object, {activity, authority, file}),
                                   "FileProvider.getUriForFile");
            // The receiving app gets a content URI, as it usually cannot open a path in this app's
            // own storage. The text set earlier stays in the intent beside the picture.
            java.call(intent, "putExtra", JavaKind::Object, {staticText(java, "EXTRA_STREAM"), uri});
            java.call(intent, "setType", JavaKind::Object, {std::string("image/png")});
            // Lets the app that receives the share read the picture.
            java.call(intent, "addFlags", JavaKind::Object, {int32_t{1}});
        } else {
            java.call(intent, "setType", JavaKind::Object, {std::string("text/plain")});
        }
        JavaRef chooser =
            objectOf(java.callStatic(intentClass, "createChooser", JavaKind::Object,
                                     {intent, LocalizationController::stringForKey("share_android_header")}),
                     "Intent.createChooser");
        // Control returns once the chooser has been requested; which app the player picks is not
        // known here.
        java.call(activity, "startActivity", JavaKind::Void, {chooser});
    } catch (const std::exception& error) {
        engine::Log::error(std::string("[AndroidShare] showNativeShare - Error: ") + error.what());
    } catch (...) {
        engine::Log::error("[AndroidShare] showNativeShare - Error: unknown error");
    }
}

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "platform/analytics/RecordingEngineAnalytics.h"
#include "platform/android/JavaBridge.h"
#include "services/bridges/AndroidShare.h"
#include "services/bridges/AndroidUtils.h"
#include "tests/services/AnalyticsFixture.h"

#include <fstream>
#include <functional>
#include <map>

using platform::JavaKind;
using platform::JavaRef;
using platform::JavaValue;

namespace {

struct Named : platform::JavaObject {
    explicit Named(std::string n) : name(std::move(n)) {}
    std::string name;
};

std::string shown(const JavaValue& v) {
    if (std::holds_alternative<std::monostate>(v)) return "null";
    if (const auto* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&v)) return "\"" + *s + "\"";
    const auto& o = std::get<JavaRef>(v);
    auto* named = dynamic_cast<Named*>(o.get());
    return named ? named->name : "null";
}

// A Java world of scripted answers: every call is written down as "Owner.method(args)"; an
// answer is looked up by "Owner.method", and a name in `failing` throws.
class ScriptedJava : public platform::JavaBridge {
public:
    bool hasActivity = true;
    std::map<std::string, JavaValue> answers;
    std::vector<std::string> failing;
    std::vector<std::string> calls;

    JavaRef currentActivity() override { return hasActivity ? object("activity") : nullptr; }
    JavaValue getStatic(std::string_view cls, std::string_view field, JavaKind) override {
        return answer(std::string(cls) + "." + std::string(field), {});
    }
    JavaValue callStatic(std::string_view cls, std::string_view method, JavaKind,
                         const std::vector<JavaValue>& args) override {
        return answer(std::string(cls) + "." + std::string(method), args);
    }
    JavaValue call(const JavaRef& object, std::string_view method, JavaKind,
                   const std::vector<JavaValue>& args) override {
        return answer(shown(object) + "." + std::string(method), args);
    }
    JavaRef construct(std::string_view cls, const std::vector<JavaValue>& args) override {
        answer("new " + std::string(cls), args);
        return object(std::string(cls));
    }
    JavaValue callMethodById(const JavaRef& object, std::string_view path, std::string_view method,
                             std::string_view signature, JavaKind) override {
        return answer(
            shown(object) + "." + std::string(path) + "." + std::string(method) + std::string(signature), {});
    }

    static JavaRef object(std::string name) { return std::make_shared<Named>(std::move(name)); }

private:
    JavaValue answer(const std::string& key, const std::vector<JavaValue>& args) {
        std::string line = key + "(";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + shown(args[i]);
        calls.push_back(line + ")");
        if (std::find(failing.begin(), failing.end(), key) != failing.end())
            throw platform::JavaError("java.lang.SecurityException: " + key);
        auto found = answers.find(key);
        return found == answers.end() ? JavaValue{} : found->second;
    }
};

class AndroidBridgeTest : public analyticstest::AnalyticsTest {
protected:
    AndroidBridgeTest() {
        java->answers = {
            {"android.content.Intent.ACTION_SEND", std::string("android.intent.action.SEND")},
            {"android.content.Intent.EXTRA_TEXT", std::string("android.intent.extra.TEXT")},
            {"android.content.Intent.EXTRA_STREAM", std::string("android.intent.extra.STREAM")},
            {"android.content.Intent.createChooser", ScriptedJava::object("chooser")},
            {"activity.getPackageName", std::string("org.snorvy.quest")},
            {"android.support.v4.content.FileProvider.getUriForFile", ScriptedJava::object("uri")}};
        platform::JavaBridge::install(java);
    }
    ~AndroidBridgeTest() override { platform::JavaBridge::install(nullptr); }

    bool called(const std::string& line) const {
        return std::find(java->calls.begin(), java->calls.end(), line) != java->calls.end();
    }

    std::shared_ptr<ScriptedJava> java = std::make_shared<ScriptedJava>();
};

TEST_F(AndroidBridgeTest, APictureIsSharedThroughTheFileProviderAndAMissingOneAsText) {
    analyticsSwitchedOn(true);
    bootAnalytics();
    step(3);
    const std::string picture = documents.file("ShareImage.png");
    std::ofstream(picture) << "png";
    java->answers["java.io.File.exists"] = true;
    AndroidShare::showNativeShare("Level 12!", "https://snorvyquest.example/", picture);
    EXPECT_TRUE(called("android.content.Intent.putExtra(\"android.intent.extra.TEXT\", \"Level 12! "
                       "https://snorvyquest.example/\")"));
    EXPECT_TRUE(called("android.support.v4.content.FileProvider.getUriForFile(activity, "
                       "\"org.snorvy.quest.fileprovider\", java.io.File)"));
    EXPECT_TRUE(called("android.content.Intent.setType(\"image/png\")"));
    EXPECT_TRUE(called("android.content.Intent.addFlags(1)"));
    EXPECT_TRUE(called("activity.startActivity(chooser)"));

    java->calls.clear();
    java->answers["java.io.File.exists"] = false;
    AndroidShare::showNativeShare("Level 12!", std::nullopt, documents.file("nothing.png"));
    EXPECT_TRUE(called("android.content.Intent.putExtra(\"android.intent.extra.TEXT\", \"Level 12! \")"))
        << "a missing link leaves one blank";
    EXPECT_TRUE(called("android.content.Intent.setType(\"text/plain\")"));
    EXPECT_FALSE(called("android.content.Intent.setType(\"image/png\")"));
    EXPECT_EQ(std::count_if(service->events.begin(), service->events.end(),
                            [](const auto& e) { return e.name == "EVENT_SOCIAL_SHARE"; }),
              2)
        << "each share is an analytics event";
}

TEST_F(AndroidBridgeTest, FailuresAreLoggedAndAnswerTheNeutralResult) {
    java->hasActivity = false;
    AndroidShare::showNativeShare("text", "link", "x.png");
    EXPECT_TRUE(loggedError("[AndroidShare] showNativeShare - Error: Unable to get the current activity"));
    EXPECT_TRUE(AndroidUtils::CanRotate());
    EXPECT_TRUE(loggedError("[AndroidUtils] CanRotate - Error: Unable to get the current context"));
    EXPECT_FALSE(AndroidUtils::HasCameraPermission());
    EXPECT_EQ(AndroidUtils::GetInternalDataPath(), engine::Paths::documentsDir());
    AndroidUtils::RequestCameraPermission();
    EXPECT_TRUE(called("com.dorarurivad.parcelkit.PermissionGranter.grantPermission(null, "
                       "\"android.permission.CAMERA\")"))
        << "the request passes the activity as it is";

    java->hasActivity = true;
    java->failing = {"android.provider.Settings$System.getInt", "activity.checkCallingOrSelfPermission",
                     "android.os.Build$VERSION.SDK_INT",
                     "activity.android/content/ContextWrapper.getFilesDir",
                     "android.content.Intent.createChooser"};
    EXPECT_TRUE(AndroidUtils::CanRotate()) << "an unreadable setting lets the screen rotate";
    EXPECT_FALSE(AndroidUtils::HasReadPermission());
    EXPECT_TRUE(loggedError("[AndroidUtils] HasReadPermission - Error: java.lang.SecurityException"));
    EXPECT_EQ(AndroidUtils::GetRunningSDK(), 0);
    EXPECT_EQ(AndroidUtils::GetInternalDataPath(), engine::Paths::documentsDir());
    AndroidShare::showNativeShare("text", "link", "x.png");
    EXPECT_TRUE(loggedError("[AndroidShare] showNativeShare - Error: java.lang.SecurityException"));

    java->failing.clear();
    java->answers["activity.checkCallingOrSelfPermission"] = int32_t{0};
    java->answers["android.os.Build$VERSION.SDK_INT"] = int32_t{33};
    java->answers["android.provider.Settings$System.getInt"] = int32_t{0};
    java->answers["activity.android/content/ContextWrapper.getFilesDir()Ljava/io/File;"] =
        ScriptedJava::object("files");
    java->answers["files.java/io/File.getAbsolutePath()Ljava/lang/String;"] =
        std::string("/data/user/0/files");
    EXPECT_TRUE(AndroidUtils::HasWritePermission());
    EXPECT_EQ(AndroidUtils::GetRunningSDK(), 33);
    EXPECT_FALSE(AndroidUtils::CanRotate());
    EXPECT_EQ(AndroidUtils::GetInternalDataPath(), "/data/user/0/files");
    AndroidUtils::StartAndroidSettings();
    EXPECT_TRUE(called("android.net.Uri.parse(\"package:org.snorvy.quest\")"));
    EXPECT_TRUE(called("activity.startActivityForResult(android.content.Intent, 0)"));
}

TEST_F(AndroidBridgeTest, TheDesktopHasNoJava) {
    platform::JavaBridge::install(nullptr);
    EXPECT_EQ(platform::JavaBridge::current().currentActivity(), nullptr);
    EXPECT_EQ(AndroidUtils::GetRunningSDK(), 0);
    EXPECT_TRUE(loggedError("[AndroidUtils] GetRunningSDK - Error: there is no Java on this platform"));
}

} // namespace

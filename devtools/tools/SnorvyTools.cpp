#include "devtools/tools/SnorvyTools.h"

#include "devtools/google/FileBytes.h"
#include "devtools/google/GoogleAPIController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

constexpr const char* kDefaultApiUrl = "https://www.googleapis.com/";
constexpr const char* kDefaultSheetsUrl = "https://sheets.googleapis.com/";
constexpr const char* kSheetsScope = "https://www.googleapis.com/auth/spreadsheets.readonly";
constexpr const char* kPublishingScope = "https://www.googleapis.com/auth/androidpublisher";

using Callback = GoogleAPIController::TextCallback;

struct Options {
    std::map<std::string, std::string> values;
    // --doc with the --tab options that follow it, in order.
    std::vector<GoogleDocUri> documents;
    bool verbose = false;

    const std::string& get(const std::string& name) const { return values.at(name); }
};

struct Subcommand {
    const char* name;
    const char* summary;
    std::vector<std::string> required; // option names without "--"
    const char* scope;
    // Starts the call; a text it cannot start with is reported through `fail`.
    std::function<void(const Options&, Callback)> run;
};

// A JSON body of a --data file, read now so that a missing file is a usage error.
std::string dataFile(const Options& options, std::string& error) {
    std::optional<std::string> bytes = readFileBytes(options.get("data"), error);
    return bytes ? *bytes : std::string();
}

const std::vector<Subcommand>& subcommands() {
    using C = GoogleAPIController;
    static const std::vector<Subcommand> list = {
        {"token",
         "sign in and report how long the token lasts (the token itself is never shown)",
         {},
         kPublishingScope,
         nullptr},
        {"sheets",
         "read spreadsheet tabs as TAB-separated configuration text",
         {},
         kSheetsScope,
         [](const Options& o, Callback cb) { C::requestSpreadsheet(o.documents, cb); }},
        {"edit-create",
         "open a store edit; the reply holds its id",
         {"package"},
         kPublishingScope,
         [](const Options& o, Callback cb) { C::createGooglePlayEdit(o.get("package"), cb); }},
        {"edit-commit",
         "commit a store edit",
         {"package", "edit"},
         kPublishingScope,
         [](const Options& o, Callback cb) { C::commitGooglePlayEdit(o.get("package"), o.get("edit"), cb); }},
        {"listing-update",
         "replace a store listing with the JSON of --data",
         {"package", "edit", "language", "data"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::updateGooglePlayListing(o.get("package"), o.get("edit"), o.get("language"),
                                        o.get("data-text"), cb);
         }},
        {"images-delete",
         "delete every image of one type of a listing",
         {"package", "edit", "language", "image-type"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::deleteGooglePlayImages(o.get("package"), o.get("edit"), o.get("language"),
                                       o.get("image-type"), cb);
         }},
        {"image-upload",
         "upload a PNG image to a listing",
         {"package", "edit", "language", "image-type", "image"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::uploadGooglePlayImage(o.get("package"), o.get("edit"), o.get("language"), o.get("image-type"),
                                      o.get("image"), cb);
         }},
        {"apk-upload",
         "upload an APK",
         {"package", "edit", "apk"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::uploadGooglePlayAPK(o.get("package"), o.get("edit"), o.get("apk"), cb);
         }},
        {"apk-listing-update",
         "replace an APK's listing with the JSON of --data",
         {"package", "edit", "version-code", "language", "data"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::updateGooglePlayAPKListing(o.get("package"), o.get("edit"), std::stoi(o.get("version-code")),
                                           o.get("language"), o.get("data-text"), cb);
         }},
        {"track-update",
         "replace a release track with the JSON of --data",
         {"package", "edit", "track", "data"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::updateGooglePlayTrack(o.get("package"), o.get("edit"), o.get("track"), o.get("data-text"),
                                      cb);
         }},
        {"achievements-list",
         "list the achievements of a game",
         {"application"},
         kPublishingScope,
         [](const Options& o, Callback cb) { C::requestAllAchievements(o.get("application"), cb); }},
        {"achievement-update",
         "replace an achievement with the JSON of --data",
         {"achievement", "data"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::updateAchievement(o.get("achievement"), o.get("data-text"), cb);
         }},
        {"achievement-insert",
         "add an achievement from the JSON of --data",
         {"application", "data"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::insertAchievement(o.get("application"), o.get("data-text"), cb);
         }},
        {"achievement-icon-upload",
         "upload an achievement's PNG icon",
         {"achievement", "image"},
         kPublishingScope,
         [](const Options& o, Callback cb) {
             C::uploadAchievementIcon(o.get("achievement"), o.get("image"), cb);
         }},
    };
    return list;
}

const std::vector<std::string> kSettingOptions = {
    "client-email", "scope", "key-file", "key-password-file", "api-url", "sheets-url", "timeout"};
const std::vector<std::string> kValueOptions = {"package",      "edit",        "language",    "data",
                                                "image-type",   "image",       "apk",         "track",
                                                "version-code", "application", "achievement", "out"};

bool known(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<Options> parse(const std::vector<std::string>& args, size_t first, std::string& error) {
    Options options;
    for (size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            error = "unexpected argument \"" + arg + "\"";
            return std::nullopt;
        }
        const std::string name = arg.substr(2);
        if (name == "key-password") {
            error = "the key's password is not taken on the command line; use --key-password-file or "
                    "SNORVY_GOOGLE_CERT_PASSWORD";
            return std::nullopt;
        }
        if (name != "doc" && name != "tab" && !known(kSettingOptions, name) && !known(kValueOptions, name)) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (name == "doc") {
            GoogleDocUri document;
            document.googleDocID = value;
            document.sheetIds.clear();
            options.documents.push_back(document);
        } else if (name == "tab") {
            if (options.documents.empty()) {
                error = "--tab belongs to the --doc before it";
                return std::nullopt;
            }
            options.documents.back().sheetIds.push_back(value);
        } else {
            options.values[name] = value;
        }
    }
    // A document named without tabs reads its first sheet.
    for (GoogleDocUri& document : options.documents)
        if (document.sheetIds.empty()) document.sheetIds.push_back("0");
    return options;
}

std::optional<GoogleAPISettings> settingsFor(const Options& options, const Subcommand& command,
                                             std::string& error) {
    GoogleAPISettings settings = GoogleAPISettings::fromEnvironment();
    const auto option = [&](const char* name, std::string& target) {
        if (auto it = options.values.find(name); it != options.values.end()) target = it->second;
    };
    option("client-email", settings.clientEmail);
    option("scope", settings.scope);
    option("api-url", settings.googleGenericAPIHost);
    option("sheets-url", settings.googleSheetAPIHost);
    if (auto it = options.values.find("key-file"); it != options.values.end()) {
        settings.keyFile = it->second;
        settings.certBase64.clear();
    }
    if (auto it = options.values.find("key-password-file"); it != options.values.end()) {
        std::optional<std::string> password = readFileBytes(it->second, error);
        if (!password) return std::nullopt;
        while (!password->empty() && (password->back() == '\n' || password->back() == '\r'))
            password->pop_back();
        settings.certPassword = std::move(*password);
    }
    if (auto it = options.values.find("timeout"); it != options.values.end()) {
        const std::string& text = it->second;
        double seconds = 0;
        const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (code != std::errc() || end != text.data() + text.size() || !(seconds > 0)) {
            error = "--timeout needs a number of seconds above 0";
            return std::nullopt;
        }
        settings.requestTimeoutSeconds = seconds;
    }
    if (settings.googleGenericAPIHost.empty()) settings.googleGenericAPIHost = kDefaultApiUrl;
    if (settings.googleSheetAPIHost.empty()) settings.googleSheetAPIHost = kDefaultSheetsUrl;
    if (settings.scope.empty()) settings.scope = command.scope;
    for (std::string* url : {&settings.googleGenericAPIHost, &settings.googleSheetAPIHost})
        if (url->back() != '/') url->push_back('/');
    return settings;
}

bool checkValues(Options& options, const Subcommand& command, std::string& error) {
    for (const std::string& name : command.required) {
        if (!options.values.count(name)) {
            error = std::string(command.name) + " needs --" + name;
            return false;
        }
    }
    if (std::string(command.name) == "sheets" && options.documents.empty()) {
        error = "sheets needs at least one --doc";
        return false;
    }
    if (auto it = options.values.find("version-code"); it != options.values.end()) {
        int32_t code = 0;
        const std::string& text = it->second;
        const auto [end, result] = std::from_chars(text.data(), text.data() + text.size(), code);
        if (result != std::errc() || end != text.data() + text.size()) {
            error = "--version-code needs a whole number";
            return false;
        }
    }
    if (options.values.count("data")) {
        const std::string text = dataFile(options, error);
        if (!error.empty()) return false;
        options.values["data-text"] = text;
    }
    return true;
}

const Subcommand* find(const std::string& name) {
    for (const Subcommand& command : subcommands())
        if (name == command.name) return &command;
    return nullptr;
}

int usageError(std::ostream& err, const std::string& message) {
    err << "snorvy-tools: " << message << "\n\n" << snorvyToolsUsage();
    return 2;
}

} // namespace

std::string snorvyToolsUsage() {
    std::string text = "usage: snorvy-tools COMMAND [OPTIONS]\n\ncommands:\n";
    for (const Subcommand& command : subcommands()) {
        std::string line = "  " + std::string(command.name);
        for (const std::string& name : command.required) {
            std::string placeholder = name == "data" || name == "image" || name == "apk" ? "FILE" : name;
            std::transform(placeholder.begin(), placeholder.end(), placeholder.begin(),
                           [](char c) { return c == '-' ? '_' : static_cast<char>(std::toupper(c)); });
            line += " --" + name + " " + placeholder;
        }
        if (std::string(command.name) == "sheets") line += " --doc ID [--tab T]... [--doc ...] [--out FILE]";
        text += line + "\n      " + command.summary + "\n";
    }
    text += "\nsettings (options, or the environment variables in brackets):\n"
            "  --client-email E        the service account (SNORVY_GOOGLE_CLIENT_EMAIL)\n"
            "  --key-file FILE         its key: .p12, PEM or JSON (SNORVY_GOOGLE_KEY_FILE, or the file as\n"
            "                          base64 in SNORVY_GOOGLE_CERT_BASE64)\n"
            "  --key-password-file F   the key's password (SNORVY_GOOGLE_CERT_PASSWORD)\n"
            "  --scope S               the OAuth scope (SNORVY_GOOGLE_SCOPE; each command has a default)\n"
            "  --api-url URL           Google APIs base URL (SNORVY_GOOGLE_API_URL; " +
            std::string(kDefaultApiUrl) +
            ")\n"
            "  --sheets-url URL        Sheets API base URL (SNORVY_GOOGLE_SHEETS_URL; " +
            std::string(kDefaultSheetsUrl) +
            ")\n"
            "  --timeout SECONDS       per request (120)\n"
            "  --verbose               log every step to stderr\n";
    return text;
}

int runSnorvyTools(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) return usageError(err, "no command given");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << snorvyToolsUsage();
        return 0;
    }
    const Subcommand* command = find(args[0]);
    if (command == nullptr) return usageError(err, "unknown command \"" + args[0] + "\"");
    std::string error;
    std::optional<Options> options = parse(args, 1, error);
    if (!options || !checkValues(*options, *command, error)) return usageError(err, error);
    std::optional<GoogleAPISettings> settings = settingsFor(*options, *command, error);
    if (!settings) return usageError(err, error);

    // The client's components need an engine; it is never stepped, so every request blocks.
    engine::Engine engine;
    const auto started = std::chrono::steady_clock::now();
    engine.setRealClock([started] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    });
    const int sink = engine::Log::addListener(
        [&err, verbose = options->verbose](std::string_view message, std::string_view, engine::LogType type) {
            if (verbose || type != engine::LogType::Info) err << engine::Log::toAnsi(message, false) << "\n";
        });
    const bool stderrWas = engine::Log::stderrEnabled();
    engine::Log::setStderrEnabled(false);
    TDebug::SetLogLevel(TDebug::LogLevel::All);
    GoogleAPIController::configure(*settings);

    int status = 1;
    std::string reply;
    const Callback done = [&](const std::string& text, bool success) {
        reply = text;
        status = success ? 0 : 1;
    };
    if (!command->run) {
        GoogleAPIController* controller = GoogleAPIController::Instance();
        controller->whenReady(
            [&] {
                reply = "signed in; the token is good for " +
                        std::to_string(std::lround(controller->tokenExpiryTime -
                                                   engine::Time::realtimeSinceStartup() +
                                                   GoogleAPIController::kTokenMarginSeconds)) +
                        " s\n";
                status = 0;
            },
            [&](const std::string& reason) { reply = reason; });
    } else {
        command->run(*options, done);
    }

    if (status == 0 && options->values.count("out")) {
        const std::string& path = options->get("out");
        if (!SystemHelper::writeStringToFile(path, reply, false)) {
            err << "snorvy-tools: the text could not be written to " << path << "\n";
            status = 1;
        } else {
            err << "snorvy-tools: wrote " << reply.size() << " bytes to " << path << "\n";
        }
    } else if (status == 0) {
        out << reply;
        if (!reply.empty() && reply.back() != '\n') out << "\n";
    } else {
        err << "snorvy-tools: " << command->name << " failed: " << reply << "\n";
    }
    GoogleAPIController::configure({});
    engine::Log::removeListener(sink);
    engine::Log::setStderrEnabled(stderrWas);
    return status;
}

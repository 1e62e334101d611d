/*
 * Checks which folder Paths picks for documents, configuration and data, and its helpers for
 * making and joining paths. Each precedence test goes from the weakest source to the strongest,
 * adding one at a time: a default, then environment variables, then the value set in code. The
 * fixture clears the variables and moves HOME into a temporary folder, so no real user folder is
 * touched. The set values are kept by Paths between calls and must be emptied after each test.
 */
#include "engine/core/Paths.h"

#include "LogRecorder.h"
#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

using engine::LogType;
using engine::Paths;
using enginetest::LogRecorder;
using enginetest::ScopedEnv;
using enginetest::TempDir;

namespace {

namespace fs = std::filesystem;

// Every test starts from a known environment and leaves the overrides as it found them (none).
class PathsTest : public ::testing::Test {
protected:
    // Unsets the variables first so that settings on the developer's machine cannot decide a
    // result; a test then sets just the ones it needs.
    void SetUp() override {
        for (const char* name : {"SNORVY_DOCUMENTS_DIR", "SNORVY_CONFIG_DIR", "SNORVY_DATA_DIR",
                                 "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
            env.push_back(std::make_unique<ScopedEnv>(name, std::nullopt));
        env.push_back(std::make_unique<ScopedEnv>("HOME", tmp.file("home")));
    }
    // An empty string removes an override. One left behind would win over the environment in the
    // next test.
    void TearDown() override {
        Paths::setDocumentsDir("");
        Paths::setConfigDir("");
        Paths::setDataDir("");
    }
    // The guard is kept in env until the fixture goes, so the value holds for the rest of the test
    // and not just for this call.
    void setEnv(const char* name, std::optional<std::string> value) {
        env.push_back(std::make_unique<ScopedEnv>(name, std::move(value)));
    }

    // Declared before env and so destroyed after it: the environment guards go while the folder
    // they name still exists.
    TempDir tmp;
    std::vector<std::unique_ptr<ScopedEnv>> env;
};

} // namespace

TEST_F(PathsTest, DocumentsDirPrecedence) {
    EXPECT_EQ(Paths::documentsDir(), tmp.file("home/.local/share/snorvy-quest"));

    setEnv("XDG_DATA_HOME", "relative/path");
    // A relative value would depend on the working directory, so it is passed over in favour of
    // the default below HOME.
    EXPECT_EQ(Paths::documentsDir(), tmp.file("home/.local/share/snorvy-quest")) << "relative XDG is ignored";

    setEnv("XDG_DATA_HOME", tmp.file("xdg") + "/");
    // The application's own folder is added below the XDG directory, and the trailing slash must
    // not leave a double one.
    EXPECT_EQ(Paths::documentsDir(), tmp.file("xdg/snorvy-quest"));

    setEnv("SNORVY_DOCUMENTS_DIR", "");
    EXPECT_EQ(Paths::documentsDir(), tmp.file("xdg/snorvy-quest")) << "an empty variable counts as unset";

    setEnv("SNORVY_DOCUMENTS_DIR", tmp.file("from-env") + "//");
    // This variable names the folder itself, so nothing is appended; both trailing slashes are
    // removed.
    EXPECT_EQ(Paths::documentsDir(), tmp.file("from-env"));

    Paths::setDocumentsDir(tmp.file("from-option/"));
    EXPECT_EQ(Paths::documentsDir(), tmp.file("from-option"));

    Paths::setDocumentsDir("");
    // With the override emptied, the choice falls back to the variable that is still set and not
    // to the default.
    EXPECT_EQ(Paths::documentsDir(), tmp.file("from-env"));

    for (const char* made : {"home/.local/share/snorvy-quest", "xdg/snorvy-quest", "from-env", "from-option"})
        EXPECT_TRUE(fs::is_directory(tmp.file(made))) << made << " is created on first use";
}

TEST_F(PathsTest, ConfigDirPrecedence) {
    EXPECT_EQ(Paths::configDir(), tmp.file("home/.config/snorvy-quest"));
    setEnv("XDG_CONFIG_HOME", tmp.file("xdgc"));
    EXPECT_EQ(Paths::configDir(), tmp.file("xdgc/snorvy-quest"));
    setEnv("SNORVY_CONFIG_DIR", tmp.file("cfg-env"));
    EXPECT_EQ(Paths::configDir(), tmp.file("cfg-env"));
    Paths::setConfigDir(tmp.file("cfg-option"));
    EXPECT_EQ(Paths::configDir(), tmp.file("cfg-option"));
    EXPECT_TRUE(fs::is_directory(tmp.file("cfg-option")));
    EXPECT_NE(Paths::documentsDir(), Paths::configDir()) << "the two overrides are independent";
}

TEST_F(PathsTest, DataDirPrecedenceAndFallback) {
    // Taken while no override is set, so the folder depends on the installation; only its name and
    // its existence can be checked.
    std::string fallback = Paths::dataDir();
    EXPECT_EQ(fs::path(fallback).filename(), "data");
    EXPECT_TRUE(fs::is_directory(fallback)) << fallback;

    setEnv("SNORVY_DATA_DIR", tmp.file("data-env"));
    EXPECT_EQ(Paths::dataDir(), tmp.file("data-env"));
    // A missing folder is still returned as set, so callers have to handle its absence themselves.
    EXPECT_FALSE(fs::exists(tmp.file("data-env"))) << "the data folder is never created";
    Paths::setDataDir(tmp.file("data-option"));
    EXPECT_EQ(Paths::dataDir(), tmp.file("data-option"));

    EXPECT_FALSE(Paths::executableDir().empty());
    EXPECT_TRUE(fs::is_directory(Paths::executableDir()));
}

TEST_F(PathsTest, EnsureDirAndJoin) {
    EXPECT_TRUE(Paths::ensureDir(tmp.file("a/b/c")));
    EXPECT_TRUE(fs::is_directory(tmp.file("a/b/c")));
    // Asking again for a folder that exists is a success, so callers need not check first.
    EXPECT_TRUE(Paths::ensureDir(tmp.file("a/b/c")));

    // The unnamed stream closes at the end of the statement, so the file exists before ensureDir
    // meets it.
    std::ofstream(tmp.file("plain-file")) << "x";
    LogRecorder log;
    EXPECT_FALSE(Paths::ensureDir(tmp.file("plain-file")));
    EXPECT_FALSE(Paths::ensureDir(tmp.file("plain-file/below")));
    // One warning for each failure, the file in the folder's place and the path below it. The
    // count is read before the empty path is tried, so it makes no claim about that case.
    EXPECT_EQ(log.count(LogType::Warning), 2);
    EXPECT_FALSE(Paths::ensureDir(""));

    EXPECT_EQ(Paths::join("/docs", "core.dmp"), "/docs/core.dmp");
    // Slashes on both sides of the seam collapse into one, and an empty folder adds none.
    EXPECT_EQ(Paths::join("/docs/", "/core.dmp"), "/docs/core.dmp");
    EXPECT_EQ(Paths::join("", "core.dmp"), "core.dmp");
}

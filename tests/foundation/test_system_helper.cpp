#include "tests/foundation/FoundationFixture.h"

#include "engine/core/Paths.h"
#include "foundation/files/SystemHelper.h"
#include "tests/engine/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using engine::GameObject;
using foundationtest::FoundationTest;

namespace {

class SystemHelperTest : public FoundationTest {
protected:
    SystemHelperTest() { engine::Paths::setDocumentsDir(documents.path()); }
    ~SystemHelperTest() override { engine::Paths::setDocumentsDir(""); }

    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& path) { return std::filesystem::exists(path); }

    enginetest::TempDir documents;
};

TEST_F(SystemHelperTest, TheDocumentsFolderEndsWithASlash) {
    EXPECT_EQ(SystemHelper::documentsDirectory(), documents.path() + "/");
    EXPECT_EQ(SystemHelper::documentFilePath("core.dmp"), documents.path() + "/core.dmp");
}

TEST_F(SystemHelperTest, AWriteReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    const std::string target = SystemHelper::documentFilePath("save.txt");
    ASSERT_TRUE(SystemHelper::saveStringToFile("a much longer first text", target));
    ASSERT_TRUE(SystemHelper::writeStringToFile(target, "second", false));
    EXPECT_EQ(read(target), "second");
    EXPECT_FALSE(exists(SystemHelper::documentFilePath("temporaryAtomicSaveFile")));

    ASSERT_TRUE(SystemHelper::writeBytesToFile(target, {0, 1, 2, 255}, false));
    EXPECT_EQ(read(target), std::string("\0\1\2\xff", 4));
    EXPECT_FALSE(exists(SystemHelper::documentFilePath("temporaryAtomicBinarySaveFile")));
}

TEST_F(SystemHelperTest, AFailedWriteKeepsTheOldFile) {
    const std::string target = SystemHelper::documentFilePath("save.txt");
    ASSERT_TRUE(SystemHelper::saveStringToFile("precious", target));
    // A folder where the temporary file must go makes the write fail before the target is touched.
    std::filesystem::create_directory(SystemHelper::documentFilePath("temporaryAtomicSaveFile"));
    EXPECT_FALSE(SystemHelper::saveStringToFile("new", target));
    EXPECT_TRUE(loggedError("[SystemHelper] writeStringToFile error: "));
    EXPECT_EQ(read(target), "precious");
}

TEST_F(SystemHelperTest, AWriteIntoAMissingFolderFailsCleanly) {
    EXPECT_FALSE(SystemHelper::saveStringToFile("x", documents.path() + "/no/such/folder/file.txt"));
    EXPECT_FALSE(SystemHelper::writeBytesToFile(documents.path() + "/no/such/file.bin", {1}, false));
    EXPECT_TRUE(loggedError("[SystemHelper] writeBytesToFile error: "));
}

TEST_F(SystemHelperTest, AppendingAddsToTheEnd) {
    const std::string target = SystemHelper::documentFilePath("log.txt");
    ASSERT_TRUE(SystemHelper::writeStringToFile(target, "one", true));
    ASSERT_TRUE(SystemHelper::writeStringToFile(target, "two", true));
    ASSERT_TRUE(SystemHelper::writeBytesToFile(target, {'3'}, true));
    EXPECT_EQ(read(target), "onetwo3");
    EXPECT_FALSE(exists(SystemHelper::documentFilePath("temporaryAtomicSaveFile")));
}

TEST_F(SystemHelperTest, ReadingGivesNoneForMissingAndEmptyFiles) {
    EXPECT_EQ(SystemHelper::stringWithContentsOfFile(SystemHelper::documentFilePath("absent")), std::nullopt);
    EXPECT_TRUE(logged(engine::LogType::Info, "Did not find file (This message is harmless). ["));
    const std::string empty = SystemHelper::documentFilePath("empty");
    std::ofstream(empty).close();
    EXPECT_EQ(SystemHelper::stringWithContentsOfFile(empty), std::nullopt);
    EXPECT_EQ(SystemHelper::stringWithContentsOfFile(documents.path()), std::nullopt);
}

TEST_F(SystemHelperTest, ReadingHonoursByteOrderMarks) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBFutf8", "utf8"},
        {std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {std::string("\xFE\xFF\0h\xD8\x3D\xDE\x00", 8), "h\xF0\x9F\x98\x80"},
    };
    const std::string path = SystemHelper::documentFilePath("text");
    for (const Case& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        EXPECT_EQ(SystemHelper::stringWithContentsOfFile(path), c.text);
    }
}

TEST_F(SystemHelperTest, RemovingAFileThatIsNotThereIsQuiet) {
    SystemHelper::removeFileAtPath(SystemHelper::documentFilePath("ghost"));
    EXPECT_EQ(errorCount(), 0);
}

TEST_F(SystemHelperTest, TextHelpers) {
    EXPECT_EQ(SystemHelper::listToString({"a", "b"}), "[\"a\",\"b\"]");
    EXPECT_EQ(SystemHelper::listToString({}), "[]");
    EXPECT_EQ(SystemHelper::logList({"a"}), "<color=white>[\"a\"]</color>");
    EXPECT_TRUE(SystemHelper::stringsMatch("FitoutPanel", "fitoutpanel"));
    EXPECT_FALSE(SystemHelper::stringsMatch("a", "ab"));
    std::vector<std::string> items{"old"};
    SystemHelper::setItemsFromLinesOfText(items, "One\n\nTWO\r\n");
    EXPECT_EQ(items, (std::vector<std::string>{"one", "two\r"}));
    EXPECT_EQ(SystemHelper::itemsAsText({"a", "b"}), "a\nb\n");
    EXPECT_EQ(SystemHelper::itemsAsText({}), "");
}

TEST_F(SystemHelperTest, TimeTextDropsDays) {
    EXPECT_EQ(SystemHelper::timeToSimpleString(25 * 3600 + 2 * 60 + 3), "01:02:03");
    EXPECT_EQ(SystemHelper::timeToSimpleString(-5), "00:00:00");
    EXPECT_EQ(SystemHelper::timeToSimpleString(0), "00:00:00");
    EXPECT_EQ(SystemHelper::timeToSimpleString(59.9), "00:00:59");
}

TEST_F(SystemHelperTest, RandomElement) {
    EXPECT_EQ(SystemHelper::randomElement(std::vector<std::string>{}), "");
    EXPECT_EQ(SystemHelper::randomElement(std::vector<int>{}), 0);
    EXPECT_EQ(SystemHelper::randomElement(std::vector<int>{4}), 4);
}

TEST_F(SystemHelperTest, CurvesRoundTripThroughText) {
    engine::AnimationCurve curve({{0, 0, 0, 0.5f}, {1, 1234.5f, -2, 0}});
    const std::string text = SystemHelper::animationCurveToString(curve);
    EXPECT_EQ(text, "{0.0000,0.0000,0.0000,0.5000},{1.0000,1234.5000,-2.0000,0.0000}");
    EXPECT_EQ(SystemHelper::animationCurveFromString(text), curve);
    EXPECT_EQ(SystemHelper::animationCurveFromString("{}").length(), 0);
    EXPECT_EQ(SystemHelper::animationCurveFromString(std::nullopt).length(), 0);
    EXPECT_EQ(SystemHelper::keyframeFromString("{1,2,3}"), engine::Keyframe{});
    // Parts past the fourth are ignored; the fourth loses its last character as if it were "4}".
    EXPECT_EQ(SystemHelper::keyframeFromString("{1,2,3,4}"), (engine::Keyframe{1, 2, 3, 4}));
    EXPECT_EQ(SystemHelper::keyframeFromString("{1,2,3,4,5}"), (engine::Keyframe{1, 2, 3, 0}));
}

TEST_F(SystemHelperTest, DestroyChildrenRemovesEveryChild) {
    step();
    auto* parent = GameObject::create("parent");
    GameObject::create("a", parent);
    GameObject::create("b", parent);
    SystemHelper::destroyChildren(parent, false);
    EXPECT_EQ(parent->childCount(), 2u); // at the end of the frame
    step();
    EXPECT_EQ(parent->childCount(), 0u);
    GameObject::create("c", parent);
    SystemHelper::destroyChildren(parent, true);
    EXPECT_EQ(parent->childCount(), 0u);
}

} // namespace

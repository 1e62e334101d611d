// Opening addresses from configuration: only web addresses, handed over as one argument.

#include "platform/links/LinkOpener.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/TempDir.h"
#include "tests/platform/FakeProgram.h"

#include <gtest/gtest.h>

using platform::LinkOpener;

TEST(LinkOpener, OnlyHttpAndHttpsAddressesWithAHostAreWebAddresses) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {
        {"https://snorvy.example/review", true},
        {"HTTP://snorvy.example", true},
        {"https://snorvy.example/bug?v=MS4w&os=TGludXg%3D", true},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://snorvy.example", false},
        {"-https://snorvy.example", false},
        {"https://snorvy.example/a b", false},
        {"https://snorvy.example/\nrm", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LinkOpener::isWebAddress(c.url), c.web) << c.url;
}

TEST(LinkOpener, TheDesktopHandsTheAddressOverAsOneArgumentWithoutAShell) {
    enginetest::TempDir folder;
    platformtest::FakeProgram opener(folder.path(), "xdg-open");
    platform::DesktopLinkOpener desktop(opener.program);
    // The ampersand, $( ), semicolon and backquotes all mean something to a shell, so the address
    // arriving unchanged as a single argument shows that none interpreted it.
    const std::string url = "https://snorvy.example/q?a=1&b=$(touch%20x);echo`id`";
    ASSERT_TRUE(desktop.openURL(url));
    EXPECT_EQ(opener.arguments(), std::vector<std::string>{url});
    EXPECT_FALSE(std::filesystem::exists(folder.file("x")));
}

TEST(LinkOpener, OtherAddressesAndAMissingOpenerAreRefusedWithALogLine) {
    enginetest::TempDir folder;
    enginetest::LogRecorder log;
    platformtest::FakeProgram opener(folder.path(), "xdg-open");
    platform::DesktopLinkOpener desktop(opener.program);
    EXPECT_FALSE(desktop.openURL("file:///etc/passwd"));
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "Refused to open \"file:///etc/passwd\""));
    // The refusal comes before any program is started, not just with a warning beside it.
    EXPECT_FALSE(opener.ran());

    // The address is acceptable this time, so the failure can only come from the absent program.
    platform::DesktopLinkOpener missing(folder.file("no-such-opener"));
    EXPECT_FALSE(missing.openURL("https://snorvy.example"));
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "not installed"));

    // The recording opener applies the same address rule and keeps only what it accepted, so tests
    // using it also notice a bad address.
    platform::RecordingLinkOpener recording;
    EXPECT_TRUE(recording.openURL("https://snorvy.example"));
    EXPECT_FALSE(recording.openURL("mailto:someone@snorvy.example"));
    EXPECT_EQ(recording.opened, std::vector<std::string>{"https://snorvy.example"});
}

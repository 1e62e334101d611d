/*
 * Feeds argument lists to parseCommandLine and checks how it sorts them into a link, build flags
 * or a refusal, which comes back with no options set.
 */
#include "game/boot/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, ALinkBeforeTheBuildFlagsIsTheLinkTheGameWasOpenedWith) {
    ParseResult parsed =
        parseCommandLine({"--headless", "snorvy://redeem?code=ABC123", "-verboselogging", "yes"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->link, "snorvy://redeem?code=ABC123");
    EXPECT_EQ(parsed.options->buildFlags, (std::vector<std::string>{"-verboselogging", "yes"}));

    parsed = parseCommandLine({"-CloudTimeHTTPFallbackEndpoint", "https://time.example/"});
    ASSERT_TRUE(parsed.options);
    EXPECT_TRUE(parsed.options->link.empty()) << "an address after a flag is the flag's value";

    // Two links are refused outright, while a stray word that is neither link nor flag still
    // parses and leaves the link empty.
    EXPECT_FALSE(parseCommandLine({"snorvy://a?code=1", "snorvy://b?code=2"}).options);
    ASSERT_TRUE(parseCommandLine({"not a link"}).options);
    EXPECT_TRUE(parseCommandLine({"not a link"}).options->link.empty());
}

} // namespace

/*
 * Checks that a query value is looked up by its whole name and decoded, with a present but empty
 * value kept apart from an absent one.
 */
#include "platform/net/UrlEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlEncoding, QueryValuesAreFoundByNameAndDecoded) {
    struct Case {
        const char* query;
        std::optional<std::string> code;
    };
    // Malformed escapes are kept: "%zz%4" comes back unchanged.
    for (const Case& c : {Case{"code=ABC123", "ABC123"}, Case{"code=ABC&x=1", "ABC"},
                          Case{"x=1&code=A%20B+C", "A B C"}, Case{"code=", ""}, Case{"code", ""},
                          Case{"codes=1", std::nullopt}, Case{"", std::nullopt}, Case{"code=%zz%4", "%zz%4"}})
        EXPECT_EQ(platform::queryValue(c.query, "code"), c.code) << c.query;
}

} // namespace

/*
 * Checks both directions of form text: fields escaped into a request body, and one value looked up
 * and decoded from a query string.
 */
#include "platform/http/FormEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(FormEncoding, FieldsAreEscapedAndQueryValuesDecoded) {
    EXPECT_EQ(platform::formEncode({{"supportid", "AB 12&x=1"}, {"gamestate", "a+b/c=="}}),
              "supportid=AB+12%26x%3D1&gamestate=a%2Bb%2Fc%3D%3D");
    struct Case {
        const char* query;
        std::optional<std::string> code;
    };
    // An empty value and a bare name both give an empty string, while a missing name, or one that
    // merely begins with the key, gives nullopt. Broken escapes stay as they were written.
    for (const Case& c : {Case{"code=ABC123", "ABC123"}, Case{"code=ABC&x=1", "ABC"},
                          Case{"x=1&code=A%20B+C", "A B C"}, Case{"code=", ""}, Case{"code", ""},
                          Case{"codes=1", std::nullopt}, Case{"", std::nullopt}, Case{"code=%zz%4", "%zz%4"}})
        EXPECT_EQ(platform::queryValue(c.query, "code"), c.code) << c.query;
}

} // namespace

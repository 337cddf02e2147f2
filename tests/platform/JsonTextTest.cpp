// JSON string literals: quotes, backslashes and control characters escaped,
// UTF-8 passed through unchanged.
#include <gtest/gtest.h>

#include "platform/JsonObject.h"

namespace {

TEST(JsonText, EscapesWhatJsonForbidsAndKeepsTheRest)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", "\"\""},
        {"kot", "\"kot\""},
        {"a\"b", "\"a\\\"b\""},
        {"wav\\dom.wav", "\"wav\\\\dom.wav\""},
        {"line\r\nnext\tx", "\"line\\r\\nnext\\tx\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"\xc5\xbc\xc3\xb3\xc5\x82w", "\"\xc5\xbc\xc3\xb3\xc5\x82w\""},  // żółw
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::JsonQuote(c.in), c.out) << c.in;
    }
}

}  // namespace

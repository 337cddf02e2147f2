// The JSON object builder: members in order, the compact and the spaced
// form, merged objects, and values JSON cannot carry as they are.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/JsonObject.h"

namespace {

TEST(JsonObject, WritesMembersInOrderCompactOrSpaced)
{
    const auto fill = [](platform::JsonObject o) {
        return o.Add("a", 1).Add("b", "x\"y").Add("c", true).AddRaw("d", platform::JsonArray({"1", "2"})).Str();
    };
    EXPECT_EQ(fill(platform::JsonObject()), "{\"a\":1,\"b\":\"x\\\"y\",\"c\":true,\"d\":[1,2]}");
    EXPECT_EQ(fill(platform::JsonObject::Spaced()), "{\"a\": 1, \"b\": \"x\\\"y\", \"c\": true, \"d\": [1,2]}");
    EXPECT_EQ(platform::JsonArray({"1", "2"}, true), "[1, 2]");
    EXPECT_EQ(platform::JsonArray({}), "[]");
}

TEST(JsonObject, MergesObjectsAndReplacesWhatJsonCannotCarry)
{
    platform::JsonObject o;
    o.Add("n", std::nan("")).Add("t", std::string_view("a\xff", 2));
    o.Merge(" {\"m\":2} ").Merge("{}").Merge("[1]");
    EXPECT_EQ(o.Str(), "{\"n\":null,\"t\":\"a\xef\xbf\xbd\",\"m\":2}");
    EXPECT_EQ(platform::JsonNumber(0.1), "0.1");
}

}  // namespace

// Small JSON helpers for the host's output lines and for reading what a form
// tells about itself: the platform's object builder, and a parser for the
// few values the host reads back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonObject.h"

namespace host {

// The output side is the platform's, under the names the host uses.
using platform::JsonNumber;
using platform::JsonObject;
using platform::JsonQuote;

/// A parsed JSON value.
struct JsonValue {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    /// The member of an object, or null when absent.
    const JsonValue* Find(const std::string& key) const;
    int Int(int fallback = 0) const { return type == Type::Number ? static_cast<int>(number) : fallback; }
};

/// Parses a whole JSON text; nothing when it is not valid JSON.
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace host

// Writing JSON, the one place for it: strings, numbers, arrays and objects
// for what leaves a program as JSON (the scripted host's event lines, the
// exercise screen's state, the material tool's output). Members are written
// in the order they are added. The host reads JSON back with its own small
// parser (apps/host/common/Json.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A UTF-8 text as a JSON string literal, quotes included; control characters
/// are escaped, everything else is passed through.
std::string JsonQuote(std::string_view utf8);

/// A number as JSON: shortest text that reads back the same; null for NaN
/// and infinities, which JSON cannot carry.
std::string JsonNumber(double value);
std::string JsonNumber(float value);

/// The JSON array of values that are already JSON text.
std::string JsonArray(const std::vector<std::string>& jsonItems, bool spaced = false);

/// Builds one JSON object.
class JsonObject {
public:
    /// Written compactly: `{"a":1,"b":2}`.
    JsonObject() = default;
    /// Written with a blank after each colon and comma: `{"a": 1, "b": 2}`.
    static JsonObject Spaced();

    /// A text member; bytes that are not valid UTF-8 are written as U+FFFD.
    JsonObject& Add(std::string_view key, std::string_view utf8Text);
    JsonObject& Add(std::string_view key, const char* utf8Text) { return Add(key, std::string_view(utf8Text)); }
    JsonObject& Add(std::string_view key, const std::string& utf8Text) { return Add(key, std::string_view(utf8Text)); }
    JsonObject& Add(std::string_view key, int64_t value);
    JsonObject& Add(std::string_view key, int value) { return Add(key, static_cast<int64_t>(value)); }
    JsonObject& Add(std::string_view key, double value);
    JsonObject& Add(std::string_view key, float value);
    JsonObject& Add(std::string_view key, bool value);
    /// A member whose value is already JSON text.
    JsonObject& AddRaw(std::string_view key, std::string_view json);
    /// The members of another object's JSON text ("{...}"), appended as they
    /// stand; nothing for an empty or non-object text.
    JsonObject& Merge(std::string_view objectJson);
    std::string Str() const { return "{" + body_ + "}"; }

private:
    void Key(std::string_view key);
    std::string body_;
    bool spaced_ = false;
};

}  // namespace platform

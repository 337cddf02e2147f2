// Small JSON helpers for the host's output lines and for reading what a form
// tells about itself: an object builder that writes one line, and a parser
// for the few values the host reads back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// The JSON string literal of a UTF-8 text (quotes included).
std::string JsonQuote(std::string_view utf8);
/// A number as JSON: shortest text that reads back the same; null for NaN
/// and infinities, which JSON cannot carry.
std::string JsonNumber(double value);
std::string JsonNumber(float value);

/// Builds one JSON object, members in the order they are added.
class JsonObject {
public:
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
};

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

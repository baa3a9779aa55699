#pragma once

#include <string>
#include <string_view>

namespace lumora::json {

// A JSON string literal; UTF-8 passes through, control characters escaped.
std::string Quote(std::string_view text);
// Numbers that read back exactly: the shortest text for the float, always
// with a fraction or an exponent so that it reads as a number with a fraction.
std::string Number(float value);
std::string Number(double value);
inline std::string Number(int value) { return std::to_string(value); }
inline std::string Bool(bool value) { return value ? "true" : "false"; }

// Builds one JSON object, keys in the order they are added.
class Object {
public:
    Object& Raw(std::string_view key, std::string_view json);
    Object& Str(std::string_view key, std::string_view text) { return Raw(key, Quote(text)); }
    std::string Close() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

// Builds a JSON array of already formatted values.
class Array {
public:
    Array& Raw(std::string_view json);
    Array& Str(std::string_view text) { return Raw(Quote(text)); }
    std::string Close() const { return text_ + "]"; }

private:
    std::string text_ = "[";
};

}  // namespace lumora::json

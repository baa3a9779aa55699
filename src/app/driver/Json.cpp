/*
 * Formats values as JSON text and appends them to objects and arrays, whose text so far decides
 * whether a separator is due.
 */
#include "app/driver/Json.h"

#include <cmath>

#include "engine/StdCompat.h"
#include "engine/text/QuotedText.h"

namespace lumora::json {

std::string Quote(std::string_view text) { return Quoted(text, ControlEscapes::Json); }

namespace {
template <class T>
std::string Shortest(T value) {
    // JSON has no spelling for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char buffer[64];
    const auto result = ToChars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // 3 becomes 3.0, while 0.5 stays as it is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}
}  // namespace

std::string Number(float value) { return Shortest(value); }
std::string Number(double value) { return Shortest(value); }

Object& Object::Raw(std::string_view key, std::string_view json) {
    // Length 1 is the opening brace alone: no comma before the first member.
    if (text_.size() > 1) text_ += ", ";
    text_ += Quote(key);
    text_ += ": ";
    text_ += json;
    return *this;
}

Array& Array::Raw(std::string_view json) {
    if (text_.size() > 1) text_ += ", ";
    text_ += json;
    return *this;
}

}  // namespace lumora::json

/*
 * Quotes text byte by byte for JSON or the store file, and shortens long text for messages.
 */
#include "engine/text/QuotedText.h"

namespace lumora {

void AppendQuoted(std::string& out, std::string_view text, ControlEscapes escapes) {
    static constexpr char kHex[] = "0123456789abcdef";
    const bool json = escapes == ControlEscapes::Json;
    out += '"';
    for (const char c : text) {
        // Unsigned, because where char is signed the bytes of a UTF-8 sequence are negative and
        // would pass as control characters.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default:
                if (json && c == '\r') {
                    out += "\\r";
                } else if (byte < 0x20 || byte == 0x7f) {
                    out += json ? "\\u00" : "\\x";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 15];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string Quoted(std::string_view text, ControlEscapes escapes) {
    std::string out;
    AppendQuoted(out, text, escapes);
    return out;
}

std::string Excerpt(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    // `text[cut]` exists because the text is longer than the limit. With limit 2, "aé" (three
    // bytes) is cut back to "a...".
    std::size_t cut = limit;
    // Never split a UTF-8 sequence: back up to the start of a character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace lumora

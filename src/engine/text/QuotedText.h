#pragma once

#include <string>
#include <string_view>

namespace lumora {

// How a quoted text spells a control character: JSON's \u00XX (and \r), or
// the store file's shorter \xXX. Both spell " \ newline and tab alike.
enum class ControlEscapes { Json, Store };

// `text` in double quotes, UTF-8 passed through, appended to `out`.
void AppendQuoted(std::string& out, std::string_view text, ControlEscapes escapes);
std::string Quoted(std::string_view text, ControlEscapes escapes);

// At most the first `limit` bytes of `text` (cut at a character's start),
// with "..." when cut: for quoting outside input in a message.
std::string Excerpt(std::string_view text, std::size_t limit = 200);

}  // namespace lumora

// Any bytes as the preference store's file. The reader must never fail, and
// whatever it keeps must be written out and read back whole and unchanged:
// a damaged store is repaired by the next flush, so a repair that does not
// read back would lose the player's settings at the following start.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/PrefStore.h"

namespace {

using lumora::PrefStore;

void Require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "PrefStore round trip: %s\n", what);
    std::abort();
}

bool SameValue(const PrefStore::Value& a, const PrefStore::Value& b) {
    if (a.index() != b.index()) return false;
    const float* fa = std::get_if<float>(&a);
    if (!fa) return a == b;
    const float fb = std::get<float>(b);
    // A NaN equals nothing, not even itself; it must come back a NaN of the same sign.
    if (std::isnan(*fa)) return std::isnan(fb) && std::signbit(*fa) == std::signbit(fb);
    // Bit for bit, so that -0 does not pass for 0.
    return std::memcmp(fa, &fb, sizeof fb) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PrefStore::ParseResult parsed = PrefStore::Parse(text);

    const std::string written = PrefStore::Format(parsed.entries);
    const PrefStore::ParseResult back = PrefStore::Parse(written);
    Require(!back.damage, "the written file reads back damaged");
    Require(back.entries.size() == parsed.entries.size(), "the written file holds another number of entries");
    for (std::size_t i = 0; i < parsed.entries.size(); ++i) {
        Require(back.entries[i].key == parsed.entries[i].key, "a key changed");
        Require(SameValue(back.entries[i].value, parsed.entries[i].value), "a value changed");
    }
    Require(PrefStore::Format(back.entries) == written, "writing the read-back entries gives another file");
    return 0;
}

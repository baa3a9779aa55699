#pragma once

#include <string>
#include <string_view>

namespace lumora {

// Reads an Ogg Vorbis file's comment and setup headers before stb_vorbis
// does, and refuses the sizes in them that its parsing trusts: a vendor
// text, a comment count or a comment longer than the header that holds it
// (stb_vorbis allocates what they say and writes that far), a codebook
// whose entries times dimensions pass 2^24 (its tables are then sized by an
// int that overflows), and one whose lookup or codes of 31 bits and more
// overflow its int arithmetic. Files from any Vorbis encoder pass:
// libvorbis itself refuses such codebooks, and encoders' codes are far
// shorter. Everything else stb_vorbis allocates is bounded by its fixed
// arena (VorbisStream).
class VorbisHeaderCheck {
public:
    // Empty when stb_vorbis may open `file`, else why not.
    static std::string Problem(std::string_view file);
};

}  // namespace lumora

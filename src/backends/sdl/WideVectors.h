#pragma once

#include <cstdint>  // defines __GLIBC__ where glibc is the C library

// The music's hot loops are built twice on x86-64 Linux, for the baseline's
// SSE2 and for AVX2, and the loader picks one by the processor (function
// multiversioning, on glibc's indirect functions). AVX2 does a loop over
// the samples eight floats at a time where SSE2 does four: the rate
// doubling in 40 % of the instructions. AVX2 brings no fused multiply-add
// and each sample's sums keep their order, so both give the same samples
// to the bit. Elsewhere (ARM, the browser, another C library) the loop is
// built once, for the target's own vectors.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__EMSCRIPTEN__) && (defined(__GNUC__) || defined(__clang__))
#define LUMORA_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define LUMORA_WIDE_VECTORS
#endif

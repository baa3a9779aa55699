#pragma once

#include <cstdint>  // defines __GLIBC__ where glibc is the C library

// The hot loops over samples and pixels (the music's rate doubling and
// mix-down, the glow's rows) are built twice on x86-64 Linux, for the
// baseline's SSE2 and for AVX2, and the loader picks one by the processor
// (function multiversioning, on glibc's indirect functions): twice the
// lanes, the rate doubling in 40 % of the instructions. AVX2 brings no
// fused multiply-add and every sum keeps its order, so both copies give the
// same samples and pixels to the bit. Elsewhere (ARM, the browser, another
// C library) a loop is built once, for the target's own vectors.
#if defined(__x86_64__) && defined(__GLIBC__) && !defined(__EMSCRIPTEN__) && (defined(__GNUC__) || defined(__clang__))
#define LUMORA_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define LUMORA_WIDE_VECTORS
#endif

# The music's decoding and rate doubling run on the audio thread for as long
# as a track plays, so their files are optimised at -O3 whatever the build
# type: at -O2 (Debian's package, RelWithDebInfo) GCC 12 leaves the
# doubler's loop over the samples scalar, 5.5 times the instructions, and
# the mix-down 2.4 times. Contraction into fused multiply-adds stays off,
# so a target that has them (ARM, the wider x86-64 builds of the loops)
# gives the same samples as baseline x86-64. Without the floating-point
# exceptions' flags to keep (nothing reads them), a float rounded to a
# whole number through an integer vectorises; the values are IEEE's still.
# lumora_music_flags(ROOT) sets them for the targets of the calling folder.
function(lumora_music_flags root)
  set(fast -O3 -ffp-contract=off -fno-trapping-math)
  set_source_files_properties(${root}/src/backends/sdl/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS "-w;${fast}")
  set_source_files_properties(${root}/src/backends/sdl/RateDoubler.cpp ${root}/src/backends/sdl/VorbisStream.cpp
                              PROPERTIES COMPILE_OPTIONS "${fast}")
endfunction()

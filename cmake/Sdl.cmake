# The SDL2 backend's libraries: the window, drawing, fonts, pictures and
# sound, linked to lumora_sdl alone. SDL2 and SDL2_ttf appear in the
# backend's headers (SdlHandle.h), so the layers above it see them;
# SDL2_image only in its sources. The imported targets' headers reach our
# code as SYSTEM includes, so our warnings stay errors.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
# No version asked: Debian's SDL2_image version file is broken.
find_package(SDL2_image REQUIRED CONFIG)

target_link_libraries(lumora_sdl
  PUBLIC SDL2::SDL2 SDL2_ttf::SDL2_ttf
  PRIVATE SDL2_image::SDL2_image)
# QuietAlsa opens ALSA's library at run time, as SDL does.
target_link_libraries(lumora_sdl PRIVATE ${CMAKE_DL_LIBS})

# The music's decoder, stb_vorbis, is compiled into the backend from the
# system's copy (Debian's libstb-dev); its one file is not ours to warn about.
find_file(LUMORA_STB_VORBIS stb/stb_vorbis.h REQUIRED)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/sdl/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS -w)

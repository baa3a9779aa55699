# The SDL2 backend's libraries: the window, drawing, fonts and sound, linked
# to lumora_sdl alone. SDL2 and SDL2_ttf appear in the backend's headers
# (SdlHandle.h), so the layers above it see them. The imported targets'
# headers reach our code as SYSTEM includes, so our warnings stay errors.
# The pictures come packed by the build (PictureSheet), with nothing to
# decode; the sound is our own mixer on SDL's audio device.
#
# LUMORA_STATIC_SDL links SDL2 and SDL2_ttf built by scripts/desktop-sdl.sh,
# whose SDL opens each backend's libraries only when it uses the backend:
# 35 fewer libraries in the window's memory than with Debian's libSDL2.
option(LUMORA_STATIC_SDL "Link the static SDL2 of scripts/desktop-sdl.sh" OFF)
set(LUMORA_STATIC_SDL_PREFIX "${PROJECT_SOURCE_DIR}/build-desktop-sdl/prefix" CACHE PATH
    "Where scripts/desktop-sdl.sh installed SDL2 and SDL2_ttf")
if(LUMORA_STATIC_SDL)
  find_package(SDL2 REQUIRED CONFIG PATHS "${LUMORA_STATIC_SDL_PREFIX}" NO_DEFAULT_PATH)
  find_package(SDL2_ttf REQUIRED CONFIG PATHS "${LUMORA_STATIC_SDL_PREFIX}" NO_DEFAULT_PATH)
  target_link_libraries(lumora_sdl PUBLIC SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static)
else()
  find_package(SDL2 REQUIRED CONFIG)
  find_package(SDL2_ttf REQUIRED CONFIG)
  target_link_libraries(lumora_sdl PUBLIC SDL2::SDL2 SDL2_ttf::SDL2_ttf)
endif()
# QuietAlsa opens ALSA's library at run time, as SDL does.
target_link_libraries(lumora_sdl PRIVATE ${CMAKE_DL_LIBS})

# The music's decoder, stb_vorbis, is compiled into the backend from the
# system's copy (Debian's libstb-dev); its one file is not ours to warn about.
find_file(LUMORA_STB_VORBIS stb/stb_vorbis.h REQUIRED)
include(${PROJECT_SOURCE_DIR}/cmake/MusicFlags.cmake)
lumora_music_flags(${PROJECT_SOURCE_DIR})

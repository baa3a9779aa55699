# The SDL2 backend's libraries: the window, drawing, fonts and sound, linked
# to lumora_sdl alone. SDL2 and SDL2_ttf appear in the backend's headers
# (SdlHandle.h), so the layers above it see them. The imported targets'
# headers reach our code as SYSTEM includes, so our warnings stay errors.
# The pictures come packed by the build (PictureSheet), with nothing to
# decode; the sound is our own mixer on SDL's audio device.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)

target_link_libraries(lumora_sdl PUBLIC SDL2::SDL2 SDL2_ttf::SDL2_ttf)
# QuietAlsa opens ALSA's library at run time, as SDL does.
target_link_libraries(lumora_sdl PRIVATE ${CMAKE_DL_LIBS})

# The music's decoder, stb_vorbis, is compiled into the backend from the
# system's copy (Debian's libstb-dev); its one file is not ours to warn about.
find_file(LUMORA_STB_VORBIS stb/stb_vorbis.h REQUIRED)
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/backends/sdl/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS -w)

# The SDL2 backend's libraries: the window, drawing, fonts and sound, linked
# to lumora_sdl alone. SDL2, SDL2_ttf and SDL2_mixer appear in the backend's
# headers (SdlHandle.h), so the layers above it see them. The imported
# targets' headers reach our code as SYSTEM includes, so our warnings stay
# errors. The pictures come packed by the build (PictureSheet), with nothing
# to decode.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

target_link_libraries(lumora_sdl PUBLIC SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
# QuietAlsa opens ALSA's library at run time, as SDL does.
target_link_libraries(lumora_sdl PRIVATE ${CMAKE_DL_LIBS})

# The SDL2 backend's libraries: the window, drawing, fonts, pictures and
# sound, linked to lumora_sdl alone. SDL2, SDL2_ttf and SDL2_mixer appear in
# the backend's headers (SdlHandle.h), so the layers above it see them;
# SDL2_image only in its sources. The imported targets' headers reach our
# code as SYSTEM includes, so our warnings stay errors.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# No version asked: Debian's SDL2_image version file is broken.
find_package(SDL2_image REQUIRED CONFIG)

target_link_libraries(lumora_sdl
  PUBLIC SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
  PRIVATE SDL2_image::SDL2_image)

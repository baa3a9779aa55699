# The SDL2 backend: the window, drawing, fonts, pictures and sound. Only
# src/platform/sdl and src/app include SDL; the imported targets' headers
# reach our code as SYSTEM includes, so our warnings stay errors.
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# No version asked: Debian's SDL2_image version file is broken.
find_package(SDL2_image REQUIRED CONFIG)

target_link_libraries(lumora_core PUBLIC
  SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer SDL2_image::SDL2_image)


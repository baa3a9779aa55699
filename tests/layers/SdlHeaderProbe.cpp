// Built with one layer's settings by the layers tests: it must compile in
// the SDL backend and fail in every layer below it, which sees no SDL.
#include <SDL.h>

int LumoraSdlHeaderProbe() { return SDL_INIT_VIDEO; }

// The yardstick of bench_idle_cpu: the smallest SDL2 loop that draws one full-screen picture a
// frame in a window of the game's size, at the game's 60 frames a second, for the number of
// frames given (600 by default), with the renderer the game asks for.
#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 600;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_RenderSetLogicalSize(renderer, 1920, 1080);
  // One picture of the screen's size, drawn whole each frame.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return 1;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, Uint8(x * 255 / s->w), Uint8(y * 255 / s->h), 160, 255);
  SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  for (int f = 0; f < frames; ++f) {
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    const double spent = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    const double wait = 1.0 / 60 - spent;
    if (wait > 0.001) SDL_Delay(Uint32(wait * 1000));
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

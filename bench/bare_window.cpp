// The smallest SDL2 program that opens a window and draws one frame: the yardstick bench_startup
// measures the game's own start against. Like the game's --report-first-frame, it prints when
// its frame is presented.
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
  if (!window) {
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 150, 210, 245, 255);
  SDL_RenderClear(renderer);
  SDL_Rect r{440, 260, 400, 200};
  SDL_SetRenderDrawColor(renderer, 214, 72, 52, 255);
  SDL_RenderFillRect(renderer, &r);
  SDL_RenderPresent(renderer);
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
  std::printf("first frame presented %lld\n", static_cast<long long>(ns.count()));
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

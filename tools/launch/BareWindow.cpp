// The least that any SDL game pays: a window of the game's size that shows one texture until it is closed.

#include <SDL.h>

#include <cstdint>
#include <vector>

int main() {
  constexpr int WIDTH = 540;
  constexpr int HEIGHT = 960;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WIDTH, HEIGHT, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT);
  const std::vector<std::uint32_t> pixels(WIDTH * HEIGHT, 0xFF80C0F0);
  if (SDL_UpdateTexture(texture, nullptr, pixels.data(), WIDTH * 4) != 0) {
    SDL_Log("%s", SDL_GetError());
    return 1;
  }

  SDL_Event event;
  do {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
  SDL_Quit();
}

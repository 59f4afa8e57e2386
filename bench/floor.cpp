// The floor under the game's start-up figures: the least a program on this machine does to show
// one frame the way the game does: SDL's offscreen video, an OpenGL 3.3 core context on a hidden
// 540 x 960 window, one clear, the pixels read back, and exit. Run under /usr/bin/time -v beside
// `tankmerge --headless --frames N` to see what the game adds to the driver's own cost.
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <vector>

int main() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "floor: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const int width = 540, height = 960;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "floor: OpenGL 3.3 core is not available: %s\n", SDL_GetError());
        return 1;
    }
    glViewport(0, 0, width, height);
    glClearColor(0.31f, 0.64f, 0.88f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::printf("floor: cleared and read back %dx%d, first pixel %d %d %d\n", width, height, pixels[0],
                pixels[1], pixels[2]);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

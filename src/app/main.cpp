#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("usage: lumora [--headless]\n"
                      "The windowed game and the headless driver are still being built.");
            return 0;
        }
    }
    std::puts("lumora: the game runs headless for now (no window yet); see --help");
    return 0;
}

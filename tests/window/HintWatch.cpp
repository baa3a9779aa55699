// Watches the game's window as a player would: a picture of the board
// every few hundredths of a second, while it presses cursor and focus keys
// at set times (through xdotool, as real key events), then checks that
// every hint came when the rules say and that both of its tiles pulsed.
//
// Usage: window_hint_watch WINDOW SECONDS LEFT TOP CELL [SECONDS:KEY ...]
//   WINDOW     the game window's X id
//   SECONDS    how long to watch once the board is up
//   LEFT TOP   the window pixel at the centre of the top left cell
//   CELL       the cells' pitch in window pixels (an 8 x 8 board)
//   S:KEY      an xdotool key name pressed S seconds after the board came up
// Exit status 0 when every check holds; each fault is printed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSide = 8;
constexpr int kCells = kSide * kSide;
constexpr double kSampleEvery = 0.03;
// The rules' timings: seven idle seconds to a hint; each of its two tiles
// adds its frame time to the one pulse timer, so the first stops after
// about 0.75 s and the second 1.5 s after the hint began, when the idle
// count starts again. The pulse's last frame comes one frame (1/30 s) late.
constexpr double kIdle = 7.0;
constexpr double kPulse = 1.5;
constexpr double kFrame = 1.0 / 30;
// Sampling, X and a busy machine's scheduling together.
constexpr double kTolerance = 0.25;
// A cell below this share of its resting light is fading; a pulse goes
// down to a fifth of the figure's opacity.
constexpr double kFading = 0.93;
constexpr double kFaint = 0.6;
// Light that changes less than this from one picture to the next stands still.
constexpr double kSteady = 0.2;

using Clock = std::chrono::steady_clock;
using Light = std::array<double, kCells>;

struct Geometry {
    int left = 0;
    int top = 0;
    int cell = 0;
};

struct Press {
    double at = 0;
    std::string key;
    bool sent = false;
};

// The mean light of the middle of each cell, clear of the cursor's frame,
// which lies along the cell's edges: the figure and its rim, which dims as
// soon as the figure fades even where its middle is at full white.
bool Sample(Display* display, Window window, const Geometry& g, Light& light) {
    const int patch = std::max(g.cell * 3 / 5, 3);
    const int x0 = g.left - g.cell / 2;
    const int y0 = g.top - g.cell / 2;
    const int size = g.cell * kSide;
    XImage* image = XGetImage(display, window, x0, y0, static_cast<unsigned>(size), static_cast<unsigned>(size),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const int cx = column * g.cell + g.cell / 2;
            const int cy = row * g.cell + g.cell / 2;
            double sum = 0;
            for (int y = cy - patch / 2; y < cy + patch / 2; ++y) {
                for (int x = cx - patch / 2; x < cx + patch / 2; ++x) {
                    const unsigned long p = XGetPixel(image, x, y);
                    sum += 0.2126 * static_cast<double>((p >> 16) & 0xFF) + 0.7152 * static_cast<double>((p >> 8) & 0xFF) +
                           0.0722 * static_cast<double>(p & 0xFF);
                }
            }
            light[static_cast<std::size_t>(row * kSide + column)] = sum / (patch / 2 * 2) / (patch / 2 * 2);
        }
    }
    XDestroyImage(image);
    return true;
}

// The board is up when every cell's centre shows a lit figure.
bool BoardUp(const Light& light) {
    return std::all_of(light.begin(), light.end(), [](double l) { return l > 45; });
}

void SendKey(Window window, const std::string& key) {
    if (fork() == 0) {
        const std::string id = std::to_string(window);
        execlp("xdotool", "xdotool", "key", "--window", id.c_str(), key.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
}

struct Fade {
    int cell = 0;
    double start = 0;
    double faintest = 1;  // as a share of the resting light
};

// Every fade of every cell: from the first sample below kFading of the
// cell's resting light to the first back above it. It began where the
// light began to go down on the way there.
std::vector<Fade> FadesOf(const std::vector<double>& times, const std::vector<Light>& samples) {
    std::vector<Fade> fades;
    for (int cell = 0; cell < kCells; ++cell) {
        const auto c = static_cast<std::size_t>(cell);
        double resting = 0;
        for (const Light& light : samples) resting = std::max(resting, light[c]);
        bool fading = false;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double share = samples[i][c] / resting;
            if (!fading && share < kFading) {
                std::size_t began = i;
                while (began > 0 && samples[began - 1][c] > samples[began][c] + kSteady) --began;
                fades.push_back({cell, times[began], share});
            }
            if (share < kFading) fades.back().faintest = std::min(fades.back().faintest, share);
            fading = share < kFading;
        }
    }
    std::sort(fades.begin(), fades.end(), [](const Fade& a, const Fade& b) { return a.start < b.start; });
    return fades;
}

// Checks the fades against the rules' hint times; the number of faults.
int Check(const std::vector<Fade>& fades, double watched) {
    int faults = 0;
    std::vector<double> expected;
    for (double at = kIdle; at < watched - kPulse; at += kPulse + kFrame + kIdle) expected.push_back(at);
    std::vector<bool> matched(fades.size(), false);
    for (const double at : expected) {
        std::vector<std::size_t> near;
        for (std::size_t i = 0; i < fades.size(); ++i) {
            if (std::abs(fades[i].start - at) <= kTolerance) near.push_back(i);
        }
        std::printf("hint due at %.2f s:", at);
        for (const std::size_t i : near) {
            std::printf(" cell %d fades at %.2f s to %.2f", fades[i].cell, fades[i].start, fades[i].faintest);
            matched[i] = true;
            if (fades[i].faintest > kFaint) {
                std::printf(" (too little)");
                ++faults;
            }
        }
        std::printf("\n");
        if (near.size() != 2) {
            std::printf("FAULT: %zu cells began to pulse within %.2f s of %.2f s, not 2\n", near.size(), kTolerance, at);
            ++faults;
        }
    }
    for (std::size_t i = 0; i < fades.size(); ++i) {
        if (matched[i]) continue;
        std::printf("FAULT: cell %d faded at %.2f s (to %.2f), when no hint was due\n", fades[i].cell, fades[i].start,
                    fades[i].faintest);
        ++faults;
    }
    return faults;
}

double Since(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: window_hint_watch WINDOW SECONDS LEFT TOP CELL [SECONDS:KEY ...]\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const double watched = std::atof(argv[2]);
    const Geometry geometry{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])};
    std::vector<Press> presses;
    for (int i = 6; i < argc; ++i) {
        const std::string press = argv[i];
        const auto colon = press.find(':');
        presses.push_back({std::atof(press.substr(0, colon).c_str()), press.substr(colon + 1)});
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_hint_watch: no X display\n");
        return 2;
    }

    Light light{};
    const Clock::time_point started = Clock::now();
    while (!(Sample(display, window, geometry, light) && BoardUp(light))) {
        if (Since(started) > 20) {
            std::printf("FAULT: the board did not come up within 20 s\n");
            return 1;
        }
        usleep(static_cast<useconds_t>(kSampleEvery * 1e6));
    }
    const Clock::time_point up = Clock::now();
    std::vector<double> times;
    std::vector<Light> samples;
    for (double now = 0; now < watched; now = Since(up)) {
        for (Press& press : presses) {
            if (!press.sent && now >= press.at) {
                SendKey(window, press.key);
                press.sent = true;
                std::printf("key %s at %.2f s\n", press.key.c_str(), now);
            }
        }
        if (Sample(display, window, geometry, light)) {
            times.push_back(now);
            samples.push_back(light);
        }
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        const double next = kSampleEvery * std::floor(Since(up) / kSampleEvery + 1);
        usleep(static_cast<useconds_t>(std::max(next - Since(up), 0.0) * 1e6));
    }
    XCloseDisplay(display);
    std::printf("%zu pictures over %.1f s\n", samples.size(), watched);
    const int faults = Check(FadesOf(times, samples), watched);
    std::printf("%d faults\n", faults);
    return faults == 0 ? 0 : 1;
}

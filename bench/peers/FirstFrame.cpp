// Launches a program and reports, in milliseconds, how long it took until
// the X screen first shows at least eight colours: a painted frame, not a
// blank or single-coloured window. Usage: first_frame PROGRAM [ARGS...]
// The program and its process group are ended (SIGTERM, then SIGKILL) once
// the frame is seen, or after 10 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t kColours = 8;
constexpr double kGiveUpAfter = 10.0;

std::size_t ColoursOnScreen(Display* display, Window root, int width, int height) {
    XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) return 0;
    std::set<unsigned long> colours;
    for (int y = 0; y < height && colours.size() < kColours; y += 3) {
        for (int x = 0; x < width && colours.size() < kColours; x += 3) colours.insert(XGetPixel(image, x, y));
    }
    XDestroyImage(image);
    return colours.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);  // its own group, so that its helpers end with it
        // Only the time goes to our output.
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double seconds = 0;
    bool seen = false;
    while (!seen && seconds < kGiveUpAfter) {
        seen = ColoursOnScreen(display, root, attributes.width, attributes.height) >= kColours;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    kill(-child, SIGTERM);
    usleep(500 * 1000);
    kill(-child, SIGKILL);  // a game that ignores SIGTERM, or its helpers
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!seen) return 1;
    std::printf("%.1f\n", seconds * 1000);
    return 0;
}

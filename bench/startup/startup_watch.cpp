// Starts a program on the X display and times it from the outside: when its first top-level window
// is mapped, when the first pixels land inside that window, and its resident memory once it has
// settled. Prints one line "map_ms=.. paint_ms=.. rss_kib=.. libs=.. cpu_ms=..", the last the
// processor time all its threads had spent by the first paint: on a loaded machine the wall times
// include waiting for a processor, this does not.
//
//     zel_startup_watch [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARG ...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// The shared objects mapped into the process: what the dynamic linker had to load.
std::size_t MappedLibraries(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            libraries.insert(line.substr(slash));
    }
    return libraries.size();
}

// Nanoseconds on a processor, summed over the process's threads.
double CpuMilliseconds(pid_t pid) {
    double ns = 0;
    std::error_code ec;
    for (const auto& task :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu)
            ns += onCpu;
    }
    return ns / 1e6;
}

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool Meets(const XRectangle& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

int Usage() {
    std::fprintf(stderr, "usage: zel_startup_watch [--settle-ms N] [--timeout-ms N] -- PROGRAM [ARG ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long settleMs = 1500;
    long timeoutMs = 20000;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            return Usage();
        if (arg == "--settle-ms")
            settleMs = std::strtol(argv[++first], nullptr, 10);
        else if (arg == "--timeout-ms")
            timeoutMs = std::strtol(argv[++first], nullptr, 10);
        else
            return Usage();
    }
    if (first >= argc)
        return Usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "zel_startup_watch: cannot open the X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "zel_startup_watch: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    // Damage on the root reports drawing in every window on it, so nothing drawn before we could
    // watch the new window is missed.
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }

    double mapMs = -1, paintMs = -1, cpuMs = -1;
    Window mapped = 0;
    Box box;
    Clock::time_point painted{};
    int exitStatus = 0;
    bool exited = false;
    for (;;) {
        if (paintMs >= 0 && MillisecondsSince(painted) >= static_cast<double>(settleMs))
            break;
        if (MillisecondsSince(start) >= static_cast<double>(timeoutMs))
            break;
        if (waitpid(child, &exitStatus, WNOHANG) == child) {
            exited = true;
            break;
        }
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && mapped == 0 && !event.xmap.override_redirect) {
            mapMs = MillisecondsSince(start);
            mapped = event.xmap.window;
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, mapped, &attributes))
                box = {attributes.x, attributes.y, attributes.width, attributes.height};
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (mapped != 0 && paintMs < 0 && box.Meets(damage.area)) {
                paintMs = MillisecondsSince(start);
                cpuMs = CpuMilliseconds(child);
                painted = Clock::now();
            }
        }
    }

    const long rss = exited ? -1 : ResidentKib(child);
    const std::size_t libraries = exited ? 0 : MappedLibraries(child);
    if (!exited) {
        kill(child, SIGTERM);
        waitpid(child, &exitStatus, 0);
    }
    XCloseDisplay(display);
    if (mapMs < 0 || paintMs < 0 || rss < 0) {
        std::fprintf(stderr, "zel_startup_watch: %s %s\n", argv[first],
                     exited ? "exited before it painted" : "painted no window in time");
        return 1;
    }
    std::printf("map_ms=%.1f paint_ms=%.1f rss_kib=%ld libs=%zu cpu_ms=%.1f\n", mapMs, paintMs, rss,
                libraries, cpuMs);
    return 0;
}

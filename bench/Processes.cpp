/*
 * Runs the benchmark program again as a child process, so that start-up time, peak memory and idle
 * load belong to a single mode. The parent starts the child with its standard output on a pipe,
 * reads lines of "name value" and the line "ready", then collects the exit status and the memory
 * peak. The child looks its mode up in a table, does the work and prints those lines. Both ends
 * must agree on this line format.
 */
#include "bench/Processes.h"

#include "bench/TennisRun.h"
#include "platform/core/Error.h"
#include "platform/display/Display.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Window.h"

#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace bench {
namespace {

using namespace platform;
using Clock = std::chrono::steady_clock;

constexpr double MIB = 1024 * 1024;
constexpr int SCREEN_CHANGES = 200;
constexpr int EARLY_SCREEN_CHANGES = 20;
/// A minute of play.
constexpr int MATCH_UPDATES = 3600;
constexpr double IDLE_SECONDS = 4;

// The name must hold no spaces, because the parent splits the line at white space, and it must not
// be "ready".
void report(const std::string& name, double value) { std::printf("%s %.6g\n", name.c_str(), value); }

void reportReady() {
    std::puts("ready");
    // Output to a pipe is buffered in full, so without the flush the line could wait until exit
    // and the measured time would include the shutdown.
    std::fflush(stdout);
}

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The second field is the resident size in pages: 25600 pages of 4096 bytes give 100 MiB.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / MIB;
}

// Counts what malloc has handed out and not got back. Memory that was freed but is still kept by
// the allocator shows in the resident figure and not here.
double heapInUseMiB() { return static_cast<double>(mallinfo2().uordblks) / MIB; }

// Adds user and system time over all threads of the process.
double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void draw(Display& display) {
    display.render();
    display.renderer().finish();
}

/// An empty window of the game's size, cleared once.
void openWindow() {
    const Window window({.offScreen = true});
    const auto [width, height] = window.pixelSize();
    Renderer renderer;
    renderer.clear(RenderTarget::window({0, 0, static_cast<double>(width), static_cast<double>(height)}, height),
                   COLOR_BLACK, 1);
    renderer.finish();
    reportReady();
}

/// The game on the machine's clock, until its main menu is ready and drawn.
void openMainMenu() {
    TennisRun tennis(Runtime::Mode::REAL_TIME);
    tennis.toMainMenu();
    draw(tennis.driver().runtime().display());
    report("updates", static_cast<double>(tennis.driver().runtime().frameCount()));
    reportReady();
}

/// A minute of a match, every update drawn.
void playMatch() {
    TennisRun tennis;
    tennis.toMainMenu();
    tennis.toRally();
    Display& display = tennis.driver().runtime().display();
    for (int i = 0; i < MATCH_UPDATES; ++i) {
        tennis.playUpdate();
        draw(display);
    }
    // Comes only after the last update, but is still needed: the parent takes a run without this
    // line for a failed one.
    reportReady();
}

/// From the main menu to the player's pick and the credits, and back, each screen drawn.
void changeScreens() {
    TennisRun tennis;
    tennis.toMainMenu();
    constexpr std::string_view CHANGES[] = {
        "tap btn_ico_play\nuntil screen P_P_SCR 600",
        "tap btn_ico_cancel\nuntil screen scr_menu 600",
        "tap btn_ico_credits\nuntil screen scr_cred 600",
        "tap btn_ico_mainmenu\nuntil screen scr_menu 600",
    };
    Display& display = tennis.driver().runtime().display();
    for (int change = 1; change <= SCREEN_CHANGES; ++change) {
        tennis.run(CHANGES[(change - 1) % std::size(CHANGES)]);
        draw(display);
        // Both counts are multiples of the four steps, so the figures are taken on the main menu
        // after 5 and after 50 full rounds and can be compared.
        if (change == EARLY_SCREEN_CHANGES || change == SCREEN_CHANGES) {
            report(fmt::format("rss_after_{}", change), residentMiB());
            report(fmt::format("heap_after_{}", change), heapInUseMiB());
        }
    }
    reportReady();
}

/// The processor time that the loop of the game takes at its main menu, shown and then minimised.
void idle() {
    TennisRun tennis(Runtime::Mode::REAL_TIME);
    tennis.toMainMenu();
    Runtime& runtime = tennis.driver().runtime();
    const auto measure = [&runtime] {
        const double start = cpuSeconds();
        const auto end = Clock::now() + std::chrono::duration<double>(IDLE_SECONDS);
        while (Clock::now() < end) runtime.step();
        // Processor time per second of wall time: 0.2 s spent in the 4 s give 0.05. Several busy
        // threads can bring it above 1.
        return (cpuSeconds() - start) / IDLE_SECONDS;
    };
    report("cpu_shown", measure());
    tennis.driver().minimize();
    report("cpu_minimised", measure());
    tennis.driver().restore();
    reportReady();
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

} // namespace

// Reads the pipe to its end before it waits for the child. Waiting first could block both sides
// once the child had filled the pipe.
ChildRun runChild(const std::string& mode) {
    int output[2];
    if (pipe(output) != 0) throw Error("Cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the read end, which only the
    // parent uses, is closed there.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    std::string self = "/proc/self/exe";
    std::string option = "--child";
    // argv takes pointers to mutable characters, so the constant mode is copied. The strings must
    // outlive the spawn call.
    std::string modeArgument = mode;
    char* argv[] = {self.data(), option.data(), modeArgument.data(), nullptr};

    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    // posix_spawn returns the error number itself instead of setting errno.
    const int failure = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its own write end, or read would never see the end of the file and
    // the loop below would not finish.
    close(output[1]);
    if (failure != 0) {
        close(output[0]);
        throw Error("Cannot start " + mode);
    }

    ChildRun run;
    std::string pending;
    char buffer[4096];
    for (ssize_t count; (count = read(output[0], buffer, sizeof buffer)) > 0;) {
        pending.append(buffer, static_cast<std::size_t>(count));
        // A read can stop in the middle of a line. After "cpu_sho" nothing is taken; once "wn
        // 0.05" and a line break follow, the whole line is parsed and removed, and any rest stays
        // for the next read.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            std::string name;
            double value = 0;
            line >> name >> value;
            // The time is taken when the parent reads the line, on the clock started just before
            // the spawn.
            if (name == "ready")
                run.secondsToReady = secondsSince(start);
            else
                run.figures[name] = value;
        }
    }
    close(output[0]);

    int status = 0;
    rusage usage{};
    // Unlike getrusage for all children, wait4 gives the usage of this one child, so earlier runs
    // do not affect the peak.
    wait4(child, &status, 0, &usage);
    // A time of 0 means that "ready" never came, which counts as a failure even when the exit code
    // is 0.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || run.secondsToReady == 0)
        throw Error(fmt::format("bench --child {} failed", mode));
    // Linux gives ru_maxrss in KiB: 204800 becomes 200 MiB.
    run.peakMiB = static_cast<double>(usage.ru_maxrss) * 1024 / MIB;
    return run;
}

std::optional<int> runAsChild(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--child") return std::nullopt;
    const std::map<std::string_view, void (*)()> modes{{"window", openWindow},
                                                       {"menu", openMainMenu},
                                                       {"match", playMatch},
                                                       {"screens", changeScreens},
                                                       {"idle", idle}};
    const auto mode = modes.find(argv[2]);
    // An unknown mode ends with a failure code, which the parent turns into an exception.
    if (mode == modes.end()) return EXIT_FAILURE;
    try {
        mode->second();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors go to stderr because the parent reads stdout as figures.
        std::fprintf(stderr, "bench --child %s: %s\n", argv[2], error.what());
        return EXIT_FAILURE;
    }
}

} // namespace bench

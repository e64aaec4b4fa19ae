/*
 * Starts programs and measures them from outside. runCommand() waits for a program to end, while
 * measureStartUp() watches the X server for its window, pings that window twice, reads the memory
 * of the process and then ends it. Both start their program through spawn(), which throws away its
 * standard output.
 */
#include "benchmark/process.h"

#include <csignal>
#include <fstream>
#include <stdexcept>

#include <X11/Xlib.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace benchmark {
namespace {

pid_t spawn(std::vector<std::string> command) {
    // The extra element stays null and ends the list, as posix_spawnp() requires. The pointers
    // lead into command, which outlives the call.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) {
        arguments[i] = command[i].data();
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int failure =
        ::posix_spawnp(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? process : throw std::runtime_error("cannot start " + command[0]);
}

XEvent await(Display* display, int type) {
    XEvent event{};
    // A zeroed event has type 0, which no X event uses, so at least one event is read. Events of
    // other types are dropped.
    while (event.type != type) {
        XNextEvent(display, &event);
    }
    return event;
}

// A window answers from its event loop, so the answer comes after the work that was pending.
void ping(Display* display, Window window) {
    XEvent event{};
    event.xclient = {.type = ClientMessage,
                     .window = window,
                     .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                     .format = 32};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    XSendEvent(display, window, False, NoEventMask, &event);
    await(display, ClientMessage);
}

double residentMiB(pid_t process) {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> resident;
    // The second field of statm counts pages: 12,800 pages of 4096 bytes make 50 MiB.
    return resident * ::getpagesize() / (1024 * 1024);
}

} // namespace

void runCommand(std::vector<std::string> command) {
    int status = 0;
    ::waitpid(spawn(command), &status, 0);
    if (status != 0) {
        throw std::runtime_error(command[0] + " failed");
    }
}

StartUp measureStartUp(const std::string& program) {
    Display* display = XOpenDisplay(nullptr);
    // The root window reports both the mapping of new windows and the answers to ping(). XSync()
    // makes sure that the server knows of this before the program starts, or its MapNotify could
    // be missed.
    XSelectInput(display, DefaultRootWindow(display), StructureNotifyMask | SubstructureNotifyMask);
    XSync(display, False);

    pid_t process = 0;
    const double milliseconds = millisecondsOf([&] {
        process = spawn({program});
        const Window window = await(display, MapNotify).xmap.window;
        ping(display, window); // This one may be answered just before the first paint.
        ping(display, window);
    });
    const StartUp result{milliseconds, residentMiB(process)};

    ::kill(process, SIGTERM);
    ::waitpid(process, nullptr, 0);
    XCloseDisplay(display);
    return result;
}

} // namespace benchmark

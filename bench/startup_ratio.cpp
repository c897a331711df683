// Start-up of the program against a bare Qt window, as a user starts it: on an X
// server of its own, from exec until the server maps the program's top-level window.
// The two are started in turn, pair after pair, and the ratio is taken per pair, so
// that a change in the machine's load touches both alike.
//     line-length-startup PROGRAM BARE_WINDOW [PAIRS]
// The programs inherit the environment (locale, accessibility settings).

#include "virtual_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Memory is read this long after the map, when the window has painted itself.
constexpr int SettleMs = 300;
constexpr int TimeoutMs = 20000;

struct Memory {
    long rssKiB = 0;
    long pssKiB = 0;
};

struct Sample {
    double mapMs = 0;
    double cpuMs = 0; // the program's processor time (all threads) until the map
    Memory atMap;
    Memory shown;
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

long field(const std::string& file, const char* name) {
    std::FILE* in = std::fopen(file.c_str(), "r");
    if (in == nullptr) {
        return 0;
    }
    char line[256];
    long value = 0;
    const std::string prefix = std::string(name) + ":";
    while (std::fgets(line, sizeof line, in) != nullptr) {
        if (std::string(line).rfind(prefix, 0) == 0) {
            value = std::strtol(line + prefix.size(), nullptr, 10);
            break;
        }
    }
    std::fclose(in);
    return value;
}

Memory memoryOf(pid_t pid) {
    const std::string proc = "/proc/" + std::to_string(pid);
    return {field(proc + "/status", "VmRSS"), field(proc + "/smaps_rollup", "Pss")};
}

// Run time of every thread so far, from the scheduler's own accounting.
double cpuMsOf(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) {
        return 0;
    }
    long long ns = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        if (std::FILE* in = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            long long run = 0;
            if (std::fscanf(in, "%lld", &run) == 1) {
                ns += run;
            }
            std::fclose(in);
        }
    }
    closedir(dir);
    return static_cast<double>(ns) / 1e6;
}

bool run(VirtualDisplay& display, const char* program, Sample& sample) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return false;
    }
    const xcb_window_t window = display.waitForTopLevelMap(TimeoutMs);
    const long long mapped = monotonicNs();
    bool ok = window != 0;
    if (ok) {
        sample.mapMs = static_cast<double>(mapped - started) / 1e6;
        sample.cpuMs = cpuMsOf(child);
        sample.atMap = memoryOf(child);
        timespec settle{SettleMs / 1000, (SettleMs % 1000) * 1000000L};
        nanosleep(&settle, nullptr);
        sample.shown = memoryOf(child);
    } else {
        std::fprintf(stderr, "%s mapped no window\n", program);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ok && display.waitForDestruction(window, TimeoutMs);
}

template <typename T> double median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? static_cast<double>(values[n / 2])
                      : (static_cast<double>(values[n / 2 - 1]) + values[n / 2]) / 2;
}

struct Column {
    std::vector<double> program, bare, ratio;

    void add(double p, double b) {
        program.push_back(p);
        bare.push_back(b);
        ratio.push_back(p / b);
    }
    void print(const char* what, const char* unit, double scale) const {
        const auto [low, high] = std::minmax_element(ratio.begin(), ratio.end());
        std::printf("  %-24s %7.1f %-3s %7.1f %-3s  ratio %.2f (pairs %.2f-%.2f)\n", what,
                    median(program) / scale, unit, median(bare) / scale, unit, median(ratio), *low,
                    *high);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BARE_WINDOW [PAIRS]\n", argv[0]);
        return 2;
    }
    const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    VirtualDisplay display;
    if (!display.ready()) {
        return 1;
    }
    Column map, cpu, rssAtMap, rss, pss;
    // One pair first, unmeasured, so that both start from a warm file cache.
    for (int i = -1; i < pairs; ++i) {
        Sample program, bare;
        // Each goes first in every other pair.
        const bool programFirst = i % 2 == 0;
        const bool ok = programFirst
                            ? run(display, argv[1], program) && run(display, argv[2], bare)
                            : run(display, argv[2], bare) && run(display, argv[1], program);
        if (!ok) {
            return 1;
        }
        if (i < 0) {
            continue;
        }
        map.add(program.mapMs, bare.mapMs);
        cpu.add(program.cpuMs, bare.cpuMs);
        rssAtMap.add(program.atMap.rssKiB, bare.atMap.rssKiB);
        rss.add(program.shown.rssKiB, bare.shown.rssKiB);
        pss.add(program.shown.pssKiB, bare.shown.pssKiB);
    }
    std::printf("  %d pairs, medians          program     bare window\n", pairs);
    map.print("exec to window mapped", "ms", 1);
    cpu.print("processor time to map", "ms", 1);
    rssAtMap.print("resident at map", "MiB", 1024);
    rss.print("resident once shown", "MiB", 1024);
    pss.print("proportional once shown", "MiB", 1024);
    return 0;
}

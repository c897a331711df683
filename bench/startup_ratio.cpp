// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// Start-up of the program against a bare Qt window, as a user starts it: on an X
// server of its own, from exec until the server maps the program's top-level window,
// and until the program first draws into it.
// The two are started in turn, pair after pair, and the ratio is taken per pair, so
// that a change in the machine's load touches both alike.
//     line-length-startup [--wayland] PROGRAM BARE_WINDOW [PAIRS]
// The programs inherit the environment (locale, accessibility settings). With
// --wayland they run on a headless Wayland compositor instead, where a window's map
// is its first frame.

#include "headless_compositor.h"
#include "virtual_display.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <memory>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int TimeoutMs = 20000;

struct Memory {
    long rssKiB = 0;
    long pssKiB = 0;
};

struct Sample {
    double mapMs = 0;
    double frameMs = 0;
    double cpuMs = 0; // the program's processor time (all threads) until its first frame
    Memory shown;     // at the first frame
};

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

bool run(Screen& screen, const char* program, Sample& sample) {
    const char* argv[] = {program, nullptr};
    const long long started = monotonicNs();
    const pid_t child = startProgram(argv);
    if (child < 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        return false;
    }
    const Screen::Shown shown = screen.waitForShown(TimeoutMs);
    const bool ok = shown.ok;
    if (ok) {
        sample.mapMs = static_cast<double>(shown.mappedNs - started) / 1e6;
        sample.frameMs = static_cast<double>(shown.firstFrameNs - started) / 1e6;
        sample.cpuMs = cpuMsOf(child);
        sample.shown = memoryOf(child);
    } else {
        std::fprintf(stderr, "%s mapped no window\n", program);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return ok && screen.waitForGone(TimeoutMs);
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
    const bool wayland = argc > 1 && std::string(argv[1]) == "--wayland";
    if (wayland) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: line-length-startup [--wayland] PROGRAM BARE_WINDOW [PAIRS]\n");
        return 2;
    }
    const int pairs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    std::unique_ptr<Screen> screen;
    if (wayland) {
        unsetenv("DISPLAY");
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        screen = std::make_unique<HeadlessCompositor>();
    } else {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        screen = std::make_unique<VirtualDisplay>();
    }
    if (!screen->ready()) {
        return 1;
    }
    Column map, frame, cpu, rss, pss;
    // One pair first, unmeasured, so that both start from a warm file cache.
    for (int i = -1; i < pairs; ++i) {
        Sample program, bare;
        // Each goes first in every other pair.
        const bool programFirst = i % 2 == 0;
        const bool ok = programFirst
                            ? run(*screen, argv[1], program) && run(*screen, argv[2], bare)
                            : run(*screen, argv[2], bare) && run(*screen, argv[1], program);
        if (!ok) {
            return 1;
        }
        if (i < 0) {
            continue;
        }
        map.add(program.mapMs, bare.mapMs);
        frame.add(program.frameMs, bare.frameMs);
        cpu.add(program.cpuMs, bare.cpuMs);
        rss.add(program.shown.rssKiB, bare.shown.rssKiB);
        pss.add(program.shown.pssKiB, bare.shown.pssKiB);
    }
    std::printf("  %d pairs, medians          program     bare window\n", pairs);
    if (!wayland) {
        map.print("exec to window mapped", "ms", 1);
    }
    frame.print("exec to first frame", "ms", 1);
    cpu.print("processor time to frame", "ms", 1);
    rss.print("resident at first frame", "MiB", 1024);
    pss.print("proportional, the same", "MiB", 1024);
    return 0;
}

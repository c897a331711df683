// Start-up of the window against a bare Qt window: starts each probe in turn, times
// from the spawn to its first paint, and prints the medians, the resident memory
// then, and the ratios.  line-length-startup WINDOW_PROBE BARE_PROBE [RUNS]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Sample {
    double milliseconds = 0;
    long residentKiB = 0;
};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

bool run(const char* probe, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(probe), nullptr};
    pid_t child = 0;
    const long long started = monotonicNs();
    const int spawned = posix_spawn(&child, probe, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return false;
    }
    std::string line;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
        line.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    long long shown = 0;
    if (std::sscanf(line.c_str(), "shown %lld %ld", &shown, &sample.residentKiB) != 2) {
        return false;
    }
    sample.milliseconds = static_cast<double>(shown - started) / 1e6;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s WINDOW_PROBE BARE_PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 21;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<double> windowMs, bareMs;
    std::vector<long> windowKiB, bareKiB;
    // Alternate the two, so that a change in the machine's load touches both alike.
    for (int i = 0; i < runs; ++i) {
        Sample window, bare;
        if (!run(argv[1], window) || !run(argv[2], bare)) {
            std::fprintf(stderr, "a probe did not report its window\n");
            return 1;
        }
        windowMs.push_back(window.milliseconds);
        bareMs.push_back(bare.milliseconds);
        windowKiB.push_back(window.residentKiB);
        bareKiB.push_back(bare.residentKiB);
    }
    const double tw = median(windowMs), tb = median(bareMs);
    const long mw = median(windowKiB), mb = median(bareKiB);
    std::printf("runs each:                 %d\n", runs);
    std::printf("start to first paint:      line-length %.1f ms, bare window %.1f ms, ratio %.2f\n",
                tw, tb, tw / tb);
    std::printf("resident memory then:      line-length %ld KiB, bare window %ld KiB, ratio %.2f\n",
                mw, mb, static_cast<double>(mw) / static_cast<double>(mb));
    return 0;
}

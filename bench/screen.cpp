// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "screen.h"

#include <ctime>
#include <fcntl.h>
#include <initializer_list>
#include <spawn.h>
#include <unistd.h>

// Gives the benchmarks a clock and a way to launch programs. Times are nanoseconds of the
// monotonic clock, so readings can be subtracted whatever happens to the wall clock. A program is
// spawned with its output discarded or, for one stream, sent into the caller's pipe.
extern char** environ;

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

pid_t startProgram(const char* const argv[], const int* pipe, int pipeAs) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        if (pipe != nullptr && stream == pipeAs) {
            posix_spawn_file_actions_adddup2(&actions, pipe[1], stream);
        } else {
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_WRONLY, 0);
        }
    }
    if (pipe != nullptr) {
        posix_spawn_file_actions_addclose(&actions, pipe[0]);
    }
    pid_t child = -1;
    const int spawned =
        posix_spawnp(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pipe != nullptr) {
        // Done even when the spawn failed. With this copy open, a reader of pipe[0] would never
        // see end of file.
        close(pipe[1]);
    }
    return spawned == 0 ? child : -1;
}

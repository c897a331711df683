// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "headless_compositor.h"

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <regex>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

HeadlessCompositor::HeadlessCompositor() {
    char folder[] = "/tmp/line-length-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return;
    }
    folder_ = folder;
    // No panel, no screen lock: nothing but the programs draws once the shell is up.
    const std::string config = folder_ + "/weston.ini";
    if (std::FILE* out = std::fopen(config.c_str(), "w")) {
        std::fputs("[core]\nidle-time=0\n[shell]\npanel-position=none\nlocking=false\n", out);
        std::fclose(out);
    }
    setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wayland-bench", 1);
    int logPipe[2];
    if (pipe(logPipe) != 0) {
        return;
    }
    const std::string configOption = "--config=" + config;
    const char* argv[] = {"weston",
                          "--backend=headless-backend.so",
                          "--socket=wayland-bench",
                          "--width=1280",
                          "--height=1024",
                          configOption.c_str(),
                          nullptr};
    // The protocol log of the compositor's side: one line per request it receives.
    setenv("WAYLAND_DEBUG", "server", 1);
    server_ = startProgram(argv, logPipe, STDERR_FILENO);
    unsetenv("WAYLAND_DEBUG");
    if (server_ < 0) {
        close(logPipe[0]);
        std::fprintf(stderr, "cannot start weston\n");
        return;
    }
    log_ = logPipe[0];
    // Up once the shell's own client has drawn its background.
    std::string line;
    const long long deadline = monotonicNs() + 20000000000LL;
    while (readLine(deadline, line)) {
        if (line.find(".commit()") != std::string::npos) {
            return;
        }
    }
    std::fprintf(stderr, "weston did not start\n");
    close(log_);
    log_ = -1;
}

HeadlessCompositor::~HeadlessCompositor() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    if (log_ >= 0) {
        close(log_);
    }
    if (!folder_.empty()) {
        std::remove((folder_ + "/weston.ini").c_str());
        rmdir(folder_.c_str());
    }
}

bool HeadlessCompositor::readLine(long long deadlineNs, std::string& line) {
    for (;;) {
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        const long long leftMs = (deadlineNs - monotonicNs()) / 1000000;
        if (leftMs <= 0) {
            return false;
        }
        pollfd readable{log_, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(leftMs)) <= 0) {
            continue;
        }
        char buffer[65536];
        const ssize_t got = read(log_, buffer, sizeof buffer);
        if (got <= 0) {
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

Screen::Shown HeadlessCompositor::waitForShown(int timeoutMs) {
    // A client's toplevel: its xdg_surface names the wl_surface, get_toplevel makes it
    // a window, and the surface's first commit after a buffer is attached maps it.
    static const std::regex xdgSurface(
        R"(get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))");
    static const std::regex toplevel(R"(^\[[^\]]*\] xdg_surface@(\d+)\.get_toplevel\()");
    static const std::regex attach(R"(^\[[^\]]*\] wl_surface@(\d+)\.attach\(wl_buffer@)");
    static const std::regex commit(R"(^\[[^\]]*\] wl_surface@(\d+)\.commit\(\))");
    const long long deadline = monotonicNs() + timeoutMs * 1000000LL;
    std::map<std::string, std::string> surfaceOfXdg;
    std::string window;
    bool attached = false;
    std::string line;
    std::smatch match;
    Shown shown;
    while (readLine(deadline, line)) {
        if (std::regex_search(line, match, xdgSurface)) {
            surfaceOfXdg[match[1]] = match[2];
        } else if (std::regex_search(line, match, toplevel)) {
            window = surfaceOfXdg[match[1]];
        } else if (!window.empty() && std::regex_search(line, match, attach)) {
            attached = match[1] == window;
        } else if (attached && std::regex_search(line, match, commit) && match[1] == window) {
            shown.ok = true;
            shown.mappedNs = shown.firstFrameNs = monotonicNs();
            break;
        }
    }
    return shown;
}

bool HeadlessCompositor::waitForGone(int timeoutMs) {
    // The program has ended, and its connection with it; what it sent before is read
    // off, so that the next program's log starts clean.
    const long long deadline = monotonicNs() + timeoutMs * 1000000LL;
    std::string line;
    for (;;) {
        pollfd readable{log_, POLLIN, 0};
        if (pending_.empty() && ::poll(&readable, 1, 0) <= 0) {
            return true;
        }
        if (!readLine(deadline, line)) {
            return false;
        }
    }
}

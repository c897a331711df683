#pragma once

// Without a window system to talk to (no display, no compositor, an unknown platform
// plugin) the toolkit ends the program from inside QApplication's constructor with an
// abort, which a desktop reports as a crash and a terminal as a core dump. While a
// guard lives, that ending is replaced by one line the user can read and an ordinary
// failure exit code. The toolkit offers no way to ask beforehand whether a platform
// plugin will start, so the guard listens for its fatal message instead.

class StartFailureGuard {
public:
    // What the program returns when it cannot open its window.
    static constexpr int ExitCode = 1;

    StartFailureGuard();
    ~StartFailureGuard();
    StartFailureGuard(const StartFailureGuard&) = delete;
    StartFailureGuard& operator=(const StartFailureGuard&) = delete;

    // The line for the user, also used when the application object cannot be built.
    static void reportNoWindowSystem();
};

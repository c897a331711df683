// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "session_end.h"

#include <QObject>
#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> EndSignals{SIGTERM, SIGINT, SIGHUP};

// The signal handler may do no more than write a byte; the event loop reads it.
std::array<int, 2> wakeUp{-1, -1};

// An event loop that does not come round to the byte (a handler stuck in endless
// work) must not keep the program from ending: the first signal also sets an alarm,
// and a program still there when it rings ends at once, as if killed by the signal.
// No work of the program takes a fraction of this.
constexpr unsigned GraceSeconds = 5;
volatile std::sig_atomic_t firstSignal = 0;

extern "C" void endAfterGrace(int /*signal*/) {
    ::_exit(128 + firstSignal);
}

extern "C" void noteEndSignal(int signal) {
    // The handler interrupts code that may be about to read errno.
    const int interrupted = errno;
    if (firstSignal == 0) {
        firstSignal = signal;
        ::alarm(GraceSeconds);
    }
    const char byte = 1;
    // Non-blocking: with a byte already waiting, a full buffer loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &byte, 1);
    errno = interrupted;
}

// The handlers and the socket pair for as long as it lives, as a child of the context;
// then the handlers that were there before.
class SessionSignals : public QObject {
public:
    explicit SessionSignals(QObject* context) : QObject(context) {
        notifier_ = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, this);
        QObject::connect(notifier_, &QSocketNotifier::activated, this, [] {
            char bytes[16];
            while (::read(wakeUp[1], bytes, sizeof bytes) > 0) {
            }
            QCoreApplication::quit();
        });
        struct sigaction grace = {};
        grace.sa_handler = endAfterGrace;
        sigemptyset(&grace.sa_mask);
        sigaction(SIGALRM, &grace, &previousAlarm_);
        struct sigaction action = {};
        action.sa_handler = noteEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < EndSignals.size(); ++i) {
            sigaction(EndSignals[i], &action, &previous_[i]);
        }
    }

    ~SessionSignals() override {
        for (std::size_t i = 0; i < EndSignals.size(); ++i) {
            sigaction(EndSignals[i], &previous_[i], nullptr);
        }
        // The program is ending as asked: the alarm has nothing left to end.
        ::alarm(0);
        sigaction(SIGALRM, &previousAlarm_, nullptr);
        firstSignal = 0;
        delete notifier_;
        for (int& end : wakeUp) {
            ::close(end);
            end = -1;
        }
    }

    SessionSignals(const SessionSignals&) = delete;
    SessionSignals& operator=(const SessionSignals&) = delete;

private:
    QSocketNotifier* notifier_ = nullptr;
    std::array<struct sigaction, EndSignals.size()> previous_{};
    struct sigaction previousAlarm_ = {};
};

} // namespace

void endOnSessionSignals(QObject* context) {
    if (wakeUp[0] != -1) {
        return; // armed already, for another context
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, wakeUp.data()) != 0) {
        return;
    }
    new SessionSignals(context);
}

#else

void endOnSessionSignals(QObject* /*context*/) {}

#endif

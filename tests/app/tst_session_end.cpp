// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The session-end signals inside the process: the handler leaves errno as it found it,
// never blocks however many signals come before the event loop reads them, ends the
// event loop, and hands the signals back to their previous handlers when its context
// goes; its sockets are not inherited by programs it starts. A program whose event
// loop is stuck ends all the same, soon after the signal.

#include "session_end.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <set>

namespace {

std::set<int> openDescriptors() {
    std::set<int> found;
    for (const QString& name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files)) {
        found.insert(name.toInt());
    }
    return found;
}

using Handler = void (*)(int);

Handler handlerOf(int signal) {
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void signalsEndTheLoopAndAreHandedBack_data();
    void signalsEndTheLoopAndAreHandedBack();
    void stuckProgramEndsAfterGrace();
};

void SessionEndTest::signalsEndTheLoopAndAreHandedBack_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void SessionEndTest::signalsEndTheLoopAndAreHandedBack() {
    QFETCH(int, signal);
    // Without Qt Test's crash handler (-nocrashhandler) these are the default ones.
    const Handler previous[] = {handlerOf(SIGTERM), handlerOf(SIGINT), handlerOf(SIGHUP)};
    const std::set<int> before = openDescriptors();
    auto context = std::make_unique<QObject>();
    endOnSessionSignals(context.get());

    for (const int descriptor : openDescriptors()) {
        if (before.count(descriptor) == 0 && descriptor > 2) {
            const int flags = ::fcntl(descriptor, F_GETFD);
            // The listing's own descriptor is gone by now and answers nothing.
            if (flags != -1) {
                QVERIFY2(flags & FD_CLOEXEC, "a socket of the pair would be inherited");
            }
        }
    }

    // Far more signals than the socket's buffer holds bytes for, before the event loop
    // reads any: a blocking write would hang here.
    for (int i = 0; i < 100000; ++i) {
        errno = EDOM;
        QCOMPARE(std::raise(signal), 0);
        QCOMPARE(errno, EDOM);
    }
    // The loop ends by the signal, not by the safety timer.
    bool timedOut = false;
    QTimer::singleShot(20000, context.get(), [&timedOut] {
        timedOut = true;
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    QVERIFY(!timedOut);

    context.reset();
    QVERIFY2(handlerOf(SIGTERM) == previous[0] && handlerOf(SIGINT) == previous[1] &&
                 handlerOf(SIGHUP) == previous[2],
             "the signals are not handed back to their previous handlers");
    QCOMPARE(openDescriptors(), before);
}

void SessionEndTest::stuckProgramEndsAfterGrace() {
    QProcess frozen;
    frozen.start(QStringLiteral(FROZEN_PROGRAM), {});
    QVERIFY2(frozen.waitForStarted(10000), qPrintable(frozen.errorString()));
    while (!frozen.canReadLine()) {
        QVERIFY2(frozen.waitForReadyRead(30000), "the program did not get stuck");
    }
    QCOMPARE(frozen.readLine(), QByteArray("frozen\n"));
    frozen.terminate(); // SIGTERM
    // The grace is 5 s; a loaded machine is given more.
    QVERIFY2(frozen.waitForFinished(30000), "the stuck program did not end after SIGTERM");
    QCOMPARE(frozen.exitStatus(), QProcess::NormalExit);
    QCOMPARE(frozen.exitCode(), 128 + SIGTERM);
}

QTEST_GUILESS_MAIN(SessionEndTest)
#include "tst_session_end.moc"

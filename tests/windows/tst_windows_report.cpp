// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// The reports of both tabs saved by the Windows build as a user saves them, into the
// folder LINE_LENGTH_REPORT_DIR names; check_windows_report.sh reads them back with
// Linux's poppler tools and holds them against the Linux build's text.

#include "form_controls.h"
#include "report_scenarios.h"
#include "ui_test_main.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

class WindowsReportTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { fixture_.open(); }
    void cleanup() { fixture_.close(); }

    void savesTheLumpedReport();
    void savesTheChainReport();

private:
    void save(const QString& name);

    WindowFixture fixture_;
    QString folder_;
};

void WindowsReportTest::initTestCase() {
    // Qt's own dialog, which the watcher types into, not the one of the system.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    folder_ = qEnvironmentVariable("LINE_LENGTH_REPORT_DIR");
    QVERIFY2(!folder_.isEmpty() && QDir(folder_).exists(),
             "LINE_LENGTH_REPORT_DIR names no folder; check_windows_report.sh sets it");
}

void WindowsReportTest::save(const QString& name) {
    const QString path = QDir::toNativeSeparators(QDir(folder_).filePath(name));
    fixture_.boxes().expectFileDialog(path);
    QTest::keyClick(&fixture_.window(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(fixture_.boxes().takeFileDialog().has_value());
    QVERIFY2(QFile::exists(path), qPrintable(path));
}

void WindowsReportTest::savesTheLumpedReport() {
    report_scenario::calculateLumped(fixture_.controls());
    save(QStringLiteral("lumped.pdf"));
}

void WindowsReportTest::savesTheChainReport() {
    report_scenario::checkChain(fixture_.controls());
    save(QStringLiteral("chain.pdf"));
}

UI_TEST_MAIN(WindowsReportTest)
#include "tst_windows_report.moc"

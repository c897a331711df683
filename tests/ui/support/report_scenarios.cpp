// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#include "report_scenarios.h"

#include "window_driver.h"
#include "window_texts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace report_scenario {

// Plays two fixed calculations through the window's own widgets and evens out the text of a saved
// report. Each scenario turns to its tab, fills the inputs and clicks the calculating button last,
// leaving the answer on the shown tab; saving is up to the caller. The chain is appended to the
// rows already there, so it needs an empty table.
void calculateLumped(const FormControls& controls) {
    controls.TabSheet->setCurrentWidget(controls.v1);
    driver::pick(controls.ComboBox1, QStringLiteral("1"));
    driver::pick(controls.ComboBox2, QStringLiteral("2"));
    driver::retype(controls.Edit1, QStringLiteral("10"));
    driver::click(controls.Button1);
}

void checkChain(const FormControls& controls) {
    controls.TabSheet->setCurrentWidget(controls.TabSheet2);
    // Type and length are set once and Button2 clicked count times, which relies on both inputs
    // keeping their values after a row is added.
    const auto add = [&controls](const QString& type, const QString& length, int count) {
        driver::pick(controls.ComboBox5, type);
        driver::repaste(controls.Edit2, length);
        for (int i = 0; i < count; ++i) {
            driver::click(controls.Button2);
        }
    };
    add(XX, QStringLiteral("500"), 1);
    add(Ex, QStringLiteral("500"), 1);
    add(Ex, QStringLiteral("120,5"), 3);
    driver::retype(controls.Edit4, QStringLiteral("10"));
    driver::click(controls.Button4);
}

QString comparableText(QString text) {
    // MultilineOption lets ^ and $ match at line ends inside the text; without it only a text of
    // this single line would match.
    text.replace(QRegularExpression(QStringLiteral("^Отчёт от \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("Отчёт от <время>"));
    // Group 1 puts the fixed words back, and only the rest of that line is replaced.
    text.replace(QRegularExpression(QStringLiteral("^(Длина линии ЛУМ-7, версия ).*$"),
                                    QRegularExpression::MultilineOption),
                 QStringLiteral("\\1<версия>"));
    return text;
}

} // namespace report_scenario

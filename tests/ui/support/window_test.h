// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The base of a window test: a fresh window before each test function, in the user's
// regional setting, and closed after it, failing the function on any box it did not
// expect. A test that prepares more calls init() and cleanup() from its own.

#include "window_fixture.h"

#include <QLocale>
#include <QObject>

#include <utility>

class WindowTest : public QObject {
    Q_OBJECT

protected:
    explicit WindowTest(QLocale locale = QLocale(QLocale::Russian, QLocale::Russia))
        : locale_(std::move(locale)) {}

    ui::TForm1& form() { return fixture_.window(); }
    const FormControls& controls() const { return fixture_.controls(); }

    WindowFixture fixture_;

protected Q_SLOTS:
    void init() { fixture_.open(locale_); }
    void cleanup() { fixture_.close(); }

private:
    QLocale locale_;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The two calculations whose reports both builds save, so that the texts the Linux and
// the Windows build write can be held against one reference (tests/reports).

#include "form_controls.h"

#include <QString>

namespace report_scenario {

// Tab 1: one Ex and two XX sensors on a cable of 10 Ом/км.
void calculateLumped(const FormControls& controls);
// Tab 2: XX at 500 m, Ex at 500 m, three Ex at 120,5 m each, 10 Ом/км.
void checkChain(const FormControls& controls);

// The report's text as pdftotext -layout reads it, with the moment and the version it names
// put as placeholders, the same as tests/windows/check_windows_report.sh puts them.
QString comparableText(QString text);

} // namespace report_scenario

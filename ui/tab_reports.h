// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// What each tab's report says, written from the tab's kept answer: the inputs as they
// were read, the working and the answer as the result line showed it.

#include "calc/line_parameters.h"
#include "ui/report/report.h"
#include "ui/tab_answers.h"

namespace ui {

Report lumpedReport(const LumpedAnswer& answer, const calc::LineParameters& parameters);
Report chainReport(const ChainAnswer& answer, const calc::LineParameters& parameters);

} // namespace ui

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The conductor choice as a section of a tab's report: the rows «Подбор сечения» opens
// on for the answer's inputs, made by the same code and so figure for figure the
// dialog's, under a caption that names the class and the temperature they are for,
// and a sentence that names the thinnest conductor that passes, or says that none does.

#include "calc/chain_check.h"
#include "calc/line_parameters.h"
#include "ui/conductor_choice/conductor_rows.h"
#include "ui/report/report.h"

#include <vector>

namespace ui::conductor_choice {

// Tab 1 for its counts, tab 2 for its chain, each with the resistance text the answer
// was computed from. Throws what reading that text throws.
ReportTable lumpedConductorTable(float nEx, float nXX, const QString& ownResistance,
                                 const calc::LineParameters& parameters);
ReportTable chainConductorTable(std::vector<calc::ChainSegment> chain, const QString& ownResistance,
                                const calc::LineParameters& parameters);

} // namespace ui::conductor_choice

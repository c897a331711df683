// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Writes a report as a PDF file, whole or not at all: the pages are set in memory, then
// go to a temporary file beside the target, which takes the target's name only once
// every byte is written and flushed. A failed save, a full disk at any free size
// included, leaves the folder as it was, an existing file of that name byte for byte.

#include "ui/report/report.h"

#include <optional>

namespace ui {

// Why a report could not be saved, in the user's words, and the system's own text
// for whoever looks into it.
struct ReportWriteFailure {
    QString message;
    QString details;
};

std::optional<ReportWriteFailure> writeReportFile(const Report& report, const QString& path);

} // namespace ui

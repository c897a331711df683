// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// The user's "save the calculation": the standard save dialog in the documents folder
// with a dated name, the file written whole, and a box for whatever stops it. Nothing
// is written before the user has chosen the file.

#include "ui/report/report.h"

class QWidget;

namespace ui {

// The menu entry and the dialog's title.
QString saveReportCaption();

// Asks for the file (the dialog opens on «BASE NAME YYYY-MM-DD.pdf» in the documents
// folder), dates the report and writes it; a cancelled dialog does nothing.
void saveReport(QWidget* parent, Report report, const QString& baseName);

// The box that explains why there is no report to save.
void refuseReport(QWidget* parent, const QString& reason);

} // namespace ui

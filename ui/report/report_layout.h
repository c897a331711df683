// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Sets a report on A4 pages: a heading, the drawing, the facts and the answer, then
// the tables, each under its caption and with its header repeated on each page it
// continues on. A chain of the most segments the window takes fits two pages.

#include "ui/report/report.h"

class QPdfWriter;

namespace ui {

// Paints the whole report onto the writer, which must have no painter yet. False when
// the writer's device would not take it.
bool layOutReport(const Report& report, QPdfWriter& writer);

} // namespace ui

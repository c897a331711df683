// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// Where a report's text may stand on the page: the A4 sheet less its margins, and the
// table's columns as shares of that width. The layout sets its text inside these
// bounds; a reader of the file can hold every word against them.

#include <array>

namespace ui::report_geometry {

// Millimetres; the wider left margin leaves room to file the page.
constexpr double PageWidthMm = 210.0;
constexpr double PageHeightMm = 297.0;
constexpr double MarginLeftMm = 20.0;
constexpr double MarginTopMm = 12.0;
constexpr double MarginRightMm = 12.0;
constexpr double MarginBottomMm = 12.0;

// Shares of the text width: №, length, type, voltage, current.
constexpr std::array<double, 5> ColumnShares{0.07, 0.15, 0.34, 0.22, 0.22};
// The conductor table's: cross-section and resistance, then the tab's answer: Lmax on
// tab 1; on tab 2 the verdict, the voltage the power unit must give and its current.
constexpr std::array<double, 3> LumpedConductorShares{0.22, 0.28, 0.50};
constexpr std::array<double, 5> ChainConductorShares{0.16, 0.20, 0.24, 0.20, 0.20};
// The blank kept inside each cell on its left and right.
constexpr double CellPaddingMm = 1.0;

// The smallest type a figure is shrunk to before it takes a second line: still read
// without a glass on a printed page.
constexpr double SmallestPoints = 6.0;

} // namespace ui::report_geometry

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

#include <optional>

// `line-length --version`: the program's name and version on standard output, before
// anything of the window system is touched, so that it answers without a display (a
// deployment script, a packager, a bug report). The exit code when the option is
// given: 0, or 1 when the line could not be written; nothing when it is not given.
std::optional<int> answerVersionOption(int argc, char** argv);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

#pragma once

// One lambda per alternative of a calculation's outcome, for std::visit: a new kind
// of outcome then fails to compile until every window handler answers it.

namespace ui {

template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };

// Clang before 17 deduces no template arguments for an aggregate by itself.
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace ui

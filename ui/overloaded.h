#pragma once

// One lambda per alternative of a calculation's outcome, for std::visit: a new kind
// of outcome then fails to compile until every window handler answers it.

namespace ui {

template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };

} // namespace ui

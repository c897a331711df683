// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// How long the answers take: the window answers on the click, so even the heaviest
// chain (1,401 passes of 100 rows) must fit well inside one frame.

#include "calc/chain_check.h"
#include "calc/lumped_line.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void chain(benchmark::State& state, float length, float r) {
    const std::vector<calc::ChainSegment> segments(100, {length, calc::SensorType::Ex});
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ChainLineCheck(segments, r));
    }
}

void BM_ChainHeaviest100ExAtZeroLength(benchmark::State& state) {
    chain(state, 0.0f, 0.01f);
}
BENCHMARK(BM_ChainHeaviest100ExAtZeroLength)->Unit(benchmark::kMicrosecond);

void BM_Chain100ExAt100m(benchmark::State& state) {
    chain(state, 100.0f, 0.01f);
}
BENCHMARK(BM_Chain100ExAt100m)->Unit(benchmark::kMicrosecond);

void BM_LumpedWithSearch(benchmark::State& state) {
    for (auto _ : state) {
        // 12 Ex and 12 XX: the search runs from 10 V to 30 V.
        benchmark::DoNotOptimize(calc::LumpedLineCalculation(12, 12, 0.01f));
    }
}
BENCHMARK(BM_LumpedWithSearch);

} // namespace

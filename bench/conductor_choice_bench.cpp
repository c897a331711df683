// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The line-length developers

// «Подбор сечения» computes every row before it shows: one answer per conductor of the
// class and one for the user's own cable, each read back from its text. For the
// heaviest chain each answer is the full current search, so the dialog must still
// open without a wait the user would notice.

#include "calc/chain_check.h"
#include "ui/conductor_choice/conductor_rows.h"

#include <QLocale>
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

using ui::conductor_choice::Choice;

void heaviestChain(benchmark::State& state, calc::ConductorClass conductorClass,
                   std::optional<float> celsius) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // 100 Ex rows of 0 m: 1,400 raises of the far-end voltage for every resistance.
    const std::vector<calc::ChainSegment> chain(100, {0.0f, calc::SensorType::Ex});
    const ui::conductor_choice::Answerer answerer =
        ui::conductor_choice::chainAnswerer(chain, calc::LineParameters{});
    const Choice choice{conductorClass, celsius, std::nullopt};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ui::conductor_choice::conductorRows(answerer, QStringLiteral("10"), choice));
    }
}

void BM_ConductorChoiceHeaviestChainRigidAt20C(benchmark::State& state) {
    heaviestChain(state, calc::ConductorClass::Rigid, std::nullopt);
}
BENCHMARK(BM_ConductorChoiceHeaviestChainRigidAt20C)->Unit(benchmark::kMillisecond);

void BM_ConductorChoiceHeaviestChainFlexibleAt70C(benchmark::State& state) {
    heaviestChain(state, calc::ConductorClass::Flexible, 70.0f);
}
BENCHMARK(BM_ConductorChoiceHeaviestChainFlexibleAt70C)->Unit(benchmark::kMillisecond);

void BM_ConductorChoiceLumpedGroup(benchmark::State& state) {
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // 12 Ex and 12 XX: each answer's search runs from 10 V to 30 V.
    const ui::conductor_choice::Answerer answerer =
        ui::conductor_choice::lumpedAnswerer(12, 12, calc::LineParameters{});
    const Choice choice{calc::ConductorClass::Rigid, std::nullopt, 100.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ui::conductor_choice::conductorRows(answerer, QStringLiteral("10"), choice));
    }
}
BENCHMARK(BM_ConductorChoiceLumpedGroup)->Unit(benchmark::kMicrosecond);

} // namespace

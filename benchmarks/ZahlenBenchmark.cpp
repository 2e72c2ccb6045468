// SPDX-FileCopyrightText: 2026 The ORVA developers
// SPDX-License-Identifier: MIT

// Reading and writing numbers, the output formats and a whole click on "GO".
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <ostream>
#include <string>

#include "Aufzeichnung.h"
#include "values/Wert.h"
#include "window/Form1.h"

namespace orva {
namespace {

// Results as the length category produces them: short, long, large, small, negative.
constexpr std::array<double, 8> Zahlen = {1000.0,    0.3333333333333333, 3280.84, 149598000000.0,
                                          9.4605e15, 1.057027e-13,       -1234.5, 12345678.9};

const std::array<std::string, 8> Texte = {
    "1", "12,5", "3.280,84", "0,333333333333333", "1,23456789012346E+15", "-1234,5", "149598000000", "1e-5"};

void BM_TextAlsZahl(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextAlsZahl(Texte[i]));
        i = (i + 1) % Texte.size();
    }
}
BENCHMARK(BM_TextAlsZahl);

void BM_WertAlsText(benchmark::State& state) {
    std::array<Wert, Zahlen.size()> werte;
    for (std::size_t k = 0; k < Zahlen.size(); ++k) werte[k] = Wert(Zahlen[k]);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WertAlsText(werte[i]));
        i = (i + 1) % werte.size();
    }
}
BENCHMARK(BM_WertAlsText);

// The C library's general format with 15 digits, as the yardstick for WertAlsText.
void BM_Snprintf15g(benchmark::State& state) {
    char puffer[32];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(puffer, sizeof puffer, "%.15g", Zahlen[i]));
        benchmark::DoNotOptimize(puffer);
        i = (i + 1) % Zahlen.size();
    }
}
BENCHMARK(BM_Snprintf15g);

// A window whose message boxes and other services write into nothing.
struct StilleForm {
    std::ostream nichts{nullptr};
    Aufzeichnung dienste{nichts};
    Form1 form{dienste.dienste()};

    StilleForm() {
        form.Laden();
        form.Zeigen();
        form.Klick(form.OptLaenge);
    }
};

// Results that every format can shape, the third one included.
constexpr std::array<double, 8> Ergebnisse = {1000.0,  0.3333333333333333, 3280.84,    149598.0,
                                              -1234.5, 1.057027e-3,        12345678.9, 2.5};

void BM_FormatiereErgebnis(benchmark::State& state) {
    StilleForm f;
    const int format = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        f.form.gesucht = Wert(Ergebnisse[i]);
        f.form.FormatiereErgebnis(format);
        benchmark::DoNotOptimize(f.form.gesucht);
        i = (i + 1) % Ergebnisse.size();
    }
}
BENCHMARK(BM_FormatiereErgebnis)->DenseRange(0, 6);

// A whole "GO": 1 km in m, or 1 ft in yd in the fifth format.
void BM_Command1_Click(benchmark::State& state) {
    StilleForm f;
    if (state.range(0) == 0) {
        f.form.Waehle(f.form.Combo2, 1);
    } else {
        f.form.Waehle(f.form.Combo1, 11);
        f.form.Waehle(f.form.Combo2, 10);
        f.form.Waehle(f.form.Combo3, 4);
    }
    f.form.Einfuegen("1.5");
    for (auto _ : state) {
        f.form.Command1_Click();
        benchmark::DoNotOptimize(f.form.Label7.Caption().data());
    }
    state.SetLabel(f.form.Label7.Caption());
}
BENCHMARK(BM_Command1_Click)->Arg(0)->Arg(1);

}  // namespace
}  // namespace orva

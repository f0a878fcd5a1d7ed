// 1000 points of sin(x)*x^2+1 that only become pixels, on the evaluator's double road and in
// muparser (double precision) at the same points, timed in turns within each round so that the
// machine's load falls on both alike. Shared by the plotting and the formula benchmarks.
#pragma once

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/pixelroad.h"

namespace bench {

class tplotpoints {
public:
    static constexpr int Points = 1000;
    static constexpr const char* Formula = "sin(x)*x^2+1";

    tplotpoints() : x_(Points), y_(Points), m_(Points), ok_(new bool[Points])
    {
        f_ = graphing::CreateFunctieFromText(Formula, nullptr);
        std::string error;
        if (!f_->Compile(graphing::tcompileoptions{}, error))
            throw std::runtime_error("does not compile: " + error);
        for (int i = 0; i < Points; ++i)
            x_[size_t(i)] = -10 + 20 * graphing::extended(i) / Points;
        parser_.DefineVar("x", &xv_);
        parser_.SetExpr(Formula);
    }

    // One round of both; adds the seconds each took.
    void Round(double& ours, double& theirs)
    {
        using clock = std::chrono::steady_clock;
        const auto t0 = clock::now();
        graphing::EvaluatePixelBlock(*f_, x_.data(), y_.data(), ok_.get(), Points);
        benchmark::DoNotOptimize(y_.data());
        const auto t1 = clock::now();
        for (int i = 0; i < Points; ++i) {
            xv_ = -10 + 20 * double(i) / Points;
            m_[size_t(i)] = parser_.Eval();
        }
        benchmark::DoNotOptimize(m_.data());
        const auto t2 = clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        theirs += std::chrono::duration<double>(t2 - t1).count();
    }

    // Runs the benchmark's rounds and sets its counters: each side's time per point and the ratio
    // of muparser's to ours. Returns the three.
    struct tfigures {
        double ours, theirs, ratio;
    };
    tfigures Run(benchmark::State& state)
    {
        double ours = 0, theirs = 0;
        for (auto _ : state)
            Round(ours, theirs);
        const double points = double(state.iterations()) * Points;
        const tfigures r{ours * 1e9 / points, theirs * 1e9 / points, theirs / std::max(ours, 1e-12)};
        state.counters["ours_ns_per_point"] = r.ours;
        state.counters["muparser_ns_per_point"] = r.theirs;
        state.counters["ratio"] = r.ratio;
        return r;
    }

private:
    std::unique_ptr<graphing::tfunctie> f_;
    std::vector<graphing::extended> x_, y_;
    std::vector<double> m_;
    std::unique_ptr<bool[]> ok_;
    double xv_ = 0;
    mu::Parser parser_;
};

}  // namespace bench

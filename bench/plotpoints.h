// 1000 (or more) points of sin(x)*x^2+1 that only become pixels, on the evaluator's double road and in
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

    explicit tplotpoints(int points = Points) : n_(points), x_(size_t(points)), y_(size_t(points)), m_(size_t(points)),
                                                ok_(new bool[size_t(points)])
    {
        f_ = graphing::CreateFunctieFromText(Formula, nullptr);
        std::string error;
        if (!f_->Compile(graphing::tcompileoptions{}, error))
            throw std::runtime_error("does not compile: " + error);
        for (int i = 0; i < n_; ++i)
            x_[size_t(i)] = -10 + 20 * graphing::extended(i) / n_;
        parser_.DefineVar("x", &xv_);
        parser_.SetExpr(Formula);
    }

    // One round of both; adds the seconds each took.
    void Round(double& ours, double& theirs)
    {
        using clock = std::chrono::steady_clock;
        const auto t0 = clock::now();
        graphing::EvaluatePixelBlock(*f_, x_.data(), y_.data(), ok_.get(), n_);
        benchmark::DoNotOptimize(y_.data());
        const auto t1 = clock::now();
        for (int i = 0; i < n_; ++i) {
            xv_ = -10 + 20 * double(i) / n_;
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
        const double points = double(state.iterations()) * n_;
        const tfigures r{ours * 1e9 / points, theirs * 1e9 / points, theirs / std::max(ours, 1e-12)};
        state.counters["ours_ns_per_point"] = r.ours;
        state.counters["muparser_ns_per_point"] = r.theirs;
        state.counters["ratio"] = r.ratio;
        return r;
    }

private:
    int n_;
    std::unique_ptr<graphing::tfunctie> f_;
    std::vector<graphing::extended> x_, y_;
    std::vector<double> m_;
    std::unique_ptr<bool[]> ok_;
    double xv_ = 0;
    mu::Parser parser_;
};

}  // namespace bench

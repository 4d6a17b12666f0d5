// What the benchmarks' simulated children share: their kinds, their memory
// by three published models, their random numbers, the time of day the
// board's shuffle is reseeded from, and how a child guesses a letter it
// does not recall. bench/README describes them.
#pragma once

#include "platform/timeofday.h"
#include "practice/scheduler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace children {

using practice::kLetters;
using practice::LetterSet;

constexpr double kRecalled = 0.8; // "truly recalled": the model's p at least this

// Model (b): the values Pavlik and Anderson (2005) fitted.
constexpr double kActA = 0.177;   // decay intercept
constexpr double kActC = 0.217;   // decay scale
constexpr double kActTau = -0.704; // recall threshold
constexpr double kActS = 0.255;   // recall noise
constexpr double kActH = 0.025;   // between-session time, as psychological time

// Model (c): FSRS-4.5's default parameters w0 … w16, as published; w1–w3,
// w15 and w16 belong to grades the children's clicks never give.
constexpr std::array<double, 17> kFsrsW = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474,
                                           0.1367, 1.0461, 2.1072, 0.0793, 0.3246, 1.587,  0.2272, 2.8755};
constexpr double kFsrsDecay = -0.5;
constexpr double kFsrsFactor = 19.0 / 81.0; // R = 0.9 when t = S
constexpr double kFsrsLeastStability = 0.1; // days

struct Kind
{
    const char *name;
    double h0;     // model (a)
    double growth; // model (a)
    double aScale; // model (b): the decay intercept, times the paper's
    double timeScale; // model (c): the child's forgetting time, times real time
    std::uint64_t seed;
};

constexpr std::array<Kind, 3> kKinds = {{
    {"quick", 120, 3, 0.8, 0.8, 1001},
    {"average", 60, 2, 1.0, 1.0, 2002},
    {"slow", 30, 1.5, 1.2, 1.2, 3003},
}};

enum class Family { HalfLife, Activation, Power };

struct Model
{
    Family family;
    bool luckyTeachesHalf;
    const char *name;
};

// The shape families: letters told apart by their dots alone, or nearly.
// أ ب ت ث ج ح خ د ذ ر ز س ش ص ض ط ظ ع غ ف ق ك ل م ن ه و ي
constexpr std::array<int, kLetters> kFamily = {-1, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 4, 4, 5,
                                               5,  6, 6, 7, 7, 8, 8, -1, -1, -1, 0, -1, -1, 0};

// Doubles in [0, 1) made from the generator's bits, the same on every
// standard library (its distributions are not).
class Rng
{
public:
    explicit Rng(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    double uniform() { return double(m_engine() >> 11) * 0x1p-53; }
    int below(int n) { return std::min(n - 1, int(uniform() * n)); }

private:
    std::mt19937_64 m_engine;
};

// The shuffle reseeds from the time of day: the contest is chosen at a time
// drawn for the day within the hour of play, in whole milliseconds as the
// system clock gives it. (The answers are timed from kPlayAt all the same;
// the hour changes nothing a day apart.)
class FixedTimeOfDay final : public TimeOfDay
{
public:
    explicit FixedTimeOfDay(float seconds)
        : m_seconds(seconds)
    {
    }
    float secondsSinceMidnight() override { return m_seconds; }

private:
    float m_seconds;
};

struct Traits
{
    double h0;     // (a), seconds
    double growth; // (a)
    double a;      // (b)
    double c;      // (b)
    double timeScale; // (c)
};

inline std::uint64_t childSeed(const Kind &kind, int i)
{
    return kind.seed * 1000 + std::uint64_t(i);
}

// (a): h0 and the growth within ±20 % of the kind's; (b): a and c within
// ±10 % of the kind's; (c): the time factor within ±10 % of the kind's.
// Drawn in this order from the child's seed; a model's new trait is drawn
// last, so that the other models' children stay the same children.
inline Traits traitsOf(const Kind &kind, int i)
{
    Rng rng(childSeed(kind, i));
    Traits t{};
    t.h0 = kind.h0 * (0.8 + 0.4 * rng.uniform());
    t.growth = kind.growth * (0.8 + 0.4 * rng.uniform());
    t.a = kActA * kind.aScale * (0.9 + 0.2 * rng.uniform());
    t.c = kActC * (0.9 + 0.2 * rng.uniform());
    t.timeScale = kind.timeScale * (0.9 + 0.2 * rng.uniform());
    return t;
}

// What the child recalls of each letter, by one of the three models. It is
// told when each day's play starts and ends (model (b) counts the time
// between as psychological time, model (c) counts only a day's first
// hearing) and each time a letter's answer is heard.
class Memory
{
public:
    Memory(const Model &model, Traits traits)
        : m_model(model)
        , m_traits(traits)
    {
    }

    void beginDay(std::int64_t start)
    {
        m_psychAtStart = m_days == 0 ? 0 : m_psychAtEnd + kActH * double(start - m_realEnd);
        m_realStart = start;
        ++m_days;
    }
    void endDay(std::int64_t end)
    {
        m_psychAtEnd = psych(end);
        m_realEnd = end;
    }

    // During play.
    double recall(int k, std::int64_t now) const { return recallLater(k, now, 0); }

    // `gap` seconds after `now`, a moment of today's play, were the child
    // to play no more after it.
    double recallLater(int k, std::int64_t now, double gap) const
    {
        if (m_model.family == Family::HalfLife) {
            const HalfLife &l = m_halfLife[std::size_t(k)];
            return l.heard ? std::exp2(-(double(now - l.lastHeard) + gap) / l.h) : 0.0;
        }
        if (m_model.family == Family::Power) {
            const Power &l = m_power[std::size_t(k)];
            return l.heard ? powerRecall(l, (double(now - l.counted) + gap) * m_traits.timeScale / kDay) : 0.0;
        }
        return activationRecall(k, psych(now) + kActH * gap);
    }

    // `gap` seconds after the end of the last day's play, none since.
    double recallAfter(int k, double gap) const { return recallLater(k, m_realEnd, gap); }

    int recalledAfter(double gap) const
    {
        int n = 0;
        for (int k = 0; k < kLetters; ++k)
            n += recallAfter(k, gap) >= kRecalled ? 1 : 0;
        return n;
    }

    // Whether every letter would be truly recalled `gap` seconds after
    // `now`, were the child to play no more after it.
    bool allRecalledLater(std::int64_t now, double gap) const
    {
        for (int k = 0; k < kLetters; ++k) {
            if (recallLater(k, now, gap) < kRecalled)
                return false;
        }
        return true;
    }

    // The answer is heard and marked at `now`; `recalled` when the child
    // recalled it at the question's first click, `lucky` when that click
    // was right by a guess. A first hearing `firstWeight` times as strong
    // (a head start) lasts that much longer in (a), leaves a trace that much
    // heavier in (b); (c) has no head start.
    void hear(int k, std::int64_t now, bool recalled, bool lucky, double firstWeight = 1)
    {
        const bool half = lucky && m_model.luckyTeachesHalf;
        if (m_model.family == Family::Power) {
            hearPower(k, now, recalled);
            return;
        }
        if (m_model.family == Family::HalfLife) {
            HalfLife &l = m_halfLife[std::size_t(k)];
            if (!l.heard) {
                l.heard = true;
                l.h = m_traits.h0 * firstWeight;
            } else {
                l.h *= half ? std::sqrt(m_traits.growth) : m_traits.growth;
            }
            l.lastHeard = now;
            return;
        }
        const double t = psych(now);
        std::vector<Trace> &traces = m_traces[std::size_t(k)];
        const double d = traces.empty() ? m_traits.a : m_traits.c * std::exp(activation(k, t)) + m_traits.a;
        traces.push_back({t, d, (half ? 0.5 : 1.0) * (traces.empty() ? firstWeight : 1.0)});
    }

private:
    struct HalfLife
    {
        bool heard = false;
        double h = 0;
        std::int64_t lastHeard = 0;
    };
    struct Trace
    {
        double at; // psychological seconds
        double d;
        double b;
    };
    struct Power
    {
        bool heard = false;
        double s = 0;             // stability, days
        double d = 0;             // difficulty, 1 … 10
        std::int64_t counted = 0; // the last hearing that counted
        int day = 0;              // the day of play it was on
    };

    static constexpr double kDay = 24 * 3600;

    static double powerRecall(const Power &l, double days)
    {
        return std::pow(1 + kFsrsFactor * days / l.s, kFsrsDecay);
    }

    // FSRS-4.5's step for grade Good (recalled) or Again; only the first
    // hearing of a letter on a day counts.
    void hearPower(int k, std::int64_t now, bool recalled)
    {
        const auto &w = kFsrsW;
        const double r = recall(k, now);
        Power &l = m_power[std::size_t(k)];
        const double grade = recalled ? 3 : 1;
        if (!l.heard) {
            l.heard = true;
            l.s = std::max(kFsrsLeastStability, w[std::size_t(grade) - 1]);
            l.d = std::clamp(w[4] - w[5] * (grade - 3), 1.0, 10.0);
        } else {
            if (l.day == m_days)
                return;
            if (recalled) {
                l.s *= 1 + std::exp(w[8]) * (11 - l.d) * std::pow(l.s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1);
            } else {
                l.s = w[11] * std::pow(l.d, -w[12]) * (std::pow(l.s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
            }
            l.s = std::max(kFsrsLeastStability, l.s);
            l.d = std::clamp(w[7] * w[4] + (1 - w[7]) * (l.d - w[6] * (grade - 3)), 1.0, 10.0);
        }
        l.counted = now;
        l.day = m_days;
    }

    double psych(std::int64_t now) const { return m_psychAtStart + double(now - m_realStart); }

    // Minus infinity for a letter never heard. A trace is at least a second
    // old when it is weighed: two hearings of one letter are never closer.
    double activation(int k, double t) const
    {
        double sum = 0;
        for (const Trace &trace : m_traces[std::size_t(k)])
            sum += trace.b * std::exp(-trace.d * std::log(std::max(1.0, t - trace.at)));
        return sum > 0 ? std::log(sum) : -std::numeric_limits<double>::infinity();
    }

    double activationRecall(int k, double t) const
    {
        if (m_traces[std::size_t(k)].empty())
            return 0.0;
        return 1.0 / (1.0 + std::exp((kActTau - activation(k, t)) / kActS));
    }

    Model m_model;
    Traits m_traits;
    std::array<HalfLife, kLetters> m_halfLife{};
    std::array<std::vector<Trace>, kLetters> m_traces{};
    std::array<Power, kLetters> m_power{};
    int m_days = 0;
    std::int64_t m_realStart = 0;
    std::int64_t m_realEnd = 0;
    double m_psychAtStart = 0;
    double m_psychAtEnd = 0;
};

// A letter the child can click and has not tried yet; the asked letter's
// shape family four times as likely as the rest, when another of it can be
// clicked.
inline int guess(int asked, LetterSet clickable, LetterSet tried, Rng &rng)
{
    const int family = kFamily[std::size_t(asked)];
    bool alike = false;
    for (int k = 0; k < kLetters; ++k)
        alike = alike || (family >= 0 && k != asked && clickable[std::size_t(k)] && kFamily[std::size_t(k)] == family);
    std::array<double, kLetters> weight{};
    double total = 0;
    for (int k = 0; k < kLetters; ++k) {
        if (!clickable[std::size_t(k)] || tried[std::size_t(k)])
            continue;
        weight[std::size_t(k)] = alike && kFamily[std::size_t(k)] == family ? 4.0 : 1.0;
        total += weight[std::size_t(k)];
    }
    double x = rng.uniform() * total;
    int last = asked;
    for (int k = 0; k < kLetters; ++k) {
        if (weight[std::size_t(k)] == 0)
            continue;
        last = k;
        x -= weight[std::size_t(k)];
        if (x < 0)
            return k;
    }
    return last; // rounding left x at the total's edge
}

} // namespace children

// The letters' sounds mode's order against others, on simulated children
// whose memory follows two published models: wrong first clicks at the
// start, the sounds truly recalled after a day and after three, and the
// days until all 28 are. Among the others, the two halves of the mode's
// order apart: each letter's syllables asked together without the names'
// order, and the names' order without them together. bench/README
// describes the children, the model and the orders; they were written down
// there before this was first run.
//
// The figures, as markdown tables, go to stdout.
#include "board/shuffle.h"
#include "contest/knownbyname.h"
#include "practice/letterfrequency.h"
#include "sounds/syllables.h"

#include "children.h"
#include "stats.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace
{

using children::Family;
using children::FixedTimeOfDay;
using children::guess;
using children::Kind;
using children::kKinds;
using children::kRecalled;
using children::Memory;
using children::Model;
using children::Rng;
using practice::kLetters;
using practice::LetterSet;

constexpr int kChildrenPerKind = 100;
constexpr int kMaxDays = 60;
constexpr std::int64_t kDaySeconds = 24 * 3600;
constexpr std::int64_t kSession = 600;
constexpr std::int64_t kTick = 5;
constexpr std::int64_t kTry = 2;
constexpr std::int64_t kPlayAt = 17 * 3600;
constexpr int kFirstQuestions = 100;
constexpr std::array<int, 4> kNamesKnown = {0, 7, 14, 21};
constexpr int kInPlay = 3;
// The head start's two numbers (the benchmark's assumptions).
constexpr double kHeadStartRecall = 0.5;
constexpr double kHeadStartWeight = 2.0; // (a) twice h0; (b) a trace of twice the weight

constexpr std::array<Model, 2> kModels = {{
    {Family::HalfLife, false, "(a) half-life"},
    {Family::Activation, false, "(b) activation (Pavlik & Anderson)"},
}};

enum Order { KnownFirst, GroupedKnownFirst, Grouped, WarmUp, ByRounds, Shuffled, Alphabetical, kOrders };
constexpr std::array<const char *, kOrders> kOrderNames = {
    "Known names first", "Grouped, known names first", "Grouped", "Warm-up", "By rounds", "Shuffled", "Alphabetical"};
// The candidates held against shuffled: known names first, the program's
// order until its two halves were taken apart (below); the program now asks
// grouped, letter by letter.
constexpr std::array<Order, 5> kCandidates = {KnownFirst, GroupedKnownFirst, Grouped, WarmUp, ByRounds};

// A child's sounds: one memory per letter, with the head start for the
// letters it knows by name where the variant has one.
class Sounds
{
public:
    Sounds(const Model &model, children::Traits traits, const NameTiers &names, bool headStart)
        : m_memory(model, traits)
        , m_names(names)
        , m_headStart(headStart)
    {
    }

    void beginDay(std::int64_t start) { m_memory.beginDay(start); }
    void endDay(std::int64_t end) { m_memory.endDay(end); }

    double recall(int k, std::int64_t now) const
    {
        if (!m_heard[std::size_t(k)])
            return headStart(k) ? kHeadStartRecall : 0.0;
        return m_memory.recall(k, now);
    }

    void hear(int k, std::int64_t now, bool recalled)
    {
        m_memory.hear(k, now, recalled, false, !m_heard[std::size_t(k)] && headStart(k) ? kHeadStartWeight : 1.0);
        m_heard[std::size_t(k)] = true;
    }

    // Truly recalled a day after the day's end, with no play between.
    int recalledADayLater() const
    {
        int n = 0;
        for (int k = 0; k < kLetters; ++k) {
            const double p = m_heard[std::size_t(k)] ? m_memory.recallAfter(k, double(kDaySeconds))
                                                     : (headStart(k) ? kHeadStartRecall : 0.0);
            n += p >= kRecalled ? 1 : 0;
        }
        return n;
    }

private:
    bool headStart(int k) const { return m_headStart && m_names[std::size_t(k)] == NameTier::Known; }

    Memory m_memory;
    NameTiers m_names;
    bool m_headStart;
    std::array<bool, kLetters> m_heard{};
};

// The first N of practice's order of new letters known, the next three in
// play.
NameTiers namesKnown(int n)
{
    NameTiers tiers = unknownNames();
    for (int i = 0; i < kLetters; ++i) {
        const auto k = std::size_t(practice::kCommonFirstTable[std::size_t(i)]);
        if (i < n)
            tiers[k] = NameTier::Known;
        else if (n > 0 && i < n + kInPlay)
            tiers[k] = NameTier::InPlay;
    }
    return tiers;
}

// A candidate tried against the program's order: the shuffled questions
// in rounds, each letter's first question in the first round, its second
// in the second and so on, the letters known by name first within each
// round: no letter comes back before every other has had its turn.
template <class LetterOf>
void knownFirstByRounds(std::vector<std::int16_t> &questions, const NameTiers &tiers, LetterOf letterOf)
{
    std::array<int, kLetters> seen{};
    std::vector<std::pair<int, std::int16_t>> keyed; // (round, question), in the shuffle's order
    for (const std::int16_t q : questions)
        keyed.emplace_back(seen.at(std::size_t(letterOf(q)))++, q);
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        return tiers.at(std::size_t(letterOf(a.second))) < tiers.at(std::size_t(letterOf(b.second)));
    });
    for (std::size_t i = 0; i < questions.size(); ++i)
        questions[i] = keyed[i].second;
}

// Another candidate: a warm-up of one syllable of each letter known by name
// (the first of its syllables in the shuffle; the tiers' order), then the
// rest of the turn as shuffled.
template <class LetterOf>
void knownWarmUp(std::vector<std::int16_t> &questions, const NameTiers &tiers, LetterOf letterOf)
{
    std::array<bool, kLetters> seen{};
    std::vector<std::pair<int, std::int16_t>> keyed; // (tier for a warm-up question, else after all tiers)
    for (const std::int16_t q : questions) {
        const auto letter = std::size_t(letterOf(q));
        const bool warmUp = !seen.at(letter) && tiers.at(letter) != NameTier::Other;
        seen.at(letter) = true;
        keyed.emplace_back(warmUp ? int(tiers.at(letter)) : int(NameTier::Other), q);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 0; i < questions.size(); ++i)
        questions[i] = keyed[i].second;
}

// The syllables (0 … 83) one turn asks, in the order's way.
class Turns
{
public:
    Turns(Order order, const NameTiers &names, std::uint64_t seed)
        : m_order(order)
        , m_names(names)
        , m_rng(seed)
    {
    }

    // The mode is chosen, at the start of a day's play: the program begins
    // a new turn then, the tiers' order from its first question; the
    // teacher's deck goes on where it stopped.
    void chosen()
    {
        if (m_order != Alphabetical || m_turn.empty())
            newTurn();
    }

    int next()
    {
        if (m_next >= m_turn.size())
            newTurn();
        return m_turn[m_next++];
    }

private:
    void newTurn()
    {
        m_turn.assign(kSyllableCount, 0);
        m_next = 0;
        if (m_order == Alphabetical) {
            for (int n = 0; n < kSyllableCount; ++n)
                m_turn[std::size_t(n)] = std::int16_t(n);
            return;
        }
        // Chosen at a time within the hour of play, in whole milliseconds.
        FixedTimeOfDay clock(float(kPlayAt) + float(m_rng.below(3600 * 1000)) / 1000.0f);
        MersenneUnitRandom random;
        shuffleRange(0, kSyllableCount - 1, m_turn, random, clock);
        const auto letterOf = [](std::int16_t n) { return syllable(n).letter; };
        if (m_order == KnownFirst)
            knownFirst(m_turn, m_names, letterOf);
        else if (m_order == Grouped)
            letterByLetter(m_turn, letterOf);
        else if (m_order == GroupedKnownFirst) {
            letterByLetter(m_turn, letterOf);
            knownFirst(m_turn, m_names, letterOf); // stable: each letter's syllables stay together
        }
        else if (m_order == ByRounds)
            knownFirstByRounds(m_turn, m_names, letterOf);
        else if (m_order == WarmUp)
            knownWarmUp(m_turn, m_names, letterOf);
    }

    Order m_order;
    NameTiers m_names;
    Rng m_rng;
    std::vector<std::int16_t> m_turn;
    std::size_t m_next = 0;
};

struct Outcome {
    int wrongFirst = 0; // among the first kFirstQuestions questions
    int afterDay1 = 0;
    int afterDay3 = 0;
    int days = kMaxDays + 1; // until all 28 recalled a day later; past kMaxDays: never
};

Outcome play(const Model &model, const Kind &kind, int child, Order order, int namesKnownCount, bool headStart)
{
    // bench_practice's children, their traits drawn from the same seeds.
    const std::uint64_t seed = children::childSeed(kind, child);
    const NameTiers names = namesKnown(namesKnownCount);
    Sounds sounds(model, children::traitsOf(kind, child), names, headStart);
    // The same shuffles for known-first and shuffled; the same clicks'
    // draws for every order.
    Turns turns(order, names, seed ^ 0x5eedULL);
    Rng clicks(seed ^ 0xc11cULL);
    Outcome outcome;
    int asked = 0;
    LetterSet all;
    all.set();
    for (int day = 1; day <= kMaxDays; ++day) {
        const std::int64_t start = std::int64_t(day) * kDaySeconds + kPlayAt;
        sounds.beginDay(start);
        turns.chosen();
        std::int64_t now = start + kTick;
        while (now - start < kSession) {
            const int letter = syllable(turns.next()).letter;
            const double p = sounds.recall(letter, now);
            LetterSet tried;
            std::int64_t at = now + kTry;
            bool first = true;
            bool recalledFirst = false;
            for (;;) {
                const bool recalled = clicks.uniform() < p;
                const int clicked = recalled ? letter : guess(letter, all, tried, clicks);
                if (first && clicked != letter && asked < kFirstQuestions)
                    ++outcome.wrongFirst;
                recalledFirst = recalledFirst || (first && recalled);
                first = false;
                if (clicked == letter)
                    break;
                tried.set(std::size_t(clicked));
                at += kTry;
            }
            ++asked;
            sounds.hear(letter, at, recalledFirst);
            now = (at / kTick + 1) * kTick; // the next tick
        }
        sounds.endDay(now);
        const int recalled = sounds.recalledADayLater();
        if (day == 1)
            outcome.afterDay1 = recalled;
        if (day == 3)
            outcome.afterDay3 = recalled;
        if (recalled == kLetters) {
            outcome.days = std::min(outcome.days, day);
            if (day >= 3)
                break;
        }
    }
    return outcome;
}

std::string days(int d)
{
    return d > kMaxDays ? std::string("never") : std::to_string(d);
}

struct Figures {
    int wrongMedian, wrongP90, day1Median, day3Median, daysMedian, daysP90, never;
};

Figures figures(const std::vector<Outcome> &outcomes)
{
    QList<double> wrong, day1, day3, until;
    int never = 0;
    for (const Outcome &o : outcomes) {
        wrong.push_back(o.wrongFirst);
        day1.push_back(o.afterDay1);
        day3.push_back(o.afterDay3);
        until.push_back(o.days);
        never += o.days > kMaxDays ? 1 : 0;
    }
    const Stats w(wrong), d(until);
    return {int(w.median()), int(w.at(0.9)), int(Stats(day1).median()), int(Stats(day3).median()),
            int(d.median()), int(d.at(0.9)), never};
}

} // namespace

std::string signedNumber(int v)
{
    return (v > 0 ? "+" : v < 0 ? "−" : "±") + std::to_string(std::abs(v));
}

int main()
{
    std::printf("# The letters' sounds: which syllables first\n\n");
    std::printf("%d children of each kind; medians (p90 where given).\n", kChildrenPerKind);
    // [model][head start][names known][kind]
    std::array<std::array<std::array<std::array<std::array<Figures, kOrders>, kKinds.size()>, kNamesKnown.size()>, 2>,
               kModels.size()>
        all{};
    std::array<std::string, kOrders> unmet; // by candidate
    for (std::size_t m = 0; m < kModels.size(); ++m) {
        const Model &model = kModels[m];
        for (const bool headStart : {false, true}) {
            std::printf("\n## %s, %s\n", model.name,
                        headStart ? "head start for a letter known by name" : "no head start");
            for (std::size_t ni = 0; ni < kNamesKnown.size(); ++ni) {
                const int n = kNamesKnown[ni];
                std::printf("\n### %d names known at the start\n\n", n);
                std::printf("| Children | Order | Wrong first clicks among the first %d, "
                            "median / p90 | Sounds recalled a day "
                            "after day 1 / day 3 | Days until all 28, median / p90 (never) |\n",
                            kFirstQuestions);
                std::printf("|---|---|---|---|---|\n");
                for (std::size_t ki = 0; ki < kKinds.size(); ++ki) {
                    const Kind &kind = kKinds[ki];
                    std::array<Figures, kOrders> &f = all[m][headStart ? 1 : 0][ni][ki];
                    for (int order = 0; order < kOrders; ++order) {
                        std::vector<Outcome> outcomes;
                        for (int child = 0; child < kChildrenPerKind; ++child)
                            outcomes.push_back(play(model, kind, child, Order(order), n, headStart));
                        f[std::size_t(order)] = figures(outcomes);
                        const Figures &g = f[std::size_t(order)];
                        std::printf("| %s | %s | %d / %d | %d / %d | %s / %s (%d) |\n", kind.name,
                                    kOrderNames[std::size_t(order)], g.wrongMedian, g.wrongP90, g.day1Median,
                                    g.day3Median, days(g.daysMedian).c_str(), days(g.daysP90).c_str(), g.never);
                    }
                    const Figures &shuffled = f[Shuffled];
                    const std::string where = std::string(model.name) + ", " +
                                              (headStart ? "head start" : "no head start") +
                                              ", N = " + std::to_string(n) + ", " + kind.name;
                    for (const Order candidate : kCandidates) {
                        const Figures &ours = f[candidate];
                        std::string &list = unmet[std::size_t(candidate)];
                        if (ours.daysMedian > shuffled.daysMedian + 1 || ours.day3Median + 1 < shuffled.day3Median)
                            list += "- no later, no fewer: " + where + "\n";
                        if (headStart && n >= 7 && ours.wrongMedian >= shuffled.wrongMedian)
                            list += "- fewer wrong first clicks: " + where + "\n";
                    }
                }
            }
        }
    }

    // The mode's order taken apart: each letter's syllables together, and
    // the names' order, each alone and both, against shuffled.
    std::printf("\n## The two halves of known names first, apart\n\n"
                "Wrong first clicks among the first %d / days until all 28, medians. Grouped: each letter's three "
                "syllables one after another, no names' order. Warm-up: the names' order (one syllable of each "
                "letter known by name first), no letter's syllables together. Grouped, known names first: both. "
                "The effects are against shuffled.\n\n"
                "| Model, variant | Names known | Children | Shuffled | Grouped | Warm-up | Grouped, known names first "
                "| Known names first | Grouping's effect | Names' order's effect |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n",
                kFirstQuestions);
    for (std::size_t m = 0; m < kModels.size(); ++m) {
        for (const int h : {0, 1}) {
            for (std::size_t ni = 0; ni < kNamesKnown.size(); ++ni) {
                for (std::size_t ki = 0; ki < kKinds.size(); ++ki) {
                    const std::array<Figures, kOrders> &f = all[m][std::size_t(h)][ni][ki];
                    const auto cell = [&](Order o) {
                        return std::to_string(f[o].wrongMedian) + " / " + days(f[o].daysMedian);
                    };
                    const auto effect = [&](Order o) {
                        return signedNumber(f[o].wrongMedian - f[Shuffled].wrongMedian) + " / "
                            + signedNumber(f[o].daysMedian - f[Shuffled].daysMedian);
                    };
                    std::printf("| %s, %s | %d | %s | %s | %s | %s | %s | %s | %s | %s |\n", kModels[m].name,
                                h ? "head start" : "no head start", kNamesKnown[ni], kKinds[ki].name,
                                cell(Shuffled).c_str(), cell(Grouped).c_str(), cell(WarmUp).c_str(),
                                cell(GroupedKnownFirst).c_str(), cell(KnownFirst).c_str(), effect(Grouped).c_str(),
                                effect(WarmUp).c_str());
                }
            }
        }
    }

    std::string everyGoal;
    for (const Order candidate : kCandidates) {
        const std::string &list = unmet[std::size_t(candidate)];
        std::printf("\n## Goals for %s, against shuffled\n\n%s\n", kOrderNames[candidate],
                    list.empty() ? "All met." : ("Not met:\n" + list).c_str());
        if (list.empty())
            everyGoal += std::string(everyGoal.empty() ? "" : ", ") + kOrderNames[candidate];
    }
    std::printf("\nEvery goal met under both models: %s.\n", everyGoal.empty() ? "no order" : everyGoal.c_str());
    return 0;
}

#include "playedweeks.h"

#include "history/historydb.h"
#include "practice/scheduler.h"

#include <QSqlDatabase>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The child: how well it finds each letter, growing with every meeting,
// faster by name than by sound or in a word; what it clicks when it misses.
class Child
{
public:
    explicit Child(unsigned seed)
        : m_random(seed)
    {
    }

    // A click for letter k asked (0..27) among the letters `onBoard`, asked
    // by name (harder = 0), by sound (1) or in a word (2).
    int click(int k, int harder, const practice::LetterSet &onBoard)
    {
        // Slow for the letters of a crowded shape (ب ت ث ن ي), as children are.
        const double pace = 20.0 + 10.0 * harder + (practice::family(k) >= 0 ? 25.0 : 0.0);
        const double skill = 1.0 - std::exp(-double(m_met[std::size_t(k)]) / pace);
        const double chance = 0.15 + 0.8 * skill;
        if (std::uniform_real_distribution<>(0, 1)(m_random) < chance)
            return k;
        // A look-alike more often than not.
        std::vector<int> likely;
        for (int j = 0; j < practice::kLetters; ++j) {
            if (j != k && onBoard.test(std::size_t(j)) && practice::family(j) >= 0
                && practice::family(j) == practice::family(k))
                likely.push_back(j);
        }
        std::vector<int> any;
        for (int j = 0; j < practice::kLetters; ++j) {
            if (j != k && onBoard.test(std::size_t(j)))
                any.push_back(j);
        }
        if (any.empty())
            return k;
        const std::vector<int> &from = !likely.empty() && pick(3) < 2 ? likely : any;
        return from[std::size_t(pick(int(from.size())))];
    }
    void met(int k) { ++m_met[std::size_t(k)]; }
    int pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(m_random); }
    std::mt19937 &random() { return m_random; }

private:
    std::mt19937 m_random;
    std::array<int, practice::kLetters> m_met{};
};

class Writer
{
public:
    Writer(QSqlDatabase db, practice::Scheduler &scheduler)
        : m_db(std::move(db))
        , m_scheduler(scheduler)
    {
    }

    // One question until it is answered right (at most three misses): the
    // answers written, the scheduler told those by name. A sound is asked
    // with one of the three vowels, a word by its id.
    void ask(Child &child, int k, Answer::Mode mode, const practice::LetterSet &onBoard, QDateTime &at)
    {
        static const std::array<QString, 3> kVowels{QStringLiteral("a"), QStringLiteral("i"), QStringLiteral("u")};
        const QString vowel = mode == Answer::Mode::Sounds ? kVowels[std::size_t(child.pick(3))] : QString();
        const QString word = mode == Answer::Mode::Words ? QStringLiteral("word%1_%2").arg(k + 1).arg(child.pick(3))
                                                         : QString();
        const quint32 inPlay = mode == Answer::Mode::Practice ? quint32(m_scheduler.active().to_ulong()) : 0;
        const int harder = mode == Answer::Mode::Sounds ? 1 : mode == Answer::Mode::Words ? 2 : 0;
        const QDateTime asked = at;
        for (int tries = 0;; ++tries) {
            at = at.addSecs(2 + child.pick(4));
            const int clicked = tries >= 3 ? k : child.click(k, harder, onBoard);
            Answer a;
            a.time = at.toUTC();
            a.asked = k + 1;
            a.clicked = clicked + 1;
            a.right = clicked == k;
            a.wrongTries = tries;
            a.seconds = double(asked.secsTo(at));
            a.mode = mode;
            a.vowel = vowel;
            a.word = word;
            a.inPlay = inPlay;
            history::add(m_db, a);
            ++m_written;
            if (mode == Answer::Mode::Contest || mode == Answer::Mode::Practice) {
                practice::Event e;
                e.time = a.time.toSecsSinceEpoch();
                e.day = int(at.date().toJulianDay());
                e.asked = k;
                e.clicked = clicked;
                e.right = a.right;
                e.wrongTries = tries;
                e.practice = mode == Answer::Mode::Practice;
                e.inPlay = inPlay;
                m_scheduler.observe(e);
            }
            if (a.right)
                break;
        }
        child.met(k);
        at = at.addSecs(3);
    }
    int written() const { return m_written; }

private:
    QSqlDatabase m_db;
    practice::Scheduler &m_scheduler;
    int m_written = 0;
};

} // namespace

int playWeeks(QSqlDatabase db, const QDateTime &now, const PlayedWeeks &how)
{
    Child child(how.seed);
    practice::Scheduler scheduler;
    Writer writer(db, scheduler);
    practice::LetterSet all;
    all.set();
    const QDateTime lastStart = now.addSecs(-3 * 3600);
    for (int d = how.days - 1; d >= 0; --d) {
        // A day in seven or so without play, never today.
        if (d > 0 && child.pick(7) == 0)
            continue;
        QDateTime at = d == 0 ? lastStart : QDateTime(now.date().addDays(-d), QTime(16, child.pick(60)));
        // Each kind most days, in an order of the day's own.
        std::array<Answer::Mode, 4> modes{Answer::Mode::Contest, Answer::Mode::Practice, Answer::Mode::Sounds,
                                          Answer::Mode::Words};
        std::shuffle(modes.begin(), modes.end(), child.random());
        for (const Answer::Mode mode : modes) {
            const bool byName = mode == Answer::Mode::Contest || mode == Answer::Mode::Practice;
            if ((byName && !how.names) || (mode == Answer::Mode::Sounds && !how.sounds)
                || (mode == Answer::Mode::Words && !how.words) || child.pick(4) == 0)
                continue;
            const int questions = 8 + child.pick(20);
            if (mode == Answer::Mode::Practice) {
                scheduler.start();
                for (int q = 0; q < questions; ++q) {
                    const int k = scheduler.next(at.toSecsSinceEpoch(), int(at.date().toJulianDay()));
                    writer.ask(child, k, mode, scheduler.clickable(), at);
                }
            } else {
                std::vector<int> turn(practice::kLetters);
                std::iota(turn.begin(), turn.end(), 0);
                std::shuffle(turn.begin(), turn.end(), child.random());
                for (int q = 0; q < questions; ++q)
                    writer.ask(child, turn[std::size_t(q % practice::kLetters)], mode, all, at);
            }
            at = at.addSecs(60);
        }
    }
    return writer.written();
}

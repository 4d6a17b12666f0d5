#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <functional>

// One answer of a mode that asks (the contest, practice, the letters'
// sounds, the letter in a word), as it was judged.
struct Answer
{
    enum class Order { Alphabetical, Random };
    // Contest and Practice ask a letter by its name; Sounds by a syllable
    // of it, Words by a word with it.
    enum class Mode { Contest, Practice, Sounds, Words };

    QDateTime time;      // UTC
    int asked = 0;       // the letter asked, 1 ... 28 in alphabetical order
    int clicked = 0;     // the letter clicked, 1 ... 28
    bool right = false;
    int wrongTries = 0;  // wrong clicks on this question before this one
    double seconds = 0;  // since the question was first asked
    Order order = Order::Alphabetical; // of the board
    Mode mode = Mode::Contest;
    // What else the question asked: the vowel of a letter's sound ("a",
    // "i" or "u"; Sounds), the id of a word (Words); empty otherwise, and
    // in answers kept before they were.
    QString vowel;
    QString word;
    // The letters practice had in play as the question was asked, bit k
    // for letter k + 1; 0 for the other modes and older answers. Practice
    // rebuilt from the history needs it: it puts letters in play before
    // they are asked.
    quint32 inPlay = 0;

    bool operator==(const Answer &) const = default;
};

// What practice reads back: the answers of the child playing now, oldest
// first, and how that child's new letters are ordered.
struct Recalled
{
    QList<Answer> answers;
    bool alphabetical = false;
    // Who they are of: a number the history gives the child, 0 when none.
    int child = 0;
};

// A child the history knows, as a grown-up picks who plays.
struct Player
{
    int id = 0;
    QString name;
    // Their picture as a PNG file, where they have one; empty otherwise.
    QByteArray picture;
};

struct Players
{
    QList<Player> children;
    // The id of the child playing now, 0 when none is known.
    int playing = 0;
};

// Where the contest and practice keep their answers. record() is called on
// the user-interface thread right after the answer's sound and marks, and
// must return at once.
class AnswerLog
{
public:
    virtual ~AnswerLog() = default;
    virtual void record(const Answer &answer) = 0;
    // Reads back the answers of the child playing now, every answer
    // recorded before this call among them, and hands them to `done`,
    // which may run on another thread; nothing when they cannot be read. A
    // log that keeps nothing hands over nothing at once.
    virtual void recall(std::function<void(Recalled)> done) { done({}); }
    // Whether the history has changed since the last recall() but by this
    // log's own record()s: answers kept by another window, another child
    // chosen. Handed to `done`, which may run on another thread; false for
    // a log no one else writes to.
    virtual void changedElsewhere(std::function<void(bool)> done) { done(false); }
    // The children the history knows, and who plays now, handed to `done`,
    // which may run on another thread; none, at once, for a log that knows
    // no children.
    virtual void players(std::function<void(Players)> done) { done({}); }
    // From now on the answers are child `id`'s, and the next
    // changedElsewhere() says the history changed, as when a grown-up
    // chooses in the progress window: practice reads it again.
    virtual void choosePlayer(int id) { (void)id; }
};

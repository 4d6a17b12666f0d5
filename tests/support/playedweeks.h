#pragma once

#include <QDateTime>

class QSqlDatabase;

// A child's weeks of play as a real history holds them: a session most
// afternoons (a few days missed), each a contest, a turn of practice (asked
// as practice asks), the letters' sounds and the letter in a word, or some
// of them; a child who gets better at each letter the more it meets it, and
// who clicks a look-alike when it misses. Thousands of answers; the same
// ones for the same seed.
struct PlayedWeeks
{
    int days = 42;
    unsigned seed = 7;
    // Which kinds of question the child answered.
    bool names = true; // the contest and practice
    bool sounds = true;
    bool words = true;
};

// Writes the weeks up to `now` (today's session finished an hour before it)
// for the child playing now; the number of answers written.
int playWeeks(QSqlDatabase db, const QDateTime &now, const PlayedWeeks &how = {});

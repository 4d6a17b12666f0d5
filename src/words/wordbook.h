#pragma once

#include "words/wordtable.h"

class QString;

// The words and their pictures, which the program keeps in words.rcc beside
// itself: read the first time the words are wanted, never at start. A
// program (or a test) that holds them already, compiled in under
// ":/words/", uses those. Rows left out are said once on stderr, for a
// developer.
WordTable loadWordTable(const QString &programFolder);

// Opens the words.rcc at `path`, in place of any opened before, if it is
// whole: a damaged one is refused, with why on stderr.
bool openWordBook(const QString &path);
void closeWordBook();

#pragma once

#include "shell/letters.h"

#include <QString>

#include <array>

// A letter's sound with a short vowel: one letter (0..27) with fatha,
// kasra or damma. The alif is said with its hamza: أَ إِ أُ.
struct Syllable
{
    enum class Vowel { Fatha, Kasra, Damma };

    int letter = -1;
    Vowel vowel = Vowel::Fatha;

    bool operator==(const Syllable &) const = default;
};

// All 84, numbered letter by letter: syllable n is letter n / 3 with the
// vowel n % 3.
inline constexpr int kSyllableCount = 84;

constexpr Syllable syllable(int n)
{
    return {n / 3, Syllable::Vowel(n % 3)};
}

// Its name in its recording's file: "2a" is بَ (the letter's number 1..28,
// then a, i or u for fatha, kasra or damma).
inline QString vowelCode(Syllable::Vowel vowel)
{
    static constexpr std::array<char, 3> kVowels{'a', 'i', 'u'};
    return QString(QLatin1Char(kVowels[std::size_t(vowel)]));
}

inline QString syllableCode(const Syllable &s)
{
    return QString::number(s.letter + 1) + vowelCode(s.vowel);
}

// Its recording, as the sound player is asked for it: "\syllables\2a.wav".
inline QString recordingOf(const Syllable &s)
{
    return QStringLiteral("\\syllables\\%1.wav").arg(syllableCode(s));
}

// As it is written: the letter and its vowel (بَ); the alif with its hamza
// above, or below for the kasra (أَ إِ أُ).
inline QString syllableText(const Syllable &s)
{
    static constexpr std::array<char16_t, 3> kMarks{u'\u064e', u'\u0650', u'\u064f'};
    const char16_t letter = s.letter == 0 ? (s.vowel == Syllable::Vowel::Kasra ? u'\u0625' : u'\u0623')
                                          : letterGlyph(s.letter).at(0).unicode();
    return QString(QChar(letter)) + QChar(kMarks[std::size_t(s.vowel)]);
}

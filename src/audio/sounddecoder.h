#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstddef>
#include <functional>

class QIODevice;

// Every sound the program reads, played in the child's window or taken in
// as a grown-up's voice, is decoded here: in a stream, whatever its file
// says of itself, and held to one set of bounds. What the import refuses the
// player refuses, and nothing either holds is larger than the bounds allow.
namespace audio {

// The bounds, the same for every container. A voice is recorded at 8 kHz
// (the telephone's) or more, at no more than a recorder's 192 kHz, in one
// or two channels, and lasts a minute at most.
inline constexpr int kLowestRate = 8000;
inline constexpr int kHighestRate = 192000;
inline constexpr int kMostChannels = 2;
inline constexpr double kLongest = 60.0; // seconds
// The most samples a sound holds: a minute at the highest rate in both
// channels.
inline constexpr std::size_t kMostSamples = std::size_t(kLongest) * kHighestRate * kMostChannels;
// The largest file read: that minute in 32-bit samples, and room for the
// headers and tags around it.
inline constexpr qint64 kLargestFile = qint64(96) << 20;
// The longest a decoding may take, the file's reading included (a disk that
// stopped answering, a file made to be slow to decode).
inline constexpr std::chrono::milliseconds kLongestDecoding{10000};

enum class Refusal {
    None,
    NotASound,       // no container the program reads, or damaged before any sound
    CutShort,        // its header says it holds more than the file does
    NoSound,         // not one sample in it
    TooLong,         // over kLongest seconds: counted as decoded, not as said
    RateTooLow,      // under kLowestRate
    RateTooHigh,     // over kHighestRate
    TooManyChannels, // over kMostChannels
    TooSlow,         // still decoding after kLongestDecoding
    Cancelled,       // the caller, or its sink, gave up
};

// Where decoded sound goes as it comes: its format once, then frames of
// interleaved samples (-1 to 1) a piece at a time. False from either stops
// the decoding, as Cancelled.
class Sink
{
public:
    virtual ~Sink() = default;
    virtual bool begin(int rate, int channels) = 0;
    virtual bool frames(const float *samples, std::size_t count) = 0;
};

struct Outcome
{
    Refusal refusal = Refusal::None;
    int rate = 0; // as the file has it, once known (for what is said of a refusal)
    int channels = 0;
    bool ok() const { return refusal == Refusal::None; }
};

// Decodes the sound `file` holds from its position into `sink`: WAVE of
// every kind SDL reads (8 to 32 bits, floating point, mu-law, A-law,
// ADPCM), AIFF and AIFF-C, FLAC, Ogg Vorbis, Opus and MP3, known by their
// bytes, never by a name. `file` must be seekable. `cancelled` is asked
// between pieces; `longest` is kLongestDecoding but where a test waits less.
Outcome decode(QIODevice &file, Sink &sink, const std::function<bool()> &cancelled = {},
               std::chrono::milliseconds longest = kLongestDecoding);

} // namespace audio

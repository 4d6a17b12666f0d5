#pragma once

// What the decoders of each container share: the bounds every piece of
// decoded sound passes on its way to the sink, and the file as they read it.
// Inside the audio library only.

#include "audio/sounddecoder.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <functional>

class QIODevice;

namespace audio::detail {

// Decoded sound on its way to the sink, held to the bounds. Once a bound
// is met it stays stopped, and says which.
class Gate
{
public:
    Gate(Sink &sink, const std::function<bool()> &cancelled, std::chrono::milliseconds longest);

    // The sound's format, before its first frame, and again wherever the
    // file says it (a chained Ogg stream): a change within one file is no
    // sound the program reads. False when decoding is to stop.
    bool format(long rate, int channels);
    // `count` frames of interleaved samples; counted before they are
    // passed on, so none past a bound ever reaches the sink.
    bool frames(const float *samples, std::size_t count);
    // Whether decoding goes on: neither stopped, nor cancelled, nor late.
    bool going();
    // Stops the decoding for `why`, unless it has stopped already; false.
    bool refuse(Refusal why);

    bool stopped() const { return m_outcome.refusal != Refusal::None; }
    // The outcome once the decoder is done: no sound at all when nothing
    // was refused and no frame came.
    Outcome end() const;

private:
    Sink &m_sink;
    const std::function<bool()> &m_cancelled;
    std::chrono::steady_clock::time_point m_deadline;
    Outcome m_outcome;
    bool m_begun = false;
    std::uint64_t m_frames = 0;
};

// The file as a decoder reads it: nothing more once the decoding stopped.
class Input
{
public:
    Input(QIODevice &device, Gate &gate);

    // Up to `length` bytes; 0 at the end, -1 when it cannot be read or the
    // decoding stopped.
    qint64 read(void *to, qint64 length);
    bool seek(qint64 position);
    qint64 position() const;
    qint64 size() const;
    // The bytes at `position`, the place read from left as it was.
    QByteArray bytesAt(qint64 position, qint64 length);

    Gate &gate() { return m_gate; }

private:
    QIODevice &m_device;
    Gate &m_gate;
};

void decodeWave(Input &in, Gate &gate);
void decodeAiff(Input &in, Gate &gate);
void decodeFlac(Input &in, Gate &gate);
void decodeVorbis(Input &in, Gate &gate);
void decodeOpus(Input &in, Gate &gate);
void decodeMp3(Input &in, Gate &gate);

} // namespace audio::detail

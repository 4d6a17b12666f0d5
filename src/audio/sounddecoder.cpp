#include "sounddecoder.h"

#include "audio/decoding.h"
#include "platform/wavefile.h"

#include <QIODevice>
#include <QtEndian>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace audio {

namespace detail {

Gate::Gate(Sink &sink, const std::function<bool()> &cancelled, std::chrono::milliseconds longest)
    : m_sink(sink)
    , m_cancelled(cancelled)
    , m_deadline(std::chrono::steady_clock::now() + longest)
{
}

bool Gate::refuse(Refusal why)
{
    if (!stopped())
        m_outcome.refusal = why;
    return false;
}

bool Gate::going()
{
    if (stopped())
        return false;
    if (m_cancelled && m_cancelled())
        return refuse(Refusal::Cancelled);
    if (std::chrono::steady_clock::now() > m_deadline)
        return refuse(Refusal::TooSlow);
    return true;
}

bool Gate::format(long rate, int channels)
{
    if (stopped())
        return false;
    if (rate <= 0 || channels <= 0)
        return refuse(Refusal::NotASound);
    if (m_begun)
        return (rate == m_outcome.rate && channels == m_outcome.channels) || refuse(Refusal::NotASound);
    m_outcome.rate = int(std::min<long>(rate, 0x7FFFFFFF));
    m_outcome.channels = channels;
    // A rate no voice has would be resampled into seconds of buzz (eight
    // samples at 1 Hz), or stand for far more sound than it holds.
    if (rate < kLowestRate)
        return refuse(Refusal::RateTooLow);
    if (rate > kHighestRate)
        return refuse(Refusal::RateTooHigh);
    if (channels > kMostChannels)
        return refuse(Refusal::TooManyChannels);
    m_begun = true;
    return m_sink.begin(int(rate), channels) || refuse(Refusal::Cancelled);
}

bool Gate::frames(const float *samples, std::size_t count)
{
    if (!m_begun || !going())
        return false;
    const std::uint64_t now = m_frames + count;
    if (double(now) > kLongest * m_outcome.rate || now * std::uint64_t(m_outcome.channels) > kMostSamples)
        return refuse(Refusal::TooLong);
    m_frames = now;
    return count == 0 || m_sink.frames(samples, count) || refuse(Refusal::Cancelled);
}

Outcome Gate::end() const
{
    Outcome outcome = m_outcome;
    if (outcome.refusal == Refusal::None && m_frames == 0)
        outcome.refusal = Refusal::NoSound;
    return outcome;
}

Input::Input(QIODevice &device, Gate &gate)
    : m_device(device)
    , m_gate(gate)
{
}

qint64 Input::read(void *to, qint64 length)
{
    // In pieces, so that a large read still stops soon when asked to.
    constexpr qint64 kPiece = 1 << 20;
    qint64 done = 0;
    while (done < length) {
        if (!m_gate.going())
            return -1;
        const qint64 n = m_device.read(static_cast<char *>(to) + done, std::min(kPiece, length - done));
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += n;
    }
    return done;
}

bool Input::seek(qint64 position)
{
    // Past the end is nowhere to read from (and a QBuffer warns of it).
    return position >= 0 && position <= m_device.size() && m_device.seek(position);
}

qint64 Input::position() const
{
    return m_device.pos();
}

qint64 Input::size() const
{
    return m_device.size();
}

QByteArray Input::bytesAt(qint64 position, qint64 length)
{
    const qint64 at = m_device.pos();
    QByteArray bytes;
    if (seek(position))
        bytes = m_device.read(length);
    m_device.seek(at);
    return bytes;
}

// ---- WAVE, read by SDL as the program has always read it ----

namespace {

Input &inputOf(SDL_RWops *rw)
{
    return *static_cast<Input *>(rw->hidden.unknown.data1);
}

Sint64 SDLCALL rwSize(SDL_RWops *rw)
{
    return inputOf(rw).size();
}

Sint64 SDLCALL rwSeek(SDL_RWops *rw, Sint64 offset, int whence)
{
    Input &in = inputOf(rw);
    const qint64 base = whence == RW_SEEK_CUR ? in.position() : whence == RW_SEEK_END ? in.size() : 0;
    return in.seek(base + offset) ? in.position() : -1;
}

size_t SDLCALL rwRead(SDL_RWops *rw, void *to, size_t size, size_t count)
{
    if (size == 0)
        return 0;
    const qint64 n = inputOf(rw).read(to, qint64(size * count));
    if (n < 0)
        SDL_SetError("not read");
    return n > 0 ? size_t(n) / size : 0;
}

size_t SDLCALL rwWrite(SDL_RWops *, const void *, size_t, size_t)
{
    return 0;
}

int SDLCALL rwClose(SDL_RWops *rw)
{
    SDL_FreeRW(rw);
    return 0;
}

// `count` samples of the formats SDL's WAVE reader gives, as floats.
void toFloats(const Uint8 *from, SDL_AudioFormat format, std::size_t count, float *to)
{
    switch (format) {
    case AUDIO_U8:
        for (std::size_t i = 0; i < count; ++i)
            to[i] = float(int(from[i]) - 128) / 128.0f;
        break;
    case AUDIO_S16LSB:
        for (std::size_t i = 0; i < count; ++i)
            to[i] = float(qFromLittleEndian<qint16>(from + 2 * i)) / 32768.0f;
        break;
    case AUDIO_S32LSB:
        for (std::size_t i = 0; i < count; ++i)
            to[i] = float(double(qFromLittleEndian<qint32>(from + 4 * i)) / 2147483648.0);
        break;
    case AUDIO_F32LSB:
        for (std::size_t i = 0; i < count; ++i)
            to[i] = qFromLittleEndian<float>(from + 4 * i);
        break;
    default:
        std::fill(to, to + count, 0.0f);
    }
}

} // namespace

void decodeWave(Input &in, Gate &gate)
{
    SDL_RWops *rw = SDL_AllocRW();
    if (!rw) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    rw->size = rwSize;
    rw->seek = rwSeek;
    rw->read = rwRead;
    rw->write = rwWrite;
    rw->close = rwClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &in;
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops *)> closed(rw, SDL_RWclose);

    // The format is judged by the header, before any sound is read.
    wavefile::Header header;
    switch (wavefile::readHeader(rw, header)) {
    case wavefile::Fault::None:
        break;
    case wavefile::Fault::CutShort:
        // Said as what it is, unless its format is refused anyway.
        if (gate.format(header.rate, header.channels))
            gate.refuse(Refusal::CutShort);
        return;
    default:
        gate.refuse(Refusal::NotASound);
        return;
    }
    if (!gate.format(header.rate, header.channels))
        return;
    wavefile::Wave wave;
    switch (wavefile::read(rw, kLongest, wave)) {
    case wavefile::Fault::None:
        break;
    case wavefile::Fault::CutShort:
        gate.refuse(Refusal::CutShort);
        return;
    case wavefile::Fault::TooLong:
        gate.refuse(Refusal::TooLong);
        return;
    case wavefile::Fault::NoSound:
        return; // said at the end: no frame came
    case wavefile::Fault::NotWave:
        gate.refuse(Refusal::NotASound);
        return;
    }
    // SDL gives what it read in one of four formats; the header's rate and
    // channels are the sound's.
    if (!gate.format(wave.rate, wave.channels))
        return;
    const std::size_t bytes = SDL_AUDIO_BITSIZE(wave.format) / 8;
    if (bytes == 0 || (wave.format != AUDIO_U8 && wave.format != AUDIO_S16LSB && wave.format != AUDIO_S32LSB
                       && wave.format != AUDIO_F32LSB)) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    const std::size_t frameBytes = bytes * std::size_t(wave.channels);
    const std::size_t frames = wave.length() / frameBytes;
    constexpr std::size_t kPiece = 4096;
    std::vector<float> piece(kPiece * std::size_t(wave.channels));
    for (std::size_t at = 0; at < frames; at += kPiece) {
        const std::size_t n = std::min(kPiece, frames - at);
        toFloats(wave.samples() + at * frameBytes, wave.format, n * std::size_t(wave.channels), piece.data());
        if (!gate.frames(piece.data(), n))
            return;
    }
}

} // namespace detail

namespace {

// The offset past an ID3v2 tag at the start, or 0.
qint64 pastId3(const QByteArray &head)
{
    if (head.size() < 10 || !head.startsWith("ID3"))
        return 0;
    qint64 size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (head[i] & 0x7F);
    return 10 + size + ((head[5] & 0x10) ? 10 : 0);
}

} // namespace

Outcome decode(QIODevice &file, Sink &sink, const std::function<bool()> &cancelled, std::chrono::milliseconds longest)
{
    detail::Gate gate(sink, cancelled, longest);
    detail::Input in(file, gate);
    const qint64 start = in.position();
    const QByteArray head = in.bytesAt(start, 12);
    // What follows a tag an MP3 (or a FLAC) may start with.
    const QByteArray body = in.bytesAt(start + pastId3(in.bytesAt(start, 10)), 4);
    if (head.startsWith("RIFF")) {
        detail::decodeWave(in, gate);
    } else if (head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC")) {
        detail::decodeAiff(in, gate);
    } else if (body.startsWith("fLaC")) {
        detail::decodeFlac(in, gate);
    } else if (head.startsWith("OggS")) {
        // The first page holds the stream's identification header.
        const QByteArray page = in.bytesAt(start, 512);
        if (page.contains("OpusHead"))
            detail::decodeOpus(in, gate);
        else if (page.contains("\x01vorbis"))
            detail::decodeVorbis(in, gate);
        else
            gate.refuse(Refusal::NotASound);
    } else if (body.size() >= 2 && quint8(body[0]) == 0xFF && (quint8(body[1]) & 0xE0) == 0xE0) {
        detail::decodeMp3(in, gate);
    } else {
        gate.refuse(Refusal::NotASound);
    }
    return gate.end();
}

} // namespace audio

// AIFF and AIFF-C, read here rather than by SDL_mixer, which decodes a
// whole file into one buffer before anything can look at its format.
#include "audio/decoding.h"

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace audio::detail {

namespace {

// The 80-bit extended float AIFF gives its rate in; 0 where it is no rate.
double extended(const uchar *p)
{
    const int exponent = ((p[0] & 0x7F) << 8) | p[1];
    const quint64 mantissa = qFromBigEndian<quint64>(p + 2);
    if (exponent == 0x7FFF || (p[0] & 0x80))
        return 0;
    return std::ldexp(double(mantissa), exponent - 16383 - 63);
}

enum class Encoding { Signed, SignedLittle, Unsigned8, Float32, Float64, MuLaw, ALaw };

bool encodingOf(const QByteArray &compression, Encoding &encoding)
{
    if (compression == "NONE" || compression == "twos")
        encoding = Encoding::Signed;
    else if (compression == "sowt")
        encoding = Encoding::SignedLittle;
    else if (compression == "raw ")
        encoding = Encoding::Unsigned8;
    else if (compression == "fl32" || compression == "FL32")
        encoding = Encoding::Float32;
    else if (compression == "fl64" || compression == "FL64")
        encoding = Encoding::Float64;
    else if (compression == "ulaw" || compression == "ULAW")
        encoding = Encoding::MuLaw;
    else if (compression == "alaw" || compression == "ALAW")
        encoding = Encoding::ALaw;
    else
        return false;
    return true;
}

// G.711, as ITU-T gives it.
float fromMuLaw(quint8 byte)
{
    byte = quint8(~byte);
    const int magnitude = (((byte & 0x0F) << 3) + 0x84) << ((byte & 0x70) >> 4);
    return float((byte & 0x80) ? 0x84 - magnitude : magnitude - 0x84) / 32768.0f;
}

float fromALaw(quint8 byte)
{
    byte ^= 0x55;
    int magnitude = (byte & 0x0F) << 4;
    const int segment = (byte & 0x70) >> 4;
    magnitude += segment ? 0x108 : 8;
    if (segment > 1)
        magnitude <<= segment - 1;
    return float((byte & 0x80) ? magnitude : -magnitude) / 32768.0f;
}

float sampleAt(const uchar *at, Encoding encoding, int bytes)
{
    switch (encoding) {
    case Encoding::Signed:
    case Encoding::SignedLittle: {
        // Left-justified in whole bytes: read as the container's width.
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int from = encoding == Encoding::Signed ? i : bytes - 1 - i;
            v = (v << 8) | at[from];
        }
        v <<= 32 - 8 * bytes;
        return float(double(qint32(v)) / 2147483648.0);
    }
    case Encoding::Unsigned8:
        return float(int(at[0]) - 128) / 128.0f;
    case Encoding::Float32:
        return qFromBigEndian<float>(at);
    case Encoding::Float64:
        return float(qFromBigEndian<double>(at));
    case Encoding::MuLaw:
        return fromMuLaw(at[0]);
    case Encoding::ALaw:
        return fromALaw(at[0]);
    }
    return 0;
}

} // namespace

void decodeAiff(Input &in, Gate &gate)
{
    const qint64 size = in.size();
    uchar form[12];
    if (in.read(form, 12) != 12) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    const bool compressed = std::memcmp(form + 8, "AIFC", 4) == 0;
    bool common = false, sound = false;
    int channels = 0, bits = 0;
    quint32 declaredFrames = 0;
    double rate = 0;
    Encoding encoding = Encoding::Signed;
    qint64 dataAt = 0, dataBytes = 0;
    // The chunks in any order: the sound may come before its description.
    while (!(common && sound)) {
        uchar chunk[8];
        if (in.read(chunk, 8) != 8)
            break;
        const quint32 length = qFromBigEndian<quint32>(chunk + 4);
        const qint64 next = in.position() + qint64(length) + (length & 1);
        if (std::memcmp(chunk, "COMM", 4) == 0 && length >= 18) {
            uchar comm[22] = {};
            const qint64 wanted = compressed ? 22 : 18;
            if (length < wanted || in.read(comm, wanted) != wanted) {
                gate.refuse(Refusal::NotASound);
                return;
            }
            channels = qFromBigEndian<quint16>(comm);
            declaredFrames = qFromBigEndian<quint32>(comm + 2);
            bits = qFromBigEndian<quint16>(comm + 6);
            rate = extended(comm + 8);
            if (compressed && !encodingOf(QByteArray(reinterpret_cast<const char *>(comm + 18), 4), encoding)) {
                gate.refuse(Refusal::NotASound);
                return;
            }
            common = true;
        } else if (std::memcmp(chunk, "SSND", 4) == 0 && length >= 8) {
            uchar offset[4];
            if (in.read(offset, 4) != 4) {
                gate.refuse(Refusal::NotASound);
                return;
            }
            dataAt = in.position() + 4 + qFromBigEndian<quint32>(offset);
            dataBytes = qint64(length) - 8 - qFromBigEndian<quint32>(offset);
            sound = true;
        }
        if (!in.seek(next))
            break;
    }
    if (!common || !(rate >= 1 && rate < double(std::numeric_limits<int>::max()))) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    int bytes = (bits + 7) / 8;
    if (encoding == Encoding::Float32)
        bytes = 4;
    else if (encoding == Encoding::Float64)
        bytes = 8;
    else if (encoding == Encoding::MuLaw || encoding == Encoding::ALaw || encoding == Encoding::Unsigned8)
        bytes = 1;
    if (bytes < 1 || bytes > 8 || ((encoding == Encoding::Signed || encoding == Encoding::SignedLittle) && bytes > 4)) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    if (!gate.format(std::lround(rate), channels))
        return;
    if (declaredFrames == 0)
        return; // no sound, said at the end
    const qint64 frameBytes = qint64(bytes) * channels;
    if (!sound) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    // A file that lacks what it says it holds is not played, nor taken, as
    // a WAVE file is not.
    if (dataBytes < 0 || dataAt + dataBytes > size || qint64(declaredFrames) * frameBytes > dataBytes) {
        gate.refuse(Refusal::CutShort);
        return;
    }
    // Refused before its sound is read, and counted as read all the same.
    if (double(declaredFrames) > kLongest * std::lround(rate)) {
        gate.refuse(Refusal::TooLong);
        return;
    }
    if (!in.seek(dataAt)) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    constexpr qint64 kPiece = 4096;
    std::vector<uchar> raw(std::size_t(kPiece * frameBytes));
    std::vector<float> piece(std::size_t(kPiece * channels));
    for (qint64 left = declaredFrames; left > 0;) {
        const qint64 n = std::min(kPiece, left);
        if (in.read(raw.data(), n * frameBytes) != n * frameBytes) {
            gate.refuse(Refusal::CutShort);
            return;
        }
        for (qint64 i = 0; i < n * channels; ++i)
            piece[std::size_t(i)] = sampleAt(raw.data() + i * bytes, encoding, bytes);
        if (!gate.frames(piece.data(), std::size_t(n)))
            return;
        left -= n;
    }
}

} // namespace audio::detail

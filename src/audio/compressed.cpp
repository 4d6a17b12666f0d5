// FLAC, Ogg Vorbis, Opus and MP3, decoded in a stream with the libraries
// SDL_mixer plays them with: each piece passes the gate as it comes, so a
// file that says it is short and is not stops at the bound.
#include "audio/decoding.h"

#include <FLAC/stream_decoder.h>
#include <mpg123.h>
#include <opusfile.h>
#include <vorbis/vorbisfile.h>

#include <memory>
#include <vector>

namespace audio::detail {

namespace {

// A file that gave no sound, where nothing else was said, is no sound the
// program reads: damaged, or another format that looked like this one.
void endOf(Gate &gate, bool anything)
{
    if (!anything)
        gate.refuse(Refusal::NotASound);
}

// ---- FLAC ----

struct Flac
{
    Input &in;
    std::vector<float> piece;
    bool anything = false;
};

FLAC__StreamDecoderReadStatus flacRead(const FLAC__StreamDecoder *, FLAC__byte buffer[], size_t *bytes, void *data)
{
    auto *flac = static_cast<Flac *>(data);
    const qint64 n = flac->in.read(buffer, qint64(*bytes));
    if (n < 0) {
        *bytes = 0;
        return FLAC__STREAM_DECODER_READ_STATUS_ABORT;
    }
    *bytes = size_t(n);
    return n ? FLAC__STREAM_DECODER_READ_STATUS_CONTINUE : FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM;
}

FLAC__StreamDecoderWriteStatus flacWrite(const FLAC__StreamDecoder *, const FLAC__Frame *frame,
                                         const FLAC__int32 *const buffer[], void *data)
{
    auto *flac = static_cast<Flac *>(data);
    Gate &gate = flac->in.gate();
    const unsigned channels = frame->header.channels;
    const unsigned bits = frame->header.bits_per_sample;
    if (bits == 0 || bits > 32) {
        gate.refuse(Refusal::NotASound);
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    if (!gate.format(long(frame->header.sample_rate), int(channels)))
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    const double scale = 1.0 / double(1ULL << (bits - 1));
    const unsigned count = frame->header.blocksize;
    flac->piece.resize(std::size_t(count) * channels);
    for (unsigned i = 0; i < count; ++i) {
        for (unsigned c = 0; c < channels; ++c)
            flac->piece[std::size_t(i) * channels + c] = float(buffer[c][i] * scale);
    }
    flac->anything = flac->anything || count > 0;
    return gate.frames(flac->piece.data(), count) ? FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE
                                                  : FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
}

// A frame that fails its check is skipped, as SDL_mixer skips it.
void flacError(const FLAC__StreamDecoder *, FLAC__StreamDecoderErrorStatus, void *)
{
}

// ---- Ogg: Vorbis and Opus ----

size_t oggRead(void *to, size_t size, size_t count, void *data)
{
    if (size == 0)
        return 0;
    const qint64 n = static_cast<Input *>(data)->read(to, qint64(size * count));
    return n > 0 ? size_t(n) / size : 0;
}

int opusRead(void *data, unsigned char *to, int length)
{
    return int(static_cast<Input *>(data)->read(to, length));
}

} // namespace

void decodeFlac(Input &in, Gate &gate)
{
    const std::unique_ptr<FLAC__StreamDecoder, void (*)(FLAC__StreamDecoder *)> decoder(FLAC__stream_decoder_new(),
                                                                                       FLAC__stream_decoder_delete);
    Flac flac{in, {}};
    if (!decoder
        || FLAC__stream_decoder_init_stream(decoder.get(), flacRead, nullptr, nullptr, nullptr, nullptr, flacWrite,
                                            nullptr, flacError, &flac)
            != FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    FLAC__stream_decoder_process_until_end_of_stream(decoder.get());
    endOf(gate, flac.anything);
}

void decodeVorbis(Input &in, Gate &gate)
{
    OggVorbis_File file;
    // Read as a stream: no seeking to learn a length that is never believed.
    const ov_callbacks callbacks{oggRead, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&in, &file, nullptr, 0, callbacks) != 0) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    bool anything = false;
    std::vector<float> piece;
    while (gate.going()) {
        float **pcm = nullptr;
        int link = 0;
        const long frames = ov_read_float(&file, &pcm, 4096, &link);
        if (frames == OV_HOLE)
            continue;
        if (frames <= 0)
            break;
        const vorbis_info *info = ov_info(&file, link);
        if (!info || !gate.format(info->rate, info->channels))
            break;
        const auto channels = std::size_t(info->channels);
        piece.resize(std::size_t(frames) * channels);
        for (long i = 0; i < frames; ++i) {
            for (std::size_t c = 0; c < channels; ++c)
                piece[std::size_t(i) * channels + c] = pcm[c][i];
        }
        anything = true;
        if (!gate.frames(piece.data(), std::size_t(frames)))
            break;
    }
    ov_clear(&file);
    endOf(gate, anything);
}

void decodeOpus(Input &in, Gate &gate)
{
    const OpusFileCallbacks callbacks{opusRead, nullptr, nullptr, nullptr};
    int error = 0;
    const std::unique_ptr<OggOpusFile, void (*)(OggOpusFile *)> file(op_open_callbacks(&in, &callbacks, nullptr, 0, &error),
                                                                     op_free);
    if (!file) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    bool anything = false;
    std::vector<float> buffer(5760 * 8);
    while (gate.going()) {
        int link = 0;
        const int frames = op_read_float(file.get(), buffer.data(), int(buffer.size()), &link);
        if (frames == OP_HOLE)
            continue;
        if (frames <= 0)
            break;
        // Opus always decodes at 48 kHz.
        if (!gate.format(48000, op_channel_count(file.get(), link)))
            break;
        anything = true;
        if (!gate.frames(buffer.data(), std::size_t(frames)))
            break;
    }
    endOf(gate, anything);
}

void decodeMp3(Input &in, Gate &gate)
{
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle *)> mp3(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!mp3 || mpg123_open_feed(mp3.get()) != MPG123_OK) {
        gate.refuse(Refusal::NotASound);
        return;
    }
    // Floats at whatever rate the file has, never resampled here.
    mpg123_param(mp3.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(mp3.get());
    const long *rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(mp3.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
    bool anything = false;
    int channels = 0;
    std::vector<unsigned char> input(1 << 16);
    std::vector<float> output(1152 * 2 * 4);
    while (gate.going()) {
        std::size_t done = 0;
        const int status = mpg123_read(mp3.get(), output.data(), output.size() * sizeof(float), &done);
        if (status == MPG123_NEW_FORMAT) {
            long rate = 0;
            int encoding = 0;
            mpg123_getformat(mp3.get(), &rate, &channels, &encoding);
            if (!gate.format(rate, channels))
                break;
            continue;
        }
        const std::size_t samples = done / sizeof(float);
        if (samples > 0) {
            if (channels <= 0) {
                gate.refuse(Refusal::NotASound);
                break;
            }
            anything = true;
            if (!gate.frames(output.data(), samples / std::size_t(channels)))
                break;
        }
        if (status == MPG123_NEED_MORE) {
            const qint64 n = in.read(input.data(), qint64(input.size()));
            if (n <= 0)
                break;
            if (mpg123_feed(mp3.get(), input.data(), std::size_t(n)) != MPG123_OK)
                break;
            continue;
        }
        if (status != MPG123_OK)
            break;
    }
    endOf(gate, anything);
}

} // namespace audio::detail

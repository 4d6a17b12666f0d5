#include "sdlsoundplayer.h"

#include "audio/sounddecoder.h"
#include "platform/filegate.h"
#include "platform/sdlaudiolock.h"

#include "soundpath.h"

#include <QBuffer>
#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kChannel = 0;
constexpr std::size_t kOutFrame = 2 * kChannels; // bytes of one frame in the device's format
// While the device is open, how often the worker looks whether it is silent.
constexpr std::chrono::milliseconds kIdlePoll{100};

using Clock = std::chrono::steady_clock;

// A chunk counts its length in 32 bits: the longest sound the decoder lets
// through fits.
static_assert(audio::kLongest * kRate * kOutFrame < double(std::numeric_limits<Uint32>::max()));

// Decoded sound brought to the device's format as it comes, a piece at a
// time: what is held is the sound as it will play, never the file's own
// samples whole.
class DeviceSound final : public audio::Sink
{
public:
    explicit DeviceSound(std::vector<Uint8> &out)
        : m_out(out)
    {
        m_out.clear();
    }

    bool begin(int rate, int channels) override
    {
        m_rate = rate;
        m_channels = channels;
        m_stream.reset(SDL_NewAudioStream(AUDIO_F32SYS, Uint8(channels), rate, AUDIO_S16SYS, kChannels, kRate));
        return m_stream != nullptr;
    }

    bool frames(const float *samples, std::size_t count) override
    {
        m_frames += count;
        return SDL_AudioStreamPut(m_stream.get(), samples, int(count * std::size_t(m_channels) * sizeof(float))) == 0
            && drain();
    }

    // After the last frame: the rest of the stream, and the sound cut to its
    // own length. False when nothing is left to play.
    bool finish()
    {
        if (!m_stream)
            return false;
        // SDL 2.26's stream keeps back the last stretch of a resampled sound
        // even when flushed: fed silence, then cut to the true length.
        const std::vector<float> silence(std::size_t(m_rate / 10 + 1) * std::size_t(m_channels), 0.0f);
        if (SDL_AudioStreamPut(m_stream.get(), silence.data(), int(silence.size() * sizeof(float))) != 0
            || SDL_AudioStreamFlush(m_stream.get()) != 0 || !drain())
            return false;
        const auto frames = std::size_t(std::ceil(double(m_frames) * kRate / m_rate));
        m_out.resize(std::min(m_out.size(), frames * kOutFrame));
        return !m_out.empty();
    }

private:
    bool drain()
    {
        const int available = SDL_AudioStreamAvailable(m_stream.get());
        if (available <= 0)
            return true;
        const std::size_t size = m_out.size();
        m_out.resize(size + std::size_t(available));
        const int got = SDL_AudioStreamGet(m_stream.get(), m_out.data() + size, available);
        m_out.resize(size + std::size_t(std::max(got, 0)));
        return got >= 0;
    }

    std::vector<Uint8> &m_out;
    std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream *)> m_stream{nullptr, SDL_FreeAudioStream};
    int m_rate = 0;
    int m_channels = 0;
    std::size_t m_frames = 0;
};

// The sound `file` holds in the device's format into `out`; false (and
// `out` empty) when it is not one that plays.
bool decodeInto(QIODevice &file, std::vector<Uint8> &out, const std::function<bool()> &cancelled)
{
    DeviceSound sound(out);
    if (audio::decode(file, sound, cancelled).ok() && sound.finish())
        return true;
    out = {};
    return false;
}

} // namespace

QByteArray SdlSoundPlayer::builtInAlert()
{
    QFile file(QStringLiteral(":/sounds/alert.wav"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

SdlSoundPlayer::SdlSoundPlayer(QString folder, QByteArray alertWav, Options options)
    : SdlSoundPlayer(QStringList{std::move(folder)}, std::move(alertWav), std::move(options))
{
}

SdlSoundPlayer::SdlSoundPlayer(QStringList folders, QByteArray alertWav, Options options)
    : m_folders(std::move(folders))
    , m_alertWav(std::move(alertWav))
    , m_options(std::move(options))
{
    // Qt owns the signals: SDL's own SIGINT/SIGTERM handlers would swallow
    // them, since nothing here pumps SDL's events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A truncated file is a broken file: play the alert, not a fragment.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
#ifdef __linux__
    // PipeWire's own protocol reaches the output a third sooner than its
    // PulseAudio emulation; without PipeWire, SDL goes on down the list.
    // SDL_AUDIODRIVER in the environment still decides.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,alsa,jack,sndio,dsp", SDL_HINT_DEFAULT);
#endif
    m_worker = std::thread([this] { run(); });
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    stop(std::chrono::milliseconds::max());
    m_worker.join();
}

bool SdlSoundPlayer::stop(std::chrono::milliseconds within)
{
    // A file still being read is given up, so that the program ends at once.
    m_quitting = true;
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_wake.notify_all();
    const auto finished = [this] { return m_finished; };
    if (within == std::chrono::milliseconds::max()) {
        m_handled.wait(lock, finished);
        return true;
    }
    return m_handled.wait_for(lock, within, finished);
}

void SdlSoundPlayer::play(const QString &relativeName)
{
    {
        std::lock_guard lock(m_mutex);
        m_pendingName = relativeName;
        m_pendingSilence = false;
        m_requested.fetch_add(1);
    }
    m_wake.notify_one();
}

void SdlSoundPlayer::silence()
{
    {
        std::lock_guard lock(m_mutex);
        m_pendingName.clear();
        m_pendingSilence = true;
        m_requested.fetch_add(1);
    }
    m_wake.notify_one();
}

void SdlSoundPlayer::waitUntilHandled()
{
    std::unique_lock lock(m_mutex);
    m_handled.wait(lock, [this] { return m_done == m_requested.load() || m_stopping; });
}

bool SdlSoundPlayer::superseded(std::uint64_t request)
{
    return m_requested.load(std::memory_order_relaxed) != request || m_quitting.load(std::memory_order_relaxed);
}

void SdlSoundPlayer::run()
{
    // Said once: a machine without sound stays silent quietly.
    bool announced = false;
    const auto announceNoSound = [&announced] {
        if (!announced)
            std::fprintf(stderr, "huroof: no sound: %s\n", SDL_GetError());
        announced = true;
    };
    const bool audio = [] {
        std::lock_guard lock(sdlAudioLock());
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }();
    if (!audio)
        announceNoSound();
    // The alert, decoded once as every sound is.
    {
        QBuffer alert;
        alert.setData(m_alertWav);
        if (alert.open(QIODevice::ReadOnly))
            decodeInto(alert, m_alertSamples, {});
    }

    std::uint64_t handled = 0;
    Clock::time_point lastSound = Clock::now();
    for (;;) {
        QString name;
        bool silence = false;
        std::uint64_t request = 0;
        bool polled = false;
        {
            std::unique_lock lock(m_mutex);
            const auto ready = [&] { return m_stopping || m_requested.load() != handled; };
            if (m_deviceOpen)
                polled = !m_wake.wait_for(lock, kIdlePoll, ready);
            else
                m_wake.wait(lock, ready);
            if (m_stopping)
                break;
            if (!polled) {
                name = m_pendingName;
                silence = m_pendingSilence;
                request = m_requested.load();
            }
        }

        if (polled) {
            if (deviceLost())
                closeDevice(); // opened afresh for the next sound
            else if (Mix_Playing(kChannel))
                lastSound = Clock::now();
            else if (Clock::now() - lastSound >= m_options.idleClose)
                closeDevice();
            continue;
        }

        if (silence) {
            if (m_deviceOpen)
                Mix_HaltChannel(kChannel);
        } else if (audio) {
            // Looked up when it plays: a voice a grown-up has just saved is
            // heard at once.
            start(findSoundFile(m_folders, name), request);
            if (!m_deviceOpen)
                announceNoSound();
        }
        lastSound = Clock::now();
        handled = request;
        {
            std::lock_guard lock(m_mutex);
            m_done = handled;
        }
        m_handled.notify_all();
    }
    closeDevice();
    if (audio) {
        std::lock_guard lock(sdlAudioLock());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // SDL keeps an error message for every thread that called it; this
    // thread ends here, and so does its storage.
    SDL_TLSCleanup();
    {
        std::lock_guard lock(m_mutex);
        m_finished = true;
    }
    m_handled.notify_all();
}

void SdlSoundPlayer::freeCurrent()
{
    Mix_FreeChunk(m_current);
    m_current = nullptr;
    m_currentSamples = {};
}

// The device went away under the program (the sound server stopped, the
// output failed): SDL says so with an event in its queue.
bool SdlSoundPlayer::deviceLost()
{
    SDL_Event events[8];
    bool lost = false;
    int n = 0;
    while ((n = SDL_PeepEvents(events, 8, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED)) > 0) {
        for (int i = 0; i < n; ++i)
            lost = lost || events[i].adevice.iscapture == 0;
    }
    return lost;
}

bool SdlSoundPlayer::openDevice()
{
    // Always the same format: SDL converts for the hardware, so sounds can be
    // decoded before the device is open.
    {
        std::lock_guard lock(sdlAudioLock());
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, m_options.chunkSamples, nullptr, 0) != 0)
            return false;
    }
    Mix_AllocateChannels(1);
    m_deviceOpen = true;
    if (m_options.deviceOpened)
        m_options.deviceOpened();
    return true;
}

void SdlSoundPlayer::closeDevice()
{
    if (!m_deviceOpen)
        return;
    Mix_HaltChannel(kChannel);
    freeCurrent();
    Mix_FreeChunk(m_alert);
    m_alert = nullptr;
    {
        std::lock_guard lock(sdlAudioLock());
        Mix_CloseAudio();
    }
    m_deviceOpen = false;
}

// Decodes the file for a request into m_currentSamples, without the
// device. Returns false when the file is not a sound that plays (then the
// alert plays).
bool SdlSoundPlayer::decode(const QString &file, std::uint64_t request)
{
    // An empty path is a name that would have left the sound folders.
    if (file.isEmpty())
        return false;
    const filegate::Opened opened = filegate::open(file, audio::kLargestFile);
    if (!opened.ok())
        return false;
    return decodeInto(*opened.file, m_currentSamples, [this, request] { return superseded(request); });
}

void SdlSoundPlayer::start(const QString &path, std::uint64_t request)
{
    // A device that went away is closed, and opened afresh below.
    if (m_deviceOpen && deviceLost())
        closeDevice();
    // Cut the old sound off before reading the new one, so that it stops at
    // the click even when the new file takes a while to read.
    if (m_deviceOpen)
        Mix_HaltChannel(kChannel);
    freeCurrent();

    const bool decoded = decode(path, request);
    if (superseded(request)) {
        // A newer request came in while this one was being read.
        freeCurrent();
        return;
    }
    if (!m_deviceOpen && !openDevice()) {
        m_currentSamples = {};
        return;
    }
    // Chunks play from our buffers, which live until the chunks are freed;
    // a chunk is made once the device is open, and again after every
    // opening.
    Mix_Chunk *chunk = decoded ? Mix_QuickLoad_RAW(m_currentSamples.data(), Uint32(m_currentSamples.size())) : nullptr;
    m_current = chunk;
    if (!chunk && !m_alert && !m_alertSamples.empty())
        m_alert = Mix_QuickLoad_RAW(m_alertSamples.data(), Uint32(m_alertSamples.size()));
    Mix_PlayChannel(kChannel, chunk ? chunk : m_alert, 0);
}

#include "import.h"

#include "audio/sounddecoder.h"
#include "platform/filegate.h"

#include <QCoreApplication>
#include <QFile>

namespace voices {

namespace {

// What an import says, in the grown-ups' language.
struct VoiceImport
{
    Q_DECLARE_TR_FUNCTIONS(VoiceImport)
};

// Decoded sound gathered as a take.
class Gathered final : public audio::Sink
{
public:
    explicit Gathered(Take &take)
        : m_take(take)
    {
    }
    bool begin(int rate, int channels) override
    {
        m_take = {rate, channels, {}};
        return true;
    }
    bool frames(const float *samples, std::size_t count) override
    {
        m_take.samples.insert(m_take.samples.end(), samples, samples + count * std::size_t(m_take.channels));
        return true;
    }

private:
    Take &m_take;
};

} // namespace

std::optional<Take> readSoundFile(const QString &path, QString *error)
{
    const auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return std::nullopt;
    };
    // Said as what it is: a parent who picked a folder, or typed a device's
    // name, learns what went wrong.
    const filegate::Opened opened = filegate::open(path, audio::kLargestFile);
    switch (opened.refused) {
    case filegate::Refused::None:
        break;
    case filegate::Refused::Missing:
        if (nameIsNotText(path))
            return fail(VoiceImport::tr("%1: this file's name is not UTF-8 text, so the program cannot open it: "
                                        "rename it, then import it.")
                            .arg(path));
        return fail(VoiceImport::tr("%1: there is no file with this name.").arg(path));
    case filegate::Refused::Folder:
        return fail(VoiceImport::tr("%1: this is a folder, not a sound file.").arg(path));
    case filegate::Refused::NotAFile:
        return fail(
            VoiceImport::tr("%1: not an ordinary file (a pipe or a device), so no sound is read from it.").arg(path));
    case filegate::Refused::TooLarge:
        // Said as the bound it meets: a short recording at a high rate in
        // many channels is large, not long.
        return fail(VoiceImport::tr("%1: larger than %2 MB, far more than any voice, so it is not read.")
                        .arg(path)
                        .arg(audio::kLargestFile >> 20));
    case filegate::Refused::Unreadable:
        return fail(VoiceImport::tr("%1: cannot be read (%2).").arg(path, opened.why));
    }

    Take take;
    Gathered gathered(take);
    const audio::Outcome outcome = audio::decode(*opened.file, gathered);
    switch (outcome.refusal) {
    case audio::Refusal::None:
        return take;
    case audio::Refusal::CutShort:
        return fail(VoiceImport::tr("%1: shorter than its header says (cut short, or never finished), so it "
                                    "would not play.")
                        .arg(path));
    case audio::Refusal::NoSound:
        return fail(VoiceImport::tr("%1: no voice can be heard in it, so nothing was kept.").arg(path));
    case audio::Refusal::TooLong:
        return fail(VoiceImport::tr("%1: longer than %n second(s).", "", int(audio::kLongest)).arg(path));
    case audio::Refusal::RateTooLow:
        // Resampled, eight samples at 1 Hz would be eight seconds of buzz.
        return fail(VoiceImport::tr("%1: recorded at %2 Hz, too few samples a second for a voice (%3 Hz at least).")
                        .arg(path)
                        .arg(outcome.rate)
                        .arg(audio::kLowestRate));
    case audio::Refusal::RateTooHigh:
        return fail(VoiceImport::tr("%1: recorded at %2 Hz, more samples a second than any recorder takes (%3 Hz at "
                                    "most).")
                        .arg(path)
                        .arg(outcome.rate)
                        .arg(audio::kHighestRate));
    case audio::Refusal::TooManyChannels:
        return fail(VoiceImport::tr("%1: a sound in %n channel(s); a voice is taken from one or two.", "",
                                    outcome.channels)
                        .arg(path));
    case audio::Refusal::TooSlow:
        return fail(VoiceImport::tr("%1: still being read after %n second(s), so it was given up.", "",
                                    int(std::chrono::duration_cast<std::chrono::seconds>(audio::kLongestDecoding).count()))
                        .arg(path));
    case audio::Refusal::NotASound:
    case audio::Refusal::Cancelled:
        break;
    }
    return fail(VoiceImport::tr("%1: not a sound the program knows.").arg(path));
}

Change importVoice(const VoiceFolder &folder, int voice, const QString &path, const Loudness &loudness)
{
    QString error;
    const std::optional<Take> take = readSoundFile(path, &error);
    if (!take)
        return {{}, error};
    const std::optional<EvenTake> even = evenTake(*take, loudness);
    if (!even)
        return {{}, VoiceImport::tr("%1: no voice can be heard in it, so nothing was kept.").arg(path)};
    return folder.save(voice, *even);
}

} // namespace voices

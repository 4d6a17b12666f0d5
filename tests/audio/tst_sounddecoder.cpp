// The one decoder every sound goes through: every container meets the same
// bounds, a file's own account of its length is never believed, and a
// decoding that takes too long or is called off stops.
#include "audio/sounddecoder.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/audiofixtures.h"

namespace {

// What came out of the decoder.
class Decoded final : public audio::Sink
{
public:
    bool begin(int r, int c) override
    {
        rate = r;
        channels = c;
        return true;
    }
    bool frames(const float *s, std::size_t count) override
    {
        samples.insert(samples.end(), s, s + count * std::size_t(channels));
        return true;
    }
    std::size_t frameCount() const { return channels ? samples.size() / std::size_t(channels) : 0; }
    // The first channel's frequency, from its rises through a tenth of
    // full scale (a codec's faint noise around nought is not counted).
    double frequency() const
    {
        int rises = 0;
        bool low = false;
        for (std::size_t i = 0; i < samples.size(); i += std::size_t(channels)) {
            if (samples[i] < -0.1f)
                low = true;
            else if (low && samples[i] > 0.1f) {
                ++rises;
                low = false;
            }
        }
        return frameCount() ? rises * double(rate) / double(frameCount()) : 0;
    }
    int rate = 0;
    int channels = 0;
    std::vector<float> samples;
};

// Makes a sound file with sox: `seconds` of a 440 Hz tone. False where
// this sox cannot write it.
bool soxTone(const QString &path, const QStringList &format, int rate, int channels, double seconds)
{
    QProcess sox;
    sox.start("sox", QStringList{"-n", "-r", QString::number(rate), "-c", QString::number(channels)} + format
                         + QStringList{path, "synth", QString::number(seconds), "sine", "440"});
    return sox.waitForFinished(60000) && sox.exitStatus() == QProcess::NormalExit && sox.exitCode() == 0;
}

audio::Outcome decodeFile(const QString &path, Decoded &heard)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {audio::Refusal::NotASound};
    return audio::decode(file, heard);
}

// Reads as a disk that stopped answering does: a piece now and then.
class SlowDevice final : public QBuffer
{
protected:
    qint64 readData(char *data, qint64 length) override
    {
        QThread::msleep(50);
        return QBuffer::readData(data, std::min<qint64>(length, 512));
    }
};

} // namespace

class TestSoundDecoder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyContainerMeetsTheSameBounds_data();
    void everyContainerMeetsTheSameBounds();
    void aLengthIsCountedNotBelieved();
    void aSlowFileIsGivenUp();
    void aCallerMayGiveUp();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSoundDecoder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestSoundDecoder::everyContainerMeetsTheSameBounds_data()
{
    QTest::addColumn<QStringList>("format"); // sox's options for the file
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("refusal");

    const QList<std::pair<const char *, QStringList>> containers{
        {"WAVE", {"-t", "wav", "-b", "16"}},
        {"WAVE, mu-law", {"-t", "wav", "-e", "mu-law"}},
        {"AIFF", {"-t", "aiff", "-b", "16"}},
        {"AIFF, 24-bit", {"-t", "aiff", "-b", "24"}},
        {"AIFF, 32-bit", {"-t", "aiff", "-b", "32"}},
        {"AIFF-C, floating point", {"-t", "aifc", "-e", "floating-point", "-b", "32"}},
        {"AIFF-C, mu-law", {"-t", "aifc", "-e", "mu-law"}},
        {"FLAC", {"-t", "flac"}},
        {"Ogg Vorbis", {"-t", "ogg"}},
        {"MP3", {"-t", "mp3"}},
    };
    using audio::Refusal;
    for (const auto &[name, format] : containers) {
        const bool mp3 = QByteArray(name) == "MP3";
        QTest::addRow("%s, a second", name) << format << 22050 << 1 << 1.0 << int(Refusal::None);
        QTest::addRow("%s, stereo", name) << format << 44100 << 2 << 1.0 << int(Refusal::None);
        QTest::addRow("%s, 8 kHz", name) << format << 8000 << 1 << 1.0 << int(Refusal::None);
        QTest::addRow("%s, 61 s", name) << format << 8000 << 1 << 61.0 << int(Refusal::TooLong);
        // Not rates or channels MP3 has.
        if (!mp3) {
            QTest::addRow("%s, 7 kHz", name) << format << 7000 << 1 << 1.0 << int(Refusal::RateTooLow);
            QTest::addRow("%s, three channels", name) << format << 22050 << 3 << 1.0 << int(Refusal::TooManyChannels);
        }
    }
    // Where the container has such rates.
    for (const qsizetype c : {0, 2, 7})
        QTest::addRow("%s, 384 kHz", containers[c].first) << containers[c].second << 384000 << 1 << 0.1
                                                         << int(Refusal::RateTooHigh);
}

void TestSoundDecoder::everyContainerMeetsTheSameBounds()
{
    QFETCH(QStringList, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, seconds);
    QFETCH(int, refusal);
    const QString path = m_dir->filePath("sound");
    if (!soxTone(path, format, rate, channels, seconds))
        QSKIP("this sox cannot write it");
    Decoded heard;
    const audio::Outcome outcome = decodeFile(path, heard);
    QCOMPARE(int(outcome.refusal), refusal);
    // Nothing past the bounds ever reaches what the sound is kept in.
    QVERIFY(double(heard.frameCount()) <= audio::kLongest * std::max(heard.rate, 1));
    if (outcome.refusal == audio::Refusal::RateTooLow || outcome.refusal == audio::Refusal::RateTooHigh)
        QCOMPARE(outcome.rate, rate);
    if (outcome.refusal == audio::Refusal::TooManyChannels)
        QCOMPARE(outcome.channels, channels);
    if (outcome.refusal != audio::Refusal::None) {
        QVERIFY(heard.samples.empty() || outcome.refusal == audio::Refusal::TooLong);
        return;
    }
    QCOMPARE(heard.rate, rate);
    QCOMPARE(heard.channels, channels);
    // MP3 adds a few frames of silence of its own.
    const double extra = format.contains("mp3") ? 0.2 : 0.01;
    QVERIFY2(double(heard.frameCount()) / rate >= seconds && double(heard.frameCount()) / rate - seconds < extra,
             qPrintable(QString::number(heard.frameCount())));
    QVERIFY2(std::abs(heard.frequency() - 440 * seconds * rate / double(heard.frameCount())) < 440 * 0.03,
             qPrintable(QString::number(heard.frequency())));
    const float peak = std::abs(*std::max_element(heard.samples.begin(), heard.samples.end(),
                                                  [](float a, float b) { return std::abs(a) < std::abs(b); }));
    QVERIFY2(peak > 0.5f && peak <= 1.0f, qPrintable(QString::number(peak)));
}

// A FLAC whose header says it lasts a second and holds ten minutes: what is
// decoded is counted, and it stops at the bound.
void TestSoundDecoder::aLengthIsCountedNotBelieved()
{
    const QString path = m_dir->filePath("lying.flac");
    QProcess flac;
    flac.start("sh", {"-c", "head -c 9600000 /dev/zero | flac -s --force-raw-format --endian=little "
                            "--sign=signed --channels=1 --bps=16 --sample-rate=8000 -o \"$0\" -", path});
    QVERIFY2(flac.waitForFinished(60000) && flac.exitCode() == 0, "flac is needed (tools/deps installs it)");
    QByteArray bytes = readBytes(path);
    quint64 field = qFromBigEndian<quint64>(bytes.constData() + 8 + 10);
    field = (field & ~((quint64(1) << 36) - 1)) | 8000;
    qToBigEndian<quint64>(field, bytes.data() + 8 + 10);
    writeBytes(path, bytes);

    Decoded heard;
    QCOMPARE(decodeFile(path, heard).refusal, audio::Refusal::TooLong);
    QVERIFY(double(heard.frameCount()) <= audio::kLongest * 8000);
}

void TestSoundDecoder::aSlowFileIsGivenUp()
{
    SlowDevice slow;
    slow.setData(toneWav(440, 2.0));
    QVERIFY(slow.open(QIODevice::ReadOnly));
    Decoded heard;
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(audio::decode(slow, heard, {}, std::chrono::milliseconds(300)).refusal, audio::Refusal::TooSlow);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

void TestSoundDecoder::aCallerMayGiveUp()
{
    const QString path = m_dir->filePath("long.flac");
    QVERIFY2(soxTone(path, {"-t", "flac"}, 44100, 2, 30), "sox is needed (tools/deps installs it)");
    Decoded heard;
    int asked = 0;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Called off once decoding is under way.
    QCOMPARE(audio::decode(file, heard, [&asked] { return ++asked > 20; }).refusal, audio::Refusal::Cancelled);
    QVERIFY(heard.frameCount() < 44100 * 30);
}

QTEST_GUILESS_MAIN(TestSoundDecoder)
#include "tst_sounddecoder.moc"

// Every file the program reads that it did not just make, with each thing
// that may stand in its place: a FIFO, a folder, a link to /dev/zero, a
// loop of links, an empty file, a file it may not read. None is waited on;
// the child's window answers with the alert and says nothing, the grown-ups'
// side says what was refused; an empty file that is a sound state of its
// own (an empty history, empty settings) is used as such.
#include "history/historydb.h"
#include "i18n/language.h"
#include "platform/sdlsoundplayer.h"
#include "voices/import.h"
#include "voices/voicefiles.h"
#include "voices/voicepack.h"
#include "words/wordbook.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

#include "support/audiofixtures.h"

namespace {

constexpr double kTone = 440;   // a recording, where one is whole
constexpr double kAlert = 1320; // the player's alert

// What the program did with the file.
struct Met
{
    bool refused = false;
    QString said;  // to a grown-up; empty for the child's window
    QString wrong = {}; // what made no sense (both the alert and the file heard)
};

enum class Expect {
    Refused,
    Used, // an empty history, empty settings: a state of their own
};

// Puts `fault` at `path`; `whole` is what an ordinary file there would hold.
void make(const QString &path, const QString &fault, const QByteArray &whole)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    if (fault == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (fault == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (fault == "/dev/zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else if (fault == "loop") {
        QVERIFY(QFile::link(path + ".other", path));
        QVERIFY(QFile::link(path, path + ".other"));
    } else {
        writeBytes(path, fault == "empty" ? QByteArray() : whole);
        if (fault == "unreadable")
            QVERIFY(QFile::setPermissions(path, {}));
        // Left long ago: a lock file's writer is gone, not at work.
        const timeval old[2] = {{1, 0}, {1, 0}};
        QCOMPARE(::utimes(name.constData(), old), 0);
    }
}

// Runs `reach` on a thread of its own and says whether it came back within
// `ms`. One stuck on the FIFO at `fifo` is freed by a writer that comes and
// goes, so that the test goes on to say so.
bool cameBackWithin(const std::function<void()> &reach, int ms, const QString &fifo)
{
    std::atomic<bool> done{false};
    std::thread thread([&] {
        reach();
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < ms)
        QThread::msleep(10);
    const bool inTime = done;
    for (int i = 0; !done && !fifo.isEmpty() && i < 600; ++i) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        QThread::msleep(50);
    }
    thread.join();
    return inTime;
}

// This process reads files as a user does: root's power to read any file
// whatever its permissions is put down (in this thread, and those it makes
// from now on).
void readAsAUser()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    ::syscall(SYS_capset, &header, data);
}

} // namespace

class TestFileGate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void nothingButAFileIsRead_data();
    void nothingButAFileIsRead();

private:
    // What the program does with `path`, which stands where the file
    // `kind` is, in the folder `m_dir`.
    Met reach(const QString &kind, const QString &path);
    // Where the file `kind` is, and what an ordinary one holds.
    QString placeOf(const QString &kind) const;
    QByteArray wholeOf(const QString &kind) const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileGate::initTestCase()
{
    i18n::useLanguage(QStringLiteral("en"));
    readAsAUser();
}

void TestFileGate::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath("config")));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_dir->filePath("out.raw")));
}

void TestFileGate::nothingButAFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("expect");
    const QStringList faults{"fifo", "folder", "/dev/zero", "loop", "empty", "unreadable"};
    const QStringList kinds{"recording", "own voice", "file to import", "voice pack", "own voice packed",
                            "word book", "word book's checksum", "settings", "settings' lock", "history",
                            "history read for its export", "history's -wal", "history's -shm", "history's -journal"};
    for (const QString &kind : kinds) {
        for (const QString &fault : faults) {
            Expect expect = Expect::Refused;
            if (fault == "empty" && (kind.startsWith("settings") || kind.startsWith("history")))
                expect = Expect::Used;
            // A loop of links is no file at all: the program's voice plays,
            // as for one never recorded.
            if (fault == "loop" && kind == "own voice")
                expect = Expect::Used;
            QTest::addRow("%s, %s", qPrintable(kind), qPrintable(fault)) << kind << fault << int(expect);
        }
    }
}

void TestFileGate::nothingButAFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(QString, fault);
    QFETCH(int, expect);
    if (kind.startsWith("word book") && wholeOf("word book").isEmpty())
        QSKIP("no words.rcc in this build");
    const QString path = placeOf(kind);
    if (kind.startsWith("history's ")) {
        // A whole history, which the side file then comes beside.
        const QString connection = history::uniqueConnection("made");
        QVERIFY(history::open(placeOf("history"), connection).ok());
        history::close(connection);
        QVERIFY(!QFileInfo::exists(path));
    }
    make(path, fault, wholeOf(kind));
    if (fault == "unreadable" && QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this process reads files without read permission");

    Met met;
    const bool inTime = cameBackWithin([&] { met = reach(kind, path); }, 5000, fault == "fifo" ? path : QString());
    QVERIFY2(inTime, "waited on it");
    QVERIFY2(met.wrong.isEmpty(), qPrintable(met.wrong));
    QCOMPARE(met.refused, Expect(expect) == Expect::Refused);
    // The child's window says nothing; the grown-ups' side says what it
    // refused, naming it.
    const bool child = kind == "recording" || kind == "own voice";
    const bool toStderr = kind.startsWith("word book");
    if (met.refused && !child && !toStderr)
        QVERIFY2(met.said.contains(QFileInfo(path).fileName()), qPrintable(met.said));
    if (!met.refused)
        QVERIFY2(met.said.isEmpty(), qPrintable(met.said));
}

QString TestFileGate::placeOf(const QString &kind) const
{
    if (kind == "recording")
        return m_dir->filePath("program/wa/5.wav");
    if (kind == "own voice" || kind == "own voice packed")
        return m_dir->filePath("own/wa/5.wav");
    if (kind == "file to import")
        return m_dir->filePath("take.wav");
    if (kind == "voice pack")
        return m_dir->filePath("pack.zip");
    if (kind == "word book")
        return m_dir->filePath("words.rcc");
    if (kind == "word book's checksum")
        return m_dir->filePath("words.rcc.sha256");
    if (kind == "settings")
        return m_dir->filePath("config/Unknown Organization/" + QCoreApplication::applicationName() + ".conf");
    if (kind == "settings' lock")
        return placeOf("settings") + ".lock";
    if (kind.startsWith("history's "))
        return m_dir->filePath("huroof/history.sqlite") + kind.mid(QStringLiteral("history's ").size());
    return m_dir->filePath("huroof/history.sqlite");
}

QByteArray TestFileGate::wholeOf(const QString &kind) const
{
    if (kind == "recording" || kind.startsWith("own voice") || kind == "file to import")
        return toneWav(kTone, 0.3);
    if (kind == "voice pack") {
        const voices::VoiceFolder from(m_dir->filePath("teacher"));
        writeBytes(from.filePath(1), toneWav(kTone, 0.3));
        const QString pack = m_dir->filePath("teacher.zip");
        return voices::exportPack(from, pack).ok() ? readBytes(pack) : QByteArray();
    }
#ifdef HUROOF_WORDS_RCC
    if (kind == "word book")
        return readBytes(QStringLiteral(HUROOF_WORDS_RCC));
    if (kind == "word book's checksum")
        return readBytes(QStringLiteral(HUROOF_WORDS_RCC ".sha256"));
#else
    if (kind.startsWith("word book"))
        return {};
#endif
    if (kind == "settings")
        return "[General]\nlanguage=fr\n";
    if (kind == "settings' lock")
        return "12345\nhuroof\nnowhere\n";
    return {};
}

Met TestFileGate::reach(const QString &kind, const QString &path)
{
    if (kind == "recording" || kind == "own voice") {
        const QString program = m_dir->filePath("program");
        const QString own = m_dir->filePath("own");
        // The other folder holds a whole recording, never heard instead.
        writeBytes((kind == "own voice" ? program : own) + "/wa/6.wav", toneWav(kTone, 0.3));
        if (kind == "own voice")
            writeBytes(program + "/wa/5.wav", toneWav(kTone, 0.3));
        {
            SdlSoundOptions options;
            options.idleClose = std::chrono::seconds(30);
            SdlSoundPlayer player(QStringList{own, program}, toneWav(kAlert, 0.25), options);
            player.play("\\wa\\5.wav");
            player.waitUntilHandled();
            QThread::msleep(400);
        }
        const QList<Heard> heard = readDiskOutput(m_dir->filePath("out.raw"));
        const bool alert = !runsAt(heard, kAlert).isEmpty();
        if (alert == runsAt(heard, kTone).isEmpty())
            return {alert, {}};
        return {alert, {}, "heard: " + describe(heard)};
    }
    if (kind == "file to import") {
        const voices::Change change =
            voices::importVoice(voices::VoiceFolder(m_dir->filePath("voices")), 4, path, voices::Loudness{});
        return {!change.ok(), change.error};
    }
    if (kind == "voice pack") {
        const voices::PackOutcome outcome = voices::importPack(voices::VoiceFolder(m_dir->filePath("voices")), path);
        return {!outcome.ok(), outcome.error};
    }
    if (kind == "own voice packed") {
        const voices::VoiceFolder own(m_dir->filePath("own"));
        writeBytes(own.filePath(6), toneWav(kTone, 0.3));
        const voices::Change change = voices::exportPack(own, m_dir->filePath("out.zip"));
        return {!change.ok(), change.error};
    }
    if (kind == "word book" || kind == "word book's checksum") {
        const QString book = m_dir->filePath("words.rcc");
        if (kind == "word book")
            writeBytes(book + ".sha256", wholeOf("word book's checksum"));
        else
            writeBytes(book, wholeOf("word book"));
        const bool opened = openWordBook(book);
        closeWordBook();
        return {!opened, {}};
    }
    if (kind.startsWith("settings")) {
        if (kind == "settings' lock")
            writeBytes(placeOf("settings"), wholeOf("settings"));
        const QString kept = i18n::keptLanguage();
        const QString said = i18n::keepLanguage(QStringLiteral("ar"));
        // What was kept is read again as it was written.
        if (said.isEmpty() && i18n::keptLanguage() != "ar")
            return {true, "kept, but not read again"};
        Q_UNUSED(kept);
        return {!said.isEmpty(), said};
    }
    if (kind == "history read for its export") {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const QString error = history::exportCsv(path, out);
        return {!error.isEmpty(), error};
    }
    const QString connection = history::uniqueConnection("opened");
    const history::Opened opened = history::open(placeOf("history"), connection);
    history::close(connection);
    return {!opened.ok(), opened.error};
}

QTEST_GUILESS_MAIN(TestFileGate)
#include "tst_filegate.moc"

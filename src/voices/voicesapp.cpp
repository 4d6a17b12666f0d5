#include "voicesapp.h"

#include "platform/fileidentity.h"

#include "i18n/languagechoice.h"
#include "platform/programfolder.h"
#include "platform/sdlsoundplayer.h"
#include "voices/import.h"
#include "voices/recorder.h"
#include "voices/voicefiles.h"
#include "voices/voicepack.h"
#include "voices/voiceswindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// What the voices' file dialogs and command line say, in the grown-ups'
// language.
struct VoicesApp
{
    Q_DECLARE_TR_FUNCTIONS(VoicesApp)
};

const QString kSoundFileFolderKey = QStringLiteral("voices/soundFileFolder");

// Where a grown-up keeps sound files: the folder a file was last taken
// from, while it is there; else their Music folder, or their home where
// there is none. Never the program's own folder (the working directory
// the dialog would start in).
QString soundFileFolder()
{
    const QString kept = QSettings().value(kSoundFileFolderKey).toString();
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (!music.isEmpty() && QFileInfo(music).isDir())
        return music;
    return QDir::homePath();
}

// A kind of file a dialog lists: its name and its patterns in brackets.
// The patterns are set apart left to right (an isolate, U+2066, to the end
// of the text: a dialog finds them between the last brackets, where nothing
// else may stand), so that in a right-to-left dialog they read "(*.wav
// *.ogg …)" after the words, not torn apart around them.
QString fileKind(const QString &name, const QString &patterns)
{
    return name + QLatin1Char(' ') + QChar(0x2066) + QLatin1Char('(') + patterns + QLatin1Char(')');
}

QString allFiles()
{
    return fileKind(VoicesApp::tr("All files"), QStringLiteral("*"));
}

QString voicePacks()
{
    return fileKind(VoicesApp::tr("Huroof voices"), QStringLiteral("*.zip"));
}

} // namespace

QString chooseSoundFile(QWidget *parent)
{
    QFileDialog dialog(parent, VoicesApp::tr("Choose a sound file"), soundFileFolder());
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setNameFilters(
        {fileKind(VoicesApp::tr("Sounds"), QStringLiteral("*.wav *.ogg *.oga *.flac *.mp3 *.opus *.aiff *.aif")),
         allFiles()});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString file = dialog.selectedFiles().constFirst();
    QSettings().setValue(kSoundFileFolderKey, QFileInfo(file).absolutePath());
    return file;
}

std::function<void()> importInOwnProcess(QObject *window, const QString &executable, int voice, const QString &file,
                                         const QString &voiceFile, std::function<void(const voices::Change &)> done,
                                         int longest)
{
    auto *process = new QProcess(window);
    auto *timer = new QTimer(process);
    auto finished = std::make_shared<bool>(false);
    // Once, whichever comes first: the process's end, its failure to
    // start, the time bound or the grown-up's stop.
    const auto finish = [process, done, finished](const voices::Change &change) {
        if (*finished)
            return;
        *finished = true;
        process->deleteLater();
        done(change);
    };
    // An import stopped after it put the new voice in place (it was only
    // slow to end) did change something, and says so.
    const FileIdentity before = fileIdentity(voiceFile);
    auto stopping = std::make_shared<bool>(false);
    const auto stop = [process, finish, voiceFile, before, stopping](const QString &why) {
        if (*stopping)
            return;
        // Its end, which comes while it is waited for, is not its outcome.
        *stopping = true;
        process->kill();
        process->waitForFinished(2000);
        if (fileIdentity(voiceFile) != before)
            finish({voiceFile, {}});
        else
            finish({{}, why});
    };
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, process, [stop, longest] {
        stop(VoicesApp::tr("The file was still being read after %n second(s): stopped, nothing changed.", "",
                           longest / 1000));
    });
    timer->start(longest);
    QObject::connect(process, &QProcess::finished, window, [process, finish, stopping](int code, QProcess::ExitStatus status) {
        if (*stopping)
            return;
        const QString out = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        QString err = QString::fromUtf8(process->readAllStandardError()).trimmed();
        err = err.section(QLatin1Char('\n'), -1).remove(QRegularExpression(QStringLiteral("^huroof: ")));
        if (status == QProcess::NormalExit && code == 0)
            finish({out, {}});
        else
            finish({{}, err.isEmpty() ? VoicesApp::tr("The file could not be imported.") : err});
    });
    QObject::connect(process, &QProcess::errorOccurred, window, [process, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish({{}, VoicesApp::tr("The file could not be imported: %1").arg(process->errorString())});
    });
    // "--" before the file: a file whose name starts with a dash is still
    // a file.
    process->start(executable, {QStringLiteral("--import-voice"), voices::voiceArgument(voice), QStringLiteral("--"), file});
    QPointer<QProcess> alive(process);
    return [alive, stop] {
        if (alive)
            stop(VoicesApp::tr("The import was stopped: nothing changed."));
    };
}

int runVoicesWindow()
{
    SdlSoundPlayer sound(QStringList{voices::userVoicesFolder(), programFolder()}, SdlSoundPlayer::builtInAlert());
    SdlRecorder recorder;
    int code = 0;
    {
        // Built again in the language a grown-up picks in it (never while a
        // take waits or a recording runs: the window does not let them).
        WindowInLanguage shown([&sound, &recorder](QWidget *) {
            // The window the dialogs belong to, known once it is built.
            auto window = std::make_shared<QWidget *>(nullptr);
            auto built = std::make_unique<VoicesWindow>(VoicesServices{
                sound, recorder, voices::VoiceFolder(voices::userVoicesFolder()), voices::Loudness{},
                [window] { return chooseSoundFile(*window); },
                [window](int voice, const QString &file, std::function<void(const voices::Change &)> done) {
                    return importInOwnProcess(*window, QCoreApplication::applicationFilePath(), voice, file,
                                              voices::VoiceFolder(voices::userVoicesFolder()).filePath(voice),
                                              std::move(done));
                },
                [window] {
                    return QFileDialog::getSaveFileName(*window, VoicesApp::tr("Save your voices to a file"),
                                                        QStringLiteral("huroof-voices.zip"), voicePacks());
                },
                [window] {
                    return QFileDialog::getOpenFileName(*window, VoicesApp::tr("Take voices from a file"), QString(),
                                                        voicePacks() + QStringLiteral(";;") + allFiles());
                }});
            *window = built.get();
            return built;
        });
        code = QApplication::exec();
    }
    // The window is gone; the process ends even when the microphone or the
    // sound output is stuck in a frozen sound server: then without further
    // destructors, and without flushing C streams, whose locks a stuck
    // thread may hold.
    if (!recorder.finish(std::chrono::milliseconds(1500)) || !sound.stop(std::chrono::milliseconds(1500)))
        std::_Exit(code);
    return code;
}

int runImportVoice(const QStringList &nameAndFile)
{
    if (nameAndFile.size() != 2) {
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(VoicesApp::tr("usage: huroof --import-voice NAME FILE")));
        return 2;
    }
    const std::optional<int> voice = voices::voiceNamed(nameAndFile[0]);
    if (!voice) {
        std::fprintf(stderr, "huroof: %s\n",
                     qUtf8Printable(VoicesApp::tr("%1 is not the name of a voice: write a number from 1 to 28 or the "
                                                  "letter itself for its name; 2a, 2i or 2u, or بَ بِ بُ, for its "
                                                  "sound with a short vowel; a word (بيت) or its id; yes or no.")
                                        .arg(nameAndFile[0])));
        return 2;
    }
    const voices::Change change = voices::importVoice(voices::VoiceFolder(voices::userVoicesFolder()), *voice,
                                                      nameAndFile[1], voices::Loudness{});
    if (!change.ok()) {
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(change.error));
        return 1;
    }
    std::printf("%s\n", qUtf8Printable(change.path));
    return 0;
}

int runExportVoices(const QStringList &file)
{
    if (file.size() != 1) {
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(VoicesApp::tr("usage: huroof --export-voices FILE")));
        return 2;
    }
    const voices::Change change = voices::exportPack(voices::VoiceFolder(voices::userVoicesFolder()), file[0]);
    if (!change.ok()) {
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(change.error));
        return 1;
    }
    // A FIFO or a device written into may be standard output itself.
    if (QFileInfo(change.path).isFile())
        std::printf("%s\n", qUtf8Printable(change.path));
    return 0;
}

int runImportVoices(const QStringList &file)
{
    if (file.size() != 1) {
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(VoicesApp::tr("usage: huroof --import-voices FILE")));
        return 2;
    }
    const voices::PackOutcome outcome = voices::importPack(voices::VoiceFolder(voices::userVoicesFolder()), file[0]);
    for (const QString &path : outcome.replaced)
        std::printf("%s\n", qUtf8Printable(path));
    std::fflush(stdout);
    if (!outcome.ok()) {
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(outcome.error));
        return 1;
    }
    if (!outcome.leftOut.isEmpty())
        std::fprintf(stderr, "huroof: %s\n", qUtf8Printable(voices::leftOutSaid(outcome.leftOut)));
    return 0;
}

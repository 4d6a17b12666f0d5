#include "voicepack.h"

#include "audio/sounddecoder.h"
#include "platform/filegate.h"
#include "platform/fileidentity.h"
#include "voices/zipreader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QRegularExpression>
#include <QSet>

#include <SDL.h>
#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace voices {

namespace {

// What a pack's import and export say, in the grown-ups' language.
struct VoicePack
{
    Q_DECLARE_TR_FUNCTIONS(VoicePack)
};

// The highest format number a manifest may give: any newer program's, far
// below what an integer holds.
constexpr double kLatestFormatNumber = 1 << 30;
// The manifest is a few hundred bytes; anything near this is not one.
constexpr qint64 kManifestMost = 64 << 10;
// A ZIP's own bytes (headers, the directory) around what it holds.
constexpr qint64 kPackOverhead = 1 << 20;

using Archive = std::unique_ptr<archive, int (*)(archive *)>;
using ArchiveEntry = std::unique_ptr<archive_entry, void (*)(archive_entry *)>;

// What libarchive says went wrong, never empty.
QString archiveError(archive *a)
{
    const char *why = archive_error_string(a);
    return why && *why ? QString::fromUtf8(why) : QStringLiteral("ZIP");
}

QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20);
}

// Decoded sound counted and let go: a voice is judged, not kept, here.
class Judged final : public audio::Sink
{
public:
    bool begin(int, int) override { return true; }
    bool frames(const float *, std::size_t) override { return true; }
};

// Why `bytes` are not a voice the sound player plays as it is: empty when
// they are one. A WAVE file, decoded by the program's one decoder within
// its bounds, as the player decodes what it plays and a file's import what
// it takes.
QString waveProblem(const QByteArray &bytes)
{
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return VoicePack::tr("no WAVE header");
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    Judged judged;
    SDL_ClearError();
    const audio::Outcome outcome = audio::decode(in, judged);
    switch (outcome.refusal) {
    case audio::Refusal::None:
        return {};
    case audio::Refusal::CutShort:
        return VoicePack::tr("it is shorter than its header says: cut short, or never finished");
    case audio::Refusal::NoSound:
        return VoicePack::tr("no sound in it");
    case audio::Refusal::TooManyChannels:
        return VoicePack::tr("%n channel(s)", "", outcome.channels);
    case audio::Refusal::RateTooLow:
    case audio::Refusal::RateTooHigh:
        return VoicePack::tr("%1 Hz").arg(outcome.rate);
    case audio::Refusal::TooLong:
        return VoicePack::tr("longer than %n second(s)", "", int(audio::kLongest));
    case audio::Refusal::TooSlow:
    case audio::Refusal::Cancelled:
    case audio::Refusal::NotASound:
        break;
    }
    // What SDL found wrong, when it read that far.
    if (const char *why = SDL_GetError(); why && *why)
        return QString::fromUtf8(why);
    return VoicePack::tr("not a sound the program knows");
}

std::optional<int> voiceOfFile(const QString &name)
{
    for (int voice = 0; voice < voiceCount(); ++voice) {
        if (voiceFile(voice) == name)
            return voice;
    }
    return std::nullopt;
}

// The sound of a word this program does not have, as another version of
// it names one ("words/zebra.wav"): the words change between versions, and
// a pack made by another one is still taken, without them.
bool otherWord(const QString &name)
{
    static const QRegularExpression kWordSound(QStringLiteral("^words/[a-z0-9_]+\\.wav$"));
    return kWordSound.match(name).hasMatch() && !voiceOfFile(name);
}

// A name that would put a file anywhere but inside the folder it is
// unpacked in: absolute, with a drive, with "..", or with Windows's
// separator.
bool leavesTheFolder(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return true;
    if (name.size() >= 2 && name[1] == QLatin1Char(':'))
        return true;
    const QStringList parts = name.split(QLatin1Char('/'));
    return std::any_of(parts.begin(), parts.end(), [](const QString &part) { return part == QLatin1String(".."); });
}

// ---- Writing ----

struct Packed
{
    QString name;
    QByteArray bytes;
    QDateTime modified;
};

// Where a pack is written. A failed write is remembered, not told to
// libarchive: told, it would leave an entry's compressor unfreed; the
// entry is finished into nothing instead, and no further one begun.
struct Sink
{
    QFileDevice &out;
    bool failed = false;
};

la_ssize_t writeTo(archive *, void *data, const void *buffer, size_t length)
{
    auto *sink = static_cast<Sink *>(data);
    if (!sink->failed)
        sink->failed = sink->out.write(static_cast<const char *>(buffer), qint64(length)) != qint64(length);
    return la_ssize_t(length);
}

bool add(archive *pack, const Packed &file)
{
    const ArchiveEntry entry(archive_entry_new(), archive_entry_free);
    archive_entry_set_pathname_utf8(entry.get(), file.name.toUtf8().constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0644);
    archive_entry_set_size(entry.get(), file.bytes.size());
    archive_entry_set_mtime(entry.get(), file.modified.toSecsSinceEpoch(), 0);
    return archive_write_header(pack, entry.get()) == ARCHIVE_OK
        && archive_write_data(pack, file.bytes.constData(), size_t(file.bytes.size())) == file.bytes.size()
        && archive_write_finish_entry(pack) == ARCHIVE_OK;
}

// Writes the files as a ZIP into `out`; the error, empty when written.
QString writeZip(QFileDevice &out, const QList<Packed> &files)
{
    Sink sink{out};
    const Archive pack(archive_write_new(), archive_write_free);
    // Deflated; nothing after the ZIP's end (no padding to a block).
    if (archive_write_set_format_zip(pack.get()) != ARCHIVE_OK
        || archive_write_set_bytes_per_block(pack.get(), 0) != ARCHIVE_OK
        || archive_write_open2(pack.get(), &sink, nullptr, writeTo, nullptr, nullptr) != ARCHIVE_OK)
        return archiveError(pack.get());
    bool written = true;
    for (const Packed &file : files) {
        written = !sink.failed && add(pack.get(), file);
        if (!written)
            break;
    }
    written = archive_write_close(pack.get()) == ARCHIVE_OK && written;
    if (sink.failed)
        return out.errorString();
    return written ? QString() : archiveError(pack.get());
}

// ---- Reading ----

struct Unpacked
{
    int voice;
    QByteArray bytes;
};

class PackReader
{
public:
    explicit PackReader(const QString &file)
        : m_file(file)
    {
    }

    // Every voice of the pack, checked; no value, and `error()` saying
    // which entry and what is wrong, for a pack that cannot be kept.
    std::optional<QList<Unpacked>> read();
    const QString &error() const { return m_error; }
    // The words' sounds of the pack this program has no such word for.
    const QStringList &leftOut() const { return m_leftOut; }

private:
    // `why` says what is wrong with the pack, or with one of its entries.
    std::nullopt_t refuse(const QString &why)
    {
        m_error = VoicePack::tr("%1: %2 Nothing changed.").arg(m_file, why);
        return std::nullopt;
    }
    // The entry's bytes, never more than `most`; no value (and the error
    // said) past it or on a damaged entry.
    std::optional<QByteArray> readEntry(zip::Reader &pack, const zip::Entry &entry, const QString &name, qint64 most);
    // The manifest's format and sounds; no value when it is not one.
    std::optional<QStringList> readManifest(const QByteArray &bytes);

    QString m_file;
    QStringList m_leftOut;
    QString m_error;
};

std::optional<QByteArray> PackReader::readEntry(zip::Reader &pack, const zip::Entry &entry, const QString &name,
                                                qint64 most)
{
    // Refused by the size the pack gives, before any of it is unpacked: a
    // bomb is never held.
    if (entry.size > quint64(most)) {
        if (name == kPackManifest)
            return refuse(VoicePack::tr("“%1” is larger than it can be: not a valid voice pack.").arg(name));
        if (entry.size <= quint64(kPackMostPerVoice))
            return refuse(VoicePack::tr("its voices are larger than %1 MB.").arg(megabytes(kPackMost)));
        return refuse(VoicePack::tr("“%1” is larger than %2 MB.").arg(name, megabytes(kPackMostPerVoice)));
    }
    QByteArray bytes;
    switch (pack.read(entry, bytes)) {
    case zip::Reader::Read::Whole:
        return bytes;
    case zip::Reader::Read::LongerThanSaid:
        return refuse(VoicePack::tr("“%1” is longer than the pack says: the pack is damaged.").arg(name));
    case zip::Reader::Read::ShorterThanSaid:
        return refuse(VoicePack::tr("“%1” is shorter than the pack says: the pack is damaged.").arg(name));
    case zip::Reader::Read::NotReadable:
        return refuse(VoicePack::tr("“%1” is packed in a way the program cannot unpack.").arg(name));
    case zip::Reader::Read::Damaged:
        break;
    }
    return refuse(VoicePack::tr("“%1” is damaged: the pack is damaged.").arg(name));
}

std::optional<QStringList> PackReader::readManifest(const QByteArray &bytes)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    const QJsonValue format = document.object().value(QStringLiteral("format"));
    const double number = format.toDouble(-1);
    // A whole number in range before it is made an integer: 1e19 is
    // neither a format nor an integer this program holds.
    if (parsed.error != QJsonParseError::NoError || !document.isObject() || !format.isDouble()
        || !(number >= 1 && number <= kLatestFormatNumber) || number != std::floor(number))
        return refuse(VoicePack::tr("“%1” cannot be read: not a valid voice pack.").arg(kPackManifest));
    // First, before anything a newer format may have changed.
    if (number > kPackFormat)
        return refuse(VoicePack::tr("it was made by a newer version of the program (format %1): update the program, "
                                    "then import it.")
                          .arg(qint64(number)));
    const QJsonValue sounds = document.object().value(QStringLiteral("sounds"));
    QStringList listed;
    for (const QJsonValue &sound : sounds.toArray()) {
        if (!(voiceOfFile(sound.toString()) || otherWord(sound.toString())) || listed.contains(sound.toString()))
            return refuse(VoicePack::tr("“%1” cannot be read: not a valid voice pack.").arg(kPackManifest));
        listed << sound.toString();
    }
    if (!sounds.isArray())
        return refuse(VoicePack::tr("“%1” cannot be read: not a valid voice pack.").arg(kPackManifest));
    return listed;
}

std::optional<QList<Unpacked>> PackReader::read()
{
    // Said as what it is; a FIFO or a device is never read, as it may
    // never end.
    const filegate::Opened opened = filegate::open(m_file, kPackMost + kPackOverhead);
    switch (opened.refused) {
    case filegate::Refused::None:
        break;
    case filegate::Refused::Missing:
        if (nameIsNotText(m_file))
            return refuse(VoicePack::tr("this file's name is not UTF-8 text, so the program cannot open it: rename "
                                        "it, then import it."));
        return refuse(VoicePack::tr("there is no file with this name."));
    case filegate::Refused::Folder:
        return refuse(VoicePack::tr("this is a folder, not a voice pack."));
    case filegate::Refused::NotAFile:
        return refuse(VoicePack::tr("not an ordinary file (a pipe or a device), so no pack is read from it."));
    case filegate::Refused::TooLarge:
        return refuse(VoicePack::tr("larger than %1 MB, so not a voice pack.").arg(megabytes(kPackMost)));
    case filegate::Refused::Unreadable:
        return refuse(VoicePack::tr("cannot be read (%1).").arg(opened.why));
    }

    // Read from its central directory, the way every unzip reads it, by the
    // one reader whose entries are the ones checked and kept.
    zip::Reader pack(*opened.file);
    if (QString why; !pack.open(&why))
        return refuse(why);

    QList<Unpacked> voices;
    QSet<QString> seen;
    std::optional<QStringList> listed;
    qint64 total = 0;
    for (const zip::Entry &entry : pack.entries()) {
        const QString name = QString::fromUtf8(entry.name);
        // What the entry is, before any of its bytes are read.
        if (name.isEmpty())
            return refuse(VoicePack::tr("it holds a file without a name."));
        if (leavesTheFolder(name))
            return refuse(VoicePack::tr("“%1” leads out of the voices folder.").arg(name));
        if (entry.kind == zip::Entry::Kind::Link)
            return refuse(VoicePack::tr("“%1” is a link, not a sound file.").arg(name));
        if (entry.kind == zip::Entry::Kind::Folder)
            return refuse(VoicePack::tr("“%1” is a folder, not a sound file.").arg(name));
        if (entry.kind != zip::Entry::Kind::File)
            return refuse(VoicePack::tr("“%1” is not an ordinary file.").arg(name));
        if (entry.encrypted)
            return refuse(VoicePack::tr("“%1” is encrypted.").arg(name));
        if (!listed && name != kPackManifest)
            return refuse(VoicePack::tr("not a voice pack: it does not start with %1.").arg(kPackManifest));
        if (otherWord(name)) {
            if (!listed->contains(name))
                return refuse(VoicePack::tr("“%1” is in the pack but not in %2: the pack is damaged.")
                                  .arg(name, kPackManifest));
            if (seen.contains(name))
                return refuse(VoicePack::tr("“%1” is in it twice.").arg(name));
            seen.insert(name);
            m_leftOut << name;
            continue; // its bytes are never read
        }
        const std::optional<int> voice = voiceOfFile(name);
        if (!voice && name != kPackManifest)
            return refuse(VoicePack::tr("“%1” is not one of the program's sounds.").arg(name));
        if (seen.contains(name))
            return refuse(VoicePack::tr("“%1” is in it twice.").arg(name));
        seen.insert(name);
        const qint64 most = voice ? std::min(kPackMostPerVoice, kPackMost - total) : kManifestMost;
        const std::optional<QByteArray> bytes = readEntry(pack, entry, name, most);
        if (!bytes)
            return std::nullopt;
        if (!voice) {
            listed = readManifest(*bytes);
            if (!listed)
                return std::nullopt;
            continue;
        }
        if (const QString problem = waveProblem(*bytes); !problem.isEmpty())
            return refuse(VoicePack::tr("“%1” is not a WAVE file the program accepts (%2).").arg(name, problem));
        total += bytes->size();
        voices.push_back({*voice, *bytes});
    }

    if (!listed)
        return refuse(VoicePack::tr("not a voice pack: there is no %1 in it.").arg(kPackManifest));
    for (const QString &sound : *listed) {
        if (!seen.contains(sound))
            return refuse(
                VoicePack::tr("“%1” is in %2 but not in the pack: the pack is incomplete.").arg(sound, kPackManifest));
    }
    for (const Unpacked &unpacked : voices) {
        if (!listed->contains(voiceFile(unpacked.voice)))
            return refuse(VoicePack::tr("“%1” is in the pack but not in %2: the pack is damaged.")
                              .arg(voiceFile(unpacked.voice), kPackManifest));
    }
    if (voices.isEmpty() && !m_leftOut.isEmpty())
        return refuse(VoicePack::tr("its only sounds are of words this version of the program does not have: %1.")
                          .arg(m_leftOut.join(VoicePack::tr(", ", "between the names of the files in a list"))));
    if (voices.isEmpty())
        return refuse(VoicePack::tr("there is no sound in the pack."));
    return voices;
}

// The voice's own bytes now, when they are `bytes`.
bool alreadyIs(const VoiceFolder &folder, int voice, const QByteArray &bytes)
{
    if (!folder.hasOwn(voice))
        return false;
    const filegate::Opened own = filegate::open(folder.filePath(voice), bytes.size());
    const std::optional<QByteArray> now = own.ok() ? filegate::readAll(*own.file, bytes.size()) : std::nullopt;
    return now == bytes;
}

} // namespace

Change exportPack(const VoiceFolder &folder, const QString &file)
{
    // Every voice read and checked as an import checks it, before the file
    // is touched: a pack that is made is a pack that imports.
    QList<Packed> files;
    QStringList sounds;
    qint64 total = 0;
    for (int voice = 0; voice < voiceCount(); ++voice) {
        const QString path = folder.filePath(voice);
        // Whatever stands where a voice would be is looked at: what the
        // child would hear there (the alert, for a FIFO) is never packed
        // silently as if it were not there.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            continue;
        const QString unreadable = VoicePack::tr("%1: cannot be read (%2). Nothing was written.");
        const QString tooLarge = VoicePack::tr("%1: larger than %2 MB, so no pack can hold it. Nothing was written.")
                                     .arg(path, megabytes(kPackMostPerVoice));
        const filegate::Opened own = filegate::open(path, kPackMostPerVoice);
        switch (own.refused) {
        case filegate::Refused::None:
            break;
        case filegate::Refused::Missing:
            continue; // a link to nothing: no voice of theirs
        case filegate::Refused::Folder:
            return {{},
                    VoicePack::tr("%1: a folder where a voice should be, so no pack can hold it. Nothing was written.")
                        .arg(path)};
        case filegate::Refused::NotAFile:
            return {{},
                    VoicePack::tr("%1: not an ordinary file (a pipe or a device), so no pack can hold it. Nothing "
                                  "was written.")
                        .arg(path)};
        case filegate::Refused::TooLarge:
            return {{}, tooLarge};
        case filegate::Refused::Unreadable:
            return {{}, unreadable.arg(path, own.why)};
        }
        const std::optional<QByteArray> read = filegate::readAll(*own.file, kPackMostPerVoice);
        if (!read)
            return {{}, own.file->error() != QFileDevice::NoError ? unreadable.arg(path, own.file->errorString()) : tooLarge};
        const QByteArray &bytes = *read;
        if (const QString problem = waveProblem(bytes); !problem.isEmpty())
            return {{},
                    VoicePack::tr("%1: not a WAVE file the program accepts (%2), so no pack can hold it: "
                                  "import it again. Nothing was written.")
                        .arg(path, problem)};
        total += bytes.size();
        if (total > kPackMost)
            return {{},
                    VoicePack::tr("Your voices are larger than %1 MB, so no pack can hold them. "
                                  "Nothing was written.")
                        .arg(megabytes(kPackMost))};
        files.push_back({voiceFile(voice), bytes, QFileInfo(path).lastModified()});
        sounds << voiceFile(voice);
    }
    if (files.isEmpty())
        return {{},
                VoicePack::tr("You have no voice of your own in %1 yet: record or import one first. "
                              "Nothing was written.")
                    .arg(folder.path())};
    const QDateTime newest = std::max_element(files.begin(), files.end(), [](const Packed &a, const Packed &b) {
                                 return a.modified < b.modified;
                             })->modified;
    // Names and answers alone: format 1, which every version reads.
    const bool onlyFirst = std::all_of(sounds.begin(), sounds.end(), [](const QString &sound) {
        return *voiceOfFile(sound) < kFirstSyllableVoice;
    });
    const QJsonObject manifest{{QStringLiteral("format"), onlyFirst ? 1 : kPackFormat},
                               {QStringLiteral("sounds"), QJsonArray::fromStringList(sounds)}};
    files.prepend({kPackManifest, QJsonDocument(manifest).toJson(QJsonDocument::Compact) + '\n', newest});

    const auto cannotWrite = [&](const QString &why) {
        return Change{{}, VoicePack::tr("Cannot write %1 (%2). Nothing was written.").arg(file, why)};
    };
    const QFileInfo info(file);
    if (info.isDir())
        return {{},
                VoicePack::tr("%1: this is a folder; write a file name for the pack. Nothing was written.").arg(file)};
    // Written over, a voice would be lost for a pack of itself; written
    // where a voice would be, it would be played as one. Under any name: a
    // link, a hard link.
    for (int voice = 0; voice < voiceCount(); ++voice) {
        const QFileInfo own(folder.filePath(voice));
        if (sameFile(file, own.filePath())
            || (!info.exists() && info.fileName() == own.fileName() && sameFile(info.absolutePath(), own.absolutePath())))
            return {{},
                    VoicePack::tr("%1 is the file of your own voice for %2: write the pack to another file. Nothing was written.")
                        .arg(file, voiceTitle(voice))};
    }
    if (info.exists() && !info.isFile()) {
        // A FIFO or a device (/dev/stdout): written into, never replaced.
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return cannotWrite(out.errorString());
        if (const QString why = writeZip(out, files); !why.isEmpty())
            return cannotWrite(why);
        if (!out.flush())
            return cannotWrite(out.errorString());
        return {file, {}};
    }
    QSaveFile out(file);
    // Written beside the file, never in its place: on failure an old pack
    // stays whole.
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return cannotWrite(out.errorString());
    if (const QString why = writeZip(out, files); !why.isEmpty()) {
        out.cancelWriting();
        return cannotWrite(why);
    }
    if (!out.commit())
        return cannotWrite(out.errorString());
    return {file, {}};
}

PackOutcome importPack(const VoiceFolder &folder, const QString &file)
{
    PackReader reader(file);
    const std::optional<QList<Unpacked>> voices = reader.read();
    if (!voices)
        return {{}, {}, reader.error()};
    PackOutcome outcome;
    outcome.leftOut = reader.leftOut();
    QStringList kept;
    QStringList keptAsOld;
    const QString comma = VoicePack::tr(", ", "between the names of the files in a list");
    for (const Unpacked &voice : *voices) {
        if (alreadyIs(folder, voice.voice, voice.bytes)) {
            outcome.unchanged << folder.filePath(voice.voice);
            continue;
        }
        const bool hadOwn = folder.hasOwn(voice.voice);
        const Change change = folder.saveWave(voice.voice, voice.bytes);
        if (!change.ok()) {
            if (kept.isEmpty()) {
                outcome.error = change.error;
                return outcome;
            }
            // Said as it is: which voices are the pack's now, and which are
            // as they were.
            QStringList said{VoicePack::tr("Cannot write %1 in the folder %2 (%3).")
                                 .arg(voiceFile(voice.voice), QDir::toNativeSeparators(folder.path()),
                                      change.why.isEmpty() ? change.error : change.why),
                             VoicePack::tr("Taken from the pack before that: %1.").arg(kept.join(comma))};
            if (!keptAsOld.isEmpty())
                said << VoicePack::tr("Your own voices they replaced are kept as %1.").arg(keptAsOld.join(comma));
            said << VoicePack::tr("%1 and the voices after it in the pack were not taken: they are as they were.")
                        .arg(voiceFile(voice.voice));
            outcome.error = said.join(QLatin1Char(' '));
            return outcome;
        }
        outcome.replaced << change.path;
        kept << voiceFile(voice.voice);
        if (hadOwn)
            keptAsOld << voiceFile(voice.voice) + QStringLiteral(".old");
    }
    return outcome;
}

QString leftOutSaid(const QStringList &leftOut)
{
    return VoicePack::tr("Left out, as this version of the program has no such word: %1.")
        .arg(leftOut.join(VoicePack::tr(", ", "between the names of the files in a list")));
}

} // namespace voices

#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QByteArray;
class QFile;

// The one way in for every file the program reads that it did not just
// make: recordings, own voices, a file to import, a voice pack, the word
// book, the settings, the history. What is not an ordinary file of a
// bounded size is refused at once, never waited on: a FIFO (whose reading
// would wait for a writer for ever), a device (/dev/zero never ends), a
// folder. The file is opened without waiting and judged by what was opened,
// so nothing put in its place between a look and the opening gets through.
namespace filegate {

enum class Refused {
    None,
    Missing,    // nothing by that name, or a link to nothing
    Folder,
    NotAFile,   // a FIFO, a device, a socket
    TooLarge,   // larger than the bound the caller gave
    Unreadable, // no permission, a loop of links, the disk failing: `why` says
};

// A file let through, open for reading at its start; or why it was not.
struct Opened
{
    std::unique_ptr<QFile> file;
    qint64 size = 0;
    Refused refused = Refused::None;
    QString why; // the system's words, for Unreadable
    bool ok() const { return refused == Refused::None; }
};

// Opens `path` for reading when it is an ordinary file of at most `largest`
// bytes (links followed).
Opened open(const QString &path, qint64 largest);

// What stands at `path` now, for a file another library opens by its name
// (SQLite, QSettings): None for an ordinary file of at most `largest` bytes
// that can be read. Where it may be made afresh, Missing is no fault.
Refused check(const QString &path, qint64 largest, QString *why = nullptr);

// All of an opened file, never more than `largest` bytes: no value when it
// holds more (it grew since it was opened), or cannot be read.
std::optional<QByteArray> readAll(QFile &file, qint64 largest);

} // namespace filegate

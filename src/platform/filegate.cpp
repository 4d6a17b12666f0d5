#include "filegate.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace filegate {

namespace {

#ifdef Q_OS_UNIX

Refused refusedFor(int error, QString *why)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Refused::Missing;
    case EISDIR:
        return Refused::Folder;
    case ENXIO: // a socket, or a device with nothing behind it
    case ENODEV:
        return Refused::NotAFile;
    default:
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(error));
        return Refused::Unreadable;
    }
}

Refused judge(const struct stat &info, qint64 largest)
{
    if (S_ISDIR(info.st_mode))
        return Refused::Folder;
    if (!S_ISREG(info.st_mode))
        return Refused::NotAFile;
    return info.st_size > largest ? Refused::TooLarge : Refused::None;
}

#else

Refused judge(const QFileInfo &info, qint64 largest)
{
    if (!info.exists())
        return Refused::Missing;
    if (info.isDir())
        return Refused::Folder;
    if (!info.isFile())
        return Refused::NotAFile;
    return info.size() > largest ? Refused::TooLarge : Refused::None;
}

#endif

} // namespace

Refused check(const QString &path, qint64 largest, QString *why)
{
#ifdef Q_OS_UNIX
    // Looked at before it is opened: a device's opening may do something (a
    // tape rewinds). An ordinary file is opened and let go, to learn that
    // it can be read: one that cannot may hold its reader for ever (a lock
    // file whose writer QLockFile cannot learn).
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    if (::stat(name.constData(), &info) != 0)
        return refusedFor(errno, why);
    if (const Refused refused = judge(info, largest); refused != Refused::None)
        return refused;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refusedFor(errno, why);
    ::close(fd);
    return Refused::None;
#else
    Q_UNUSED(why);
    return judge(QFileInfo(path), largest);
#endif
}

Opened open(const QString &path, qint64 largest)
{
    Opened opened;
#ifdef Q_OS_UNIX
    // Looked at first, so that no device is even opened; then judged again
    // by what was opened, which is what will be read.
    if ((opened.refused = check(path, largest, &opened.why)) != Refused::None)
        return opened;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        opened.refused = refusedFor(errno, &opened.why);
        return opened;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0) {
        opened.refused = refusedFor(errno, &opened.why);
        ::close(fd);
        return opened;
    }
    if ((opened.refused = judge(info, largest)) != Refused::None) {
        ::close(fd);
        return opened;
    }
    // An ordinary file never blocks; the flag goes for the reads' sake all
    // the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.file = std::make_unique<QFile>();
    if (!opened.file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        opened.why = opened.file->errorString();
        opened.refused = Refused::Unreadable;
        opened.file.reset();
        ::close(fd);
        return opened;
    }
    opened.size = qint64(info.st_size);
#else
    if ((opened.refused = judge(QFileInfo(path), largest)) != Refused::None)
        return opened;
    opened.file = std::make_unique<QFile>(path);
    if (!opened.file->open(QIODevice::ReadOnly)) {
        opened.why = opened.file->errorString();
        opened.refused = Refused::Unreadable;
        opened.file.reset();
        return opened;
    }
    opened.size = opened.file->size();
#endif
    return opened;
}

std::optional<QByteArray> readAll(QFile &file, qint64 largest)
{
    QByteArray bytes;
    for (;;) {
        const QByteArray piece = file.read(std::min<qint64>(1 << 20, largest + 1 - bytes.size()));
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        if (piece.isEmpty())
            return bytes;
        bytes += piece;
        if (bytes.size() > largest)
            return std::nullopt;
    }
}

} // namespace filegate

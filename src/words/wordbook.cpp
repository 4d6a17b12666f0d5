#include "wordbook.h"

#include "platform/filegate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QResource>

#include <cstdio>

namespace {

const QString kTable = QStringLiteral(":/words/words.tsv");
// Far above the book's size (its pictures are drawings), and a checksum's.
constexpr qint64 kLargestBook = qint64(64) << 20;
constexpr qint64 kLargestSum = 4096;

// The words.rcc opened, kept in memory while its resources are in use.
QByteArray &openedBook()
{
    static QByteArray data;
    return data;
}

void complain(const QString &path, const QString &why)
{
    std::fprintf(stderr, "huroof: %s %s; the words mode has no words\n", qUtf8Printable(path), qUtf8Printable(why));
}

// Why the gate let a file through, or did not, said for a developer.
QString refusal(const filegate::Opened &opened, qint64 largest, const char *missing)
{
    switch (opened.refused) {
    case filegate::Refused::None:
        break;
    case filegate::Refused::Missing:
        return QString::fromLatin1(missing);
    case filegate::Refused::Folder:
        return QStringLiteral("is a folder");
    case filegate::Refused::NotAFile:
        return QStringLiteral("is not an ordinary file (a FIFO or a device), so it is not read");
    case filegate::Refused::TooLarge:
        return QStringLiteral("is larger than %1 bytes").arg(largest);
    case filegate::Refused::Unreadable:
        return QStringLiteral("could not be read (%1)").arg(opened.why);
    }
    return {};
}

} // namespace

// Qt believes the sizes written inside a resource file and reads past its
// end where they were damaged, so a book is taken only whole: its SHA-256,
// written beside it by the build as sha256sum writes it, must match.
bool openWordBook(const QString &path)
{
    closeWordBook();
    // Both through the gate: a FIFO put in the place of either would be
    // waited on for ever, on the window's thread.
    const filegate::Opened file = filegate::open(path, kLargestBook);
    if (!file.ok()) {
        complain(path, refusal(file, kLargestBook, "could not be read"));
        return false;
    }
    const QString sumPath = path + QStringLiteral(".sha256");
    const filegate::Opened sum = filegate::open(sumPath, kLargestSum);
    if (sum.refused == filegate::Refused::Missing) {
        complain(path, QStringLiteral("has no .sha256 beside it"));
        return false;
    }
    if (!sum.ok()) {
        complain(sumPath, refusal(sum, kLargestSum, ""));
        return false;
    }
    const std::optional<QByteArray> data = filegate::readAll(*file.file, kLargestBook);
    const QByteArray expected = sum.file->read(64).toLower();
    if (!data || QCryptographicHash::hash(*data, QCryptographicHash::Sha256).toHex() != expected) {
        complain(path, QStringLiteral("is damaged"));
        return false;
    }
    openedBook() = *data;
    if (!QResource::registerResource(reinterpret_cast<const uchar *>(openedBook().constData()))) {
        openedBook().clear();
        complain(path, QStringLiteral("is not a resource file"));
        return false;
    }
    static const bool closedAtExit = [] {
        qAddPostRoutine(closeWordBook);
        return true;
    }();
    Q_UNUSED(closedAtExit);
    return true;
}

void closeWordBook()
{
    if (openedBook().isEmpty())
        return;
    // Qt keeps reading a book a file of it is still open from: that one
    // stays in memory.
    if (!QResource::unregisterResource(reinterpret_cast<const uchar *>(openedBook().constData()))) {
        static QList<QByteArray> stillRead;
        stillRead << openedBook();
    }
    openedBook().clear();
}

WordTable loadWordTable(const QString &programFolder)
{
    if (!QFile::exists(kTable))
        openWordBook(programFolder + QStringLiteral("/words.rcc"));
    QFile file(kTable);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    WordTable table = parseWordTable(file.readAll());
    for (const QString &problem : std::as_const(table.problems))
        std::fprintf(stderr, "huroof: words.tsv: %s\n", qUtf8Printable(problem));
    return table;
}

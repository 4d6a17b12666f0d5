#include "wordbook.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QResource>

#include <cstdio>

namespace {

const QString kTable = QStringLiteral(":/words/words.tsv");

// The words.rcc opened, kept in memory while its resources are in use.
QByteArray &openedBook()
{
    static QByteArray data;
    return data;
}

void complain(const QString &path, const char *why)
{
    std::fprintf(stderr, "huroof: %s %s; the words mode has no words\n", qUtf8Printable(path), why);
}

} // namespace

// Qt believes the sizes written inside a resource file and reads past its
// end where they were damaged, so a book is taken only whole: its SHA-256,
// written beside it by the build as sha256sum writes it, must match.
bool openWordBook(const QString &path)
{
    closeWordBook();
    QFile file(path);
    QFile sum(path + QStringLiteral(".sha256"));
    // A file only: reading a FIFO put in its place would wait for ever.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        complain(path, "could not be read");
        return false;
    }
    if (!sum.open(QIODevice::ReadOnly)) {
        complain(path, "has no .sha256 beside it");
        return false;
    }
    const QByteArray data = file.readAll();
    const QByteArray expected = sum.read(64).toLower();
    if (QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() != expected) {
        complain(path, "is damaged");
        return false;
    }
    openedBook() = data;
    if (!QResource::registerResource(reinterpret_cast<const uchar *>(openedBook().constData()))) {
        openedBook().clear();
        complain(path, "is not a resource file");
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

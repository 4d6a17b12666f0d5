#include "wordbook.h"

#include <QCoreApplication>
#include <QFile>
#include <QResource>

#include <cstdio>

namespace {

const QString kTable = QStringLiteral(":/words/words.tsv");

// The words.rcc opened, given back when the application ends.
QString &openedBook()
{
    static QString path;
    return path;
}

} // namespace

WordTable loadWordTable(const QString &programFolder)
{
    if (!QFile::exists(kTable) && openedBook().isEmpty()) {
        const QString path = programFolder + QStringLiteral("/words.rcc");
        if (QResource::registerResource(path)) {
            openedBook() = path;
            qAddPostRoutine([] { QResource::unregisterResource(openedBook()); });
        }
    }
    QFile file(kTable);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    WordTable table = parseWordTable(file.readAll());
    for (const QString &problem : std::as_const(table.problems))
        std::fprintf(stderr, "huroof: words.tsv: %s\n", qUtf8Printable(problem));
    return table;
}

// The words.rcc beside the program: opened only whole. Qt reads past the
// end of a resource file whose sizes were damaged, so a damaged one must
// never reach it.
#include "words/wordbook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "support/audiofixtures.h"

#include <sys/stat.h>

namespace {

QByteArray sumOf(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() + "  words.rcc\n";
}

const QString kTable = QStringLiteral(":/words/words.tsv");

} // namespace

class TestWordBook : public QObject
{
    Q_OBJECT
private slots:
    void onlyAWholeBookIsOpened_data();
    void onlyAWholeBookIsOpened();
    void aDamagedBookTakesTheWholeOnesPlace();
    void onlyAFileIsRead_data();
    void onlyAFileIsRead();
};

// The build's book and checksum, and books damaged as disks and copies
// damage them.
void TestWordBook::onlyAWholeBookIsOpened_data()
{
    QTest::addColumn<QByteArray>("book");
    QTest::addColumn<QByteArray>("sum");
    QTest::addColumn<bool>("opened");
    const QByteArray book = readBytes(QStringLiteral(HUROOF_WORDS_RCC));
    const QByteArray sum = readBytes(QStringLiteral(HUROOF_WORDS_RCC ".sha256"));
    QVERIFY(book.size() > 1000);
    QCOMPARE(sum, sumOf(book));
    QByteArray changed = book;
    changed[changed.size() / 2] = char(changed[changed.size() / 2] ^ 0x20);
    QTest::newRow("as the build wrote it") << book << sum << true;
    QTest::newRow("its checksum in capitals, without a name") << book << sum.left(64).toUpper() << true;
    QTest::newRow("a byte changed") << changed << sum << false;
    QTest::newRow("cut short") << book.left(book.size() / 3) << sum << false;
    QTest::newRow("empty") << QByteArray() << sum << false;
    QTest::newRow("no checksum beside it") << book << QByteArray() << false;
    QTest::newRow("whole, but no resource file") << QByteArray("words") << sumOf("words") << false;
}

void TestWordBook::onlyAWholeBookIsOpened()
{
    QFETCH(QByteArray, book);
    QFETCH(QByteArray, sum);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.rcc"));
    writeBytes(path, book);
    if (!sum.isEmpty())
        writeBytes(path + QStringLiteral(".sha256"), sum);
    QCOMPARE(openWordBook(path), opened);
    QCOMPARE(QFile::exists(kTable), opened);
    if (opened)
        QVERIFY(loadWordTable(dir.path()).words.size() > 50);
    closeWordBook();
    QVERIFY(!QFile::exists(kTable));
}

// A damaged book put where a whole one was: the words go, and nothing of
// the damaged one is read.
void TestWordBook::aDamagedBookTakesTheWholeOnesPlace()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.rcc"));
    const QByteArray book = readBytes(QStringLiteral(HUROOF_WORDS_RCC));
    writeBytes(path, book);
    writeBytes(path + QStringLiteral(".sha256"), sumOf(book));
    QVERIFY(!loadWordTable(dir.path()).words.isEmpty());

    QByteArray damaged = book;
    damaged.truncate(book.size() - 100);
    writeBytes(path, damaged);
    QVERIFY(!openWordBook(path));
    QVERIFY(!QFile::exists(kTable));
    QVERIFY(loadWordTable(dir.path()).words.isEmpty());
}

// What is not a file where the book should be: refused at once, never
// waited on; a link to a whole book is the book.
void TestWordBook::onlyAFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opened");
    QTest::newRow("a FIFO") << "fifo" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a link to the book") << "link" << true;
}

void TestWordBook::onlyAFileIsRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("words.rcc"));
    writeBytes(path + QStringLiteral(".sha256"), readBytes(QStringLiteral(HUROOF_WORDS_RCC ".sha256")));
    if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(QFile::link(QStringLiteral(HUROOF_WORDS_RCC), path));
    QCOMPARE(openWordBook(path), opened);
    closeWordBook();
}

QTEST_MAIN(TestWordBook)
#include "tst_wordbook.moc"

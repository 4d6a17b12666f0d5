#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

// A ZIP archive as the program reads a voice pack: by one reader, from its
// central directory (the list every unzip shows and extracts by), each
// entry's own header checked against it before any of its bytes are read.
// What is checked is what is read, and so what is kept.
namespace voices::zip {

struct Entry
{
    enum class Kind { File, Folder, Link, Other };

    QByteArray name; // as both the directory and the entry's own header give it
    Kind kind = Kind::File;
    bool encrypted = false;
    quint16 method = 0;
    quint32 crc = 0;
    quint64 packedSize = 0;
    quint64 size = 0; // once unpacked, as the directory says
    quint64 header = 0; // where its own header starts
};

class Reader
{
public:
    // `file` stays open and seekable while the reader is used.
    explicit Reader(QIODevice &file);

    // Reads the directory and every entry's own header. False, and why in
    // the grown-ups' language, when they cannot be read or do not agree:
    // an end record whose count is not the directory's, a directory that
    // does not end where it says, an entry named otherwise in its own header
    // or in a Unicode field, entries that overlap or lie outside the file.
    bool open(QString *why);
    const QList<Entry> &entries() const { return m_entries; }

    enum class Read {
        Whole,
        LongerThanSaid,  // stopped as soon as it passed the size the directory gives
        ShorterThanSaid,
        Damaged,         // its data, or its checksum, is wrong
        NotReadable,     // encrypted, or packed in a way the program does not unpack
    };
    // The entry's bytes, unpacked, never more than the size the directory
    // gives: a caller that refuses an entry larger than it takes never
    // holds more than that.
    Read read(const Entry &entry, QByteArray &bytes);

private:
    QIODevice &m_file;
    QList<Entry> m_entries;
};

} // namespace voices::zip

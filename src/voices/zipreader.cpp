#include "zipreader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <optional>

namespace voices::zip {

namespace {

// What a pack's import says, in the grown-ups' language.
struct VoicePack
{
    Q_DECLARE_TR_FUNCTIONS(VoicePack)
};

constexpr qint64 kEndRecord = 22;
constexpr qint64 kCentralHeader = 46;
constexpr qint64 kLocalHeader = 30;
// A pack's directory lists a few hundred voices; far more is no pack.
constexpr quint64 kMostEntries = 4096;
constexpr quint64 kLongestDirectory = 1 << 20;

template<typename T>
T at(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

QByteArray readAt(QIODevice &file, qint64 offset, qint64 length)
{
    return offset >= 0 && file.seek(offset) ? file.read(length) : QByteArray();
}

// The extra field `id`'s data among `extra`'s fields: none where it is
// not there; false when the fields run past their own end.
bool extraField(const QByteArray &extra, quint16 id, std::optional<QByteArray> &field)
{
    field.reset();
    for (qsizetype e = 0; e < extra.size();) {
        if (extra.size() - e < 4)
            return false;
        const qsizetype length = at<quint16>(extra, e + 2);
        if (extra.size() - e - 4 < length)
            return false;
        if (at<quint16>(extra, e) == id && !field)
            field = extra.mid(e + 4, length);
        e += 4 + length;
    }
    return true;
}

// The name Info-ZIP's Unicode path field gives in place of `name` (which
// unzip shows instead), when there is one that differs from it.
std::optional<QByteArray> otherName(const QByteArray &name, const std::optional<QByteArray> &unicode)
{
    if (!unicode || unicode->size() < 5)
        return std::nullopt;
    const QByteArray said = unicode->mid(5);
    return said == name ? std::nullopt : std::optional<QByteArray>(said);
}

QString shown(const QByteArray &name)
{
    return QString::fromUtf8(name);
}

} // namespace

Reader::Reader(QIODevice &file)
    : m_file(file)
{
}

bool Reader::open(QString *why)
{
    m_entries.clear();
    const auto unreadable = [why] {
        *why = VoicePack::tr("not a valid voice pack (%1).").arg(VoicePack::tr("its list of files cannot be read"));
        return false;
    };
    const auto namedTwice = [why](const QByteArray &name, const QByteArray &other) {
        *why = VoicePack::tr("“%1” is named “%2” in its own header: the pack is damaged.").arg(shown(name), shown(other));
        return false;
    };

    // The end record: the last one whose comment ends the file.
    const qint64 size = m_file.size();
    const qint64 tailStart = std::max<qint64>(0, size - kEndRecord - 0xFFFF);
    const QByteArray tail = readAt(m_file, tailStart, size - tailStart);
    qsizetype end = tail.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    while (end >= 0 && !(tail.size() - end >= kEndRecord && end + kEndRecord + at<quint16>(tail, end + 20) == tail.size()))
        end = end > 0 ? tail.lastIndexOf(QByteArrayLiteral("PK\x05\x06"), end - 1) : -1;
    if (end < 0)
        return unreadable();
    quint64 disk = at<quint16>(tail, end + 4);
    quint64 directoryDisk = at<quint16>(tail, end + 6);
    quint64 onThisDisk = at<quint16>(tail, end + 8);
    quint64 count = at<quint16>(tail, end + 10);
    quint64 length = at<quint32>(tail, end + 12);
    quint64 offset = at<quint32>(tail, end + 16);
    // Where the directory must end: right before the end record.
    quint64 directoryEnd = quint64(tailStart + end);
    if (count == 0xFFFF || onThisDisk == 0xFFFF || length == 0xFFFFFFFF || offset == 0xFFFFFFFF) {
        // Zip64: the end record's locator stands right before it, and
        // points to a larger end record, which the directory ends at.
        const QByteArray locator = readAt(m_file, tailStart + end - 20, 20);
        if (locator.size() != 20 || !locator.startsWith(QByteArrayLiteral("PK\x06\x07")))
            return unreadable();
        const quint64 recordAt = at<quint64>(locator, 8);
        const QByteArray record = readAt(m_file, qint64(std::min<quint64>(recordAt, quint64(size))), 56);
        if (record.size() != 56 || !record.startsWith(QByteArrayLiteral("PK\x06\x06"))
            || recordAt + 12 + at<quint64>(record, 4) > quint64(tailStart + end - 20))
            return unreadable();
        disk = at<quint32>(record, 16);
        directoryDisk = at<quint32>(record, 20);
        onThisDisk = at<quint64>(record, 24);
        count = at<quint64>(record, 32);
        length = at<quint64>(record, 40);
        offset = at<quint64>(record, 48);
        directoryEnd = recordAt;
    }
    // One file, not a set of disks; a directory that ends where it should
    // and lists as many entries as the end record says.
    if (disk != 0 || directoryDisk != 0 || onThisDisk != count || count > kMostEntries
        || length > kLongestDirectory || offset > directoryEnd || directoryEnd - offset != length)
        return unreadable();
    const QByteArray directory = readAt(m_file, qint64(offset), qint64(length));
    if (directory.size() != qsizetype(length))
        return unreadable();

    struct Span
    {
        quint64 from, to;
    };
    QList<Span> spans;
    for (qsizetype pos = 0; pos < directory.size();) {
        if (quint64(m_entries.size()) == count || directory.size() - pos < kCentralHeader
            || !directory.mid(pos, 4).startsWith(QByteArrayLiteral("PK\x01\x02")))
            return unreadable();
        const quint16 madeBy = at<quint16>(directory, pos + 4);
        const quint16 flags = at<quint16>(directory, pos + 8);
        Entry entry;
        entry.method = at<quint16>(directory, pos + 10);
        entry.crc = at<quint32>(directory, pos + 16);
        entry.packedSize = at<quint32>(directory, pos + 20);
        entry.size = at<quint32>(directory, pos + 24);
        const qsizetype nameLength = at<quint16>(directory, pos + 28);
        const qsizetype extraLength = at<quint16>(directory, pos + 30);
        const qsizetype commentLength = at<quint16>(directory, pos + 32);
        quint64 startDisk = at<quint16>(directory, pos + 34);
        const quint32 external = at<quint32>(directory, pos + 38);
        entry.header = at<quint32>(directory, pos + 42);
        if (directory.size() - pos - kCentralHeader < nameLength + extraLength + commentLength)
            return unreadable();
        entry.name = directory.mid(pos + kCentralHeader, nameLength);
        const QByteArray extra = directory.mid(pos + kCentralHeader + nameLength, extraLength);
        pos += kCentralHeader + nameLength + extraLength + commentLength;

        std::optional<QByteArray> zip64, unicode;
        if (!extraField(extra, 0x0001, zip64) || !extraField(extra, 0x7075, unicode))
            return unreadable();
        // Zip64's larger fields, in this order, for those that overflowed.
        qsizetype field = 0;
        for (quint64 *value : {&entry.size, &entry.packedSize, &entry.header}) {
            if (*value != 0xFFFFFFFF)
                continue;
            if (!zip64 || zip64->size() < field + 8)
                return unreadable();
            *value = at<quint64>(*zip64, field);
            field += 8;
        }
        if (startDisk == 0xFFFF) {
            if (!zip64 || zip64->size() < field + 4)
                return unreadable();
            startDisk = at<quint32>(*zip64, field);
        }
        if (startDisk != 0)
            return unreadable();
        if (const std::optional<QByteArray> other = otherName(entry.name, unicode))
            return namedTwice(entry.name, *other);

        entry.encrypted = (flags & 0x41) || entry.method == 99;
        // What the entry is, as the system that packed it says: a Unix one
        // in the file's mode, any in the name and the DOS folder bit.
        const quint32 mode = external >> 16;
        if ((madeBy >> 8) == 3 && (mode & 0170000) == 0120000)
            entry.kind = Entry::Kind::Link;
        else if (entry.name.endsWith('/') || (external & 0x10) || ((madeBy >> 8) == 3 && (mode & 0170000) == 0040000))
            entry.kind = Entry::Kind::Folder;
        else if ((madeBy >> 8) == 3 && (mode & 0170000) != 0 && (mode & 0170000) != 0100000)
            entry.kind = Entry::Kind::Other;

        // Its own header: the same name, the same way of packing, and where
        // it says nothing follows its data, the same sizes.
        const QByteArray local = readAt(m_file, qint64(std::min<quint64>(entry.header, quint64(size))), kLocalHeader);
        if (local.size() != kLocalHeader || !local.startsWith(QByteArrayLiteral("PK\x03\x04")))
            return unreadable();
        const quint16 localFlags = at<quint16>(local, 6);
        const qsizetype localNameLength = at<quint16>(local, 26);
        const qsizetype localExtraLength = at<quint16>(local, 28);
        const QByteArray localNameAndExtra =
            readAt(m_file, qint64(entry.header) + kLocalHeader, localNameLength + localExtraLength);
        if (localNameAndExtra.size() != localNameLength + localExtraLength)
            return unreadable();
        const QByteArray localName = localNameAndExtra.left(localNameLength);
        if (localName != entry.name)
            return namedTwice(entry.name, localName);
        std::optional<QByteArray> localZip64, localUnicode;
        if (!extraField(localNameAndExtra.mid(localNameLength), 0x0001, localZip64)
            || !extraField(localNameAndExtra.mid(localNameLength), 0x7075, localUnicode))
            return unreadable();
        if (const std::optional<QByteArray> other = otherName(entry.name, localUnicode))
            return namedTwice(entry.name, *other);
        if (at<quint16>(local, 8) != entry.method || (localFlags & 0x41) != (flags & 0x41))
            return unreadable();
        quint64 localSize = at<quint32>(local, 22);
        quint64 localPacked = at<quint32>(local, 18);
        if (localSize == 0xFFFFFFFF || localPacked == 0xFFFFFFFF) {
            if (!localZip64 || localZip64->size() < 16)
                return unreadable();
            localSize = at<quint64>(*localZip64, 0);
            localPacked = at<quint64>(*localZip64, 8);
        }
        // Where its data is followed by a descriptor, the header may leave
        // its sizes and checksum at nought; whatever it does say must agree.
        const auto agrees = [&localFlags](quint64 said, quint64 directory) {
            return said == directory || ((localFlags & 0x08) && said == 0);
        };
        if (!agrees(at<quint32>(local, 14), entry.crc) || !agrees(localSize, entry.size)
            || !agrees(localPacked, entry.packedSize)) {
            *why = VoicePack::tr("“%1” is described otherwise in its own header: the pack is damaged.")
                       .arg(shown(entry.name));
            return false;
        }
        const quint64 data = entry.header + quint64(kLocalHeader + localNameLength + localExtraLength);
        if (entry.packedSize > offset || data > offset - entry.packedSize)
            return unreadable();
        spans.push_back({entry.header, data + entry.packedSize});
        m_entries.push_back(entry);
    }
    if (quint64(m_entries.size()) != count)
        return unreadable();
    // No two entries share bytes: each is read as what it alone holds.
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
    for (qsizetype i = 1; i < spans.size(); ++i) {
        if (spans[i].from < spans[i - 1].to)
            return unreadable();
    }
    return true;
}

Reader::Read Reader::read(const Entry &entry, QByteArray &bytes)
{
    bytes.clear();
    if (entry.encrypted || (entry.method != 0 && entry.method != 8))
        return Read::NotReadable;
    const QByteArray local = readAt(m_file, qint64(entry.header), kLocalHeader);
    if (local.size() != kLocalHeader || !m_file.seek(qint64(entry.header) + kLocalHeader + at<quint16>(local, 26)
                                                     + at<quint16>(local, 28)))
        return Read::Damaged;

    constexpr qint64 kPiece = 1 << 16;
    quint64 left = entry.packedSize;
    uLong crc = crc32(0, nullptr, 0);
    z_stream z{};
    if (entry.method == 8 && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return Read::Damaged;
    const auto done = [&](Read result) {
        if (entry.method == 8)
            inflateEnd(&z);
        if (result == Read::Whole && quint64(bytes.size()) < entry.size)
            result = Read::ShorterThanSaid;
        if (result == Read::Whole && crc != entry.crc)
            result = Read::Damaged;
        if (result != Read::Whole)
            bytes.clear();
        return result;
    };
    // Appended only up to the size the directory gives: anything past it is
    // the entry lying about itself, and stops the reading.
    const auto keep = [&](const char *from, qint64 length) {
        if (quint64(bytes.size()) + quint64(length) > entry.size)
            return false;
        bytes.append(from, length);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(from), uInt(length));
        return true;
    };
    QByteArray out(kPiece, Qt::Uninitialized);
    bool ended = entry.method == 0;
    while (left > 0) {
        const QByteArray in = m_file.read(qint64(std::min<quint64>(left, kPiece)));
        if (in.isEmpty())
            return done(Read::Damaged);
        left -= quint64(in.size());
        if (entry.method == 0) {
            if (!keep(in.constData(), in.size()))
                return done(Read::LongerThanSaid);
            continue;
        }
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        z.avail_in = uInt(in.size());
        while (z.avail_in > 0 && !ended) {
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            const int status = inflate(&z, Z_NO_FLUSH);
            if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
                return done(Read::Damaged);
            if (!keep(out.constData(), out.size() - qint64(z.avail_out)))
                return done(Read::LongerThanSaid);
            ended = status == Z_STREAM_END;
            if (status == Z_BUF_ERROR && z.avail_out != 0)
                break;
        }
        if (ended && (z.avail_in > 0 || left > 0))
            return done(Read::Damaged); // bytes after the end of what it packs
    }
    // All it packs read: what inflate still holds comes out now.
    while (!ended && entry.method == 8) {
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        const int status = inflate(&z, Z_FINISH);
        if (status != Z_STREAM_END && status != Z_BUF_ERROR && status != Z_OK)
            return done(Read::Damaged);
        if (!keep(out.constData(), out.size() - qint64(z.avail_out)))
            return done(Read::LongerThanSaid);
        ended = status == Z_STREAM_END;
        if (!ended && z.avail_out != 0)
            return done(quint64(bytes.size()) < entry.size ? Read::ShorterThanSaid : Read::Damaged);
    }
    return done(Read::Whole);
}

} // namespace voices::zip

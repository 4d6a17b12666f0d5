#pragma once

// How the history writes an answer's time: UTC, to the millisecond.

#include <QDateTime>
#include <QString>

namespace history {

inline const QString kTimeFormat = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'");

inline QString timeText(const QDateTime &time)
{
    return time.toUTC().toString(kTimeFormat);
}

// A time as timeText() writes it, read without Qt's general parser (a
// year of answers is read at every start of practice); anything else
// (an older program's, a hand-edited row) through it.
inline QDateTime timeOf(const QString &text)
{
    const auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (text.size() == 24 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':'
        && text[16] == u':' && text[19] == u'.' && text[23] == u'Z') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        const QTime time(digits(11, 2), digits(14, 2), digits(17, 2), digits(20, 3));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

} // namespace history

/*
 * Converts between Unicode text and the bytes of a few code pages, one switch for each direction;
 * a page added to one needs its case in the other.
 */
#include "helpers/code_page.h"

#include "platform/rtl/cp1252.h"

namespace fer {

QByteArray WideToAnsiCP(const QString& text, int codePage)
{
    if (text.isEmpty())
        return QByteArray();
    switch (codePage) {
    case CP_ACP:
    case 1252: return platform::toCp1252(text);
    case 28591: return text.toLatin1();
    case 20127: {
        QByteArray out = text.toLatin1();
        // Latin-1 keeps U+0080 to U+00FF as single bytes, which ASCII lacks: "é" (0xE9) becomes
        // "?".
        for (char& c : out)
            if (static_cast<unsigned char>(c) > 0x7F)
                c = '?';
        return out;
    }
    case CP_UTF8: return text.toUtf8();
    default: return QByteArray();
    }
}

QString AnsiToWideCP(const QByteArray& text, int codePage)
{
    if (text.isEmpty())
        return QString();
    switch (codePage) {
    case CP_ACP:
    case 1252: return platform::fromCp1252(text);
    case 28591:
    case 20127: return QString::fromLatin1(text);
    case CP_UTF8: return QString::fromUtf8(text);
    default: return QString();
    }
}

} // namespace fer

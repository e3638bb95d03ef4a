/*
 * Converts between the bytes of a text file and a QString, choosing the encoding from the bytes
 * themselves. Decoding looks for a byte order mark, then for valid UTF-8 with at least one
 * multi-byte character, and otherwise takes code page 1252. The encoding it reports is meant to be
 * handed back when the text is encoded, so that mark and form survive a read and a write. The file
 * functions wrap these two conversions around the opening and the atomic writing of a file.
 */
#include "platform/rtl/text_encoding.h"

#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/rtl/cp1252.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {

namespace {

// Walks the bytes one sequence at a time. Plain ASCII returns true with hasMultiByte false, so the
// caller has to look at both results.
bool isValidUtf8(const QByteArray& bytes, bool& hasMultiByte)
{
    hasMultiByte = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int extra = 0;
        // The first byte gives the number of bytes that follow. 0xC0 and 0xC1 could only start
        // overlong forms, and bytes above 0xF4 lie beyond Unicode, so they are refused.
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // A sequence cut off by the end is invalid: for "ab" and 0xC3, i is 2, extra is 1 and n is
        // 3, so 3 >= 3 refuses it before p is read past its end.
        if (i + extra >= n)
            return false;
        for (int k = 1; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        hasMultiByte = true;
        i += extra + 1;
    }
    return true;
}

} // namespace

QString decodeText(const QByteArray& bytes, TextEncoding* found)
{
    TextEncoding enc = TextEncoding::Cp1252;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        enc = TextEncoding::Utf8Bom;
        text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    } else if (bytes.startsWith("\xFF\xFE")) {
        enc = TextEncoding::Utf16LE;
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        enc = TextEncoding::Utf16BE;
        QStringDecoder dec(QStringDecoder::Utf16BE);
        text = dec(bytes.mid(2));
    } else {
        bool multi = false;
        // Pure ASCII is reported as Cp1252, so an accented letter added later is saved as a single
        // byte, not as UTF-8.
        if (isValidUtf8(bytes, multi) && multi) {
            enc = TextEncoding::Utf8;
            text = QString::fromUtf8(bytes);
        } else {
            text = fromCp1252(bytes);
        }
    }
    if (found)
        *found = enc;
    return text;
}

// The encoders write no mark by default, so it is put in front by hand, matching the one
// decodeText strips.
QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder enc(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(enc(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder enc(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(enc(text));
    }
    case TextEncoding::Cp1252: break;
    }
    return toCp1252(text);
}

bool readTextFile(const QString& path, QString& text, TextEncoding* found)
{
    QFile f;
    // When the file is refused, text and found keep what they held.
    if (!OpenRegularFile(path, f, nullptr))
        return false;
    text = decodeText(f.readAll(), found);
    return true;
}

bool writeTextFile(const QString& path, const QString& text, TextEncoding encoding, TTargetLinks links, QString* error)
{
    if (!WriteFileAtomically(path, encodeText(text, encoding), error, links))
        return false;
    return true;
}

} // namespace platform

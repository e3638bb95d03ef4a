// Damaged or odd files are read without failing and without losing what they hold.
#include "platform/rtl/gettext_catalog.h"
#include "platform/rtl/ini_document.h"
#include "platform/rtl/text_encoding.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(MalformedInput, IniTextOfAnyShapeRoundTrips)
{
    // Between them the texts hold a header without its bracket, a line with no key, a line without
    // an equals sign, an empty section name, blank lines and a last line without a line end. Each
    // must come back unchanged.
    const QString texts[] = {
        QStringLiteral("[unterminated\r\nkey=1\r\n=novalue\r\nnoequals\r\n[]\r\nx=2"),
        QStringLiteral("key before section=1\n[S]\n  ; indented comment\n k = v \n"),
        QString(),
        QStringLiteral("\r\n\r\n"),
    };
    for (const QString& t : texts) {
        TIniDocument d;
        d.parse(t);
        EXPECT_EQ(d.serialize(), t);
    }
    TIniDocument d;
    d.parse(texts[1]);
    // Section and key are found whatever their case, and the blanks around " k = v " belong to
    // neither key nor value.
    EXPECT_EQ(d.readString(QStringLiteral("s"), QStringLiteral("K"), QString()), QStringLiteral("v"));
    EXPECT_FALSE(d.valueExists(QStringLiteral("S"), QStringLiteral("key before section")));
}

TEST(MalformedInput, BrokenCataloguesAreRefused)
{
    QTemporaryDir dir;
    // Explicit lengths keep the zero bytes: a QByteArray built from a bare literal ends at the
    // first one.
    const QByteArray bad[] = {
        QByteArray(),
        QByteArray("short"),
        QByteArray("\xde\x12\x04\x95"
                   "\0\0\0\0"
                   "\xff\xff\xff\x7f",
                   12) +
            QByteArray(16, '\0'),
        QByteArray("\xde\x12\x04\x95", 4) + QByteArray(4, '\0') + QByteArray("\x01\0\0\0", 4) +
            QByteArray("\x1c\0\0\0", 4) + QByteArray("\x24\0\0\0", 4) + QByteArray(8, '\0') +
            QByteArray("\xff\xff\0\0\0\0\0\0", 8) + QByteArray(8, '\0'),
    };
    int i = 0;
    for (const QByteArray& b : bad) {
        const QString path = dir.filePath(QStringLiteral("c%1.mo").arg(i++));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(b);
        f.close();
        TGettextCatalog c;
        // Either outcome passes: load refuses the file, or it accepts it and the catalogue stays
        // empty. In both, translate must hand its argument back.
        EXPECT_FALSE(c.load(path) && !c.isEmpty());
        EXPECT_EQ(c.translate(QStringLiteral("France")), QStringLiteral("France"));
    }
}

TEST(MalformedInput, TextDecodingKeepsEveryByte)
{
    // Byte 0x80 directly follows 0x7F here, so it cannot start a UTF-8 sequence and the whole text
    // falls back to code page 1252.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all.append(static_cast<char>(b));
    TextEncoding enc;
    const QString text = decodeText(all, &enc);
    EXPECT_EQ(enc, TextEncoding::Cp1252);
    EXPECT_EQ(encodeText(text, enc), all);
    // 0xC3 announces a second byte that is absent, so these three bytes are not taken as UTF-8.
    const QByteArray truncatedUtf8("ab\xC3", 3);
    EXPECT_EQ(encodeText(decodeText(truncatedUtf8, &enc), enc), truncatedUtf8);
}

} // namespace

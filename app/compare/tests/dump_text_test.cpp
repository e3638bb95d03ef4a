// The bytes of the dump and difference files: numbers and texts as the
// QString path (QString::number, then the cp1252 encoding) gives them.
#include "compare/dump_text.h"
#include "platform/rtl/cp1252.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

using namespace fer;

TEST(DumpText, IntegersAsQStringNumberWritesThem)
{
    // The list sits on the edges: a change of digit count (9, 10), the 16- and 32-bit limits, and
    // LLONG_MIN, whose magnitude does not fit a long long. LLONG_MIN + 1 is the lowest value that
    // can still be negated.
    for (const long long v : {0LL, 1LL, -1LL, 9LL, 10LL, -10LL, 255LL, -32767LL, 32768LL, 65535LL, 2147483647LL,
                              -2147483648LL, 4294967296LL, LLONG_MAX, LLONG_MIN, LLONG_MIN + 1}) {
        TDumpText t;
        t.number(v);
        EXPECT_EQ(QByteArray::fromStdString(t.bytes()), QString::number(v).toLatin1()) << v;
    }
}

TEST(DumpText, TextsAsTheCp1252EncodingWritesThem)
{
    // One character beyond 16 bits, given as its two UTF-16 units; the closing 0 is where
    // fromUtf16 stops.
    const char16_t surrogates[] = {0xD83D, 0xDE00, 0};
    for (const QString& s : {QString(), QStringLiteral("C1"), QStringLiteral("Tol\u00E9rance \u00A8 \u00FF"),
                             QStringLiteral("\u20AC\u2019\u0152\u017D\u02DC"), QStringLiteral("\u0081\u008D\u00A0\u0100\u03A3"),
                             QString::fromUtf16(surrogates), QStringLiteral("a;b\tc\r\n\u007F")}) {
        TDumpText t;
        t.text(s);
        EXPECT_EQ(QByteArray::fromStdString(t.bytes()), platform::toCp1252(s)) << qPrintable(s);
    }
}

TEST(DumpText, AStoredTextStopsAtItsTerminatorOrFillsItsField)
{
    WideText<4> full{};
    // Indexes 0 to 3 leave out the literal's own terminator, so the four units fill the field and
    // no zero follows them.
    for (int i = 0; i < 4; ++i)
        full.chars[i] = u"ab\u00E9\u20AC"[i];
    WideText<4> shorter{};
    shorter.setText(QStringLiteral("x"));
    WideText<4> empty{};
    TDumpText t;
    t.field(full);
    t.put('|');
    t.field(shorter);
    t.put('|');
    t.field(empty);
    t.endLine();
    // The full field gives four bytes, the short one stops after its x, and the empty one adds
    // nothing between the second bar and the line end.
    EXPECT_EQ(t.bytes(), std::string("ab\xE9\x80|x|\r\n"));
}

TEST(DumpText, WritesItsBytesAndReplacesTheFile)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.Ref"));
    TDumpText t;
    t.ascii("Signature=PAR");
    t.endLine();
    ASSERT_TRUE(t.writeTo(path));
    // Without the clear, the second write would still carry the Signature line.
    t.clear();
    t.ascii("K=");
    t.number(-5);
    t.endLine();
    ASSERT_TRUE(t.writeTo(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The second content is shorter than the first (6 bytes against 15), so a tail of the old file
    // would show here.
    EXPECT_EQ(f.readAll(), QByteArray("K=-5\r\n"));
    EXPECT_FALSE(t.writeTo(dir.filePath(QStringLiteral("missing/a.Ref"))));
}

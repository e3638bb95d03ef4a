/*
 * Exercises small independent helpers: file listing and path spelling, the choice of a language
 * module, code page conversion, drawing and the busy cursor. The file tests build their own
 * temporary directories, and the tests that depend on a Qt application call
 * platform::test_support::app() first. The registry variable and the busy cursor depth outlast a
 * single call, so the tests that change them put them back before they end.
 */
#include "helpers/busy_cursor.h"
#include "helpers/code_page.h"
#include "helpers/drawing_helpers.h"
#include "helpers/file_helpers.h"
#include "helpers/language_module.h"
#include "platform/registry/registry.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Writes the two bytes 'a' and 'b', which gives the checksum test a known content. The file is
// flushed and closed when f goes out of scope.
void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("ab");
}

TEST(FileHelpers, ListFilesByMasksKeepsMaskOrderAndExactExtensions)
{
    QTemporaryDir dir;
    for (const char* n : {"b.sty", "a.STY", "c.blk", "d.styx", "e.txt"})
        touch(dir.filePath(QString::fromLatin1(n)));
    // With a null list the function creates one and the caller owns it, hence the unique_ptr.
    // Files come out mask by mask, so c.blk follows both style files, and d.styx is left out
    // because its extension is only longer than the mask's.
    std::unique_ptr<platform::TStringList> list(
        ListFilesByMasks(nullptr, dir.path(), QStringLiteral("*.sty;;*.blk"), false));
    EXPECT_EQ(list->items(), (QStringList{QStringLiteral("a.STY"), QStringLiteral("b.sty"), QStringLiteral("c.blk")}));
    platform::TStringList own;
    // The stale entry shows that a list passed in is emptied even when the directory does not
    // exist.
    own.Add(QStringLiteral("stale"));
    ListFilesByMasks(&own, dir.filePath(QStringLiteral("missing")), QStringLiteral("*.sty"), true);
    EXPECT_EQ(own.Count(), 0);
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("*.sty"))), 2); // letter case ignored, as the system does
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("*"))), 5);
    QDir(dir.path()).mkdir(QStringLiteral("empty"));
    EXPECT_EQ(CountFiles(dir.filePath(QStringLiteral("empty/*"))), 0);
    // 0x61 ^ 0x62 gives 3. A file that cannot be read gives 0.
    EXPECT_EQ(FileXorChecksum(dir.filePath(QStringLiteral("e.txt"))), 'a' ^ 'b');
    EXPECT_EQ(FileXorChecksum(dir.filePath(QStringLiteral("none"))), 0);
}

TEST(FileHelpers, MinimizePath)
{
    // The root and the end of the path are kept and the middle becomes "...". This result has
    // exactly 20 characters, so the limit itself is allowed.
    EXPECT_EQ(MinimizePath(QStringLiteral("C:\\Program Files\\Orvo\\Data\\file.txt"), 20),
              QStringLiteral("C:\\...\\Data\\file.txt"));
    // Too short for any "..." form: the path is simply cut after 5 characters.
    EXPECT_EQ(MinimizePath(QStringLiteral("C:\\Program Files\\Orvo\\Data\\file.txt"), 5), QStringLiteral("C:\\Pr"));
    EXPECT_EQ(MinimizePath(QStringLiteral("C:\\short"), 40), QStringLiteral("C:\\short"));
    // For a network path the server name plays the part of the drive.
    EXPECT_EQ(MinimizePath(QStringLiteral("\\\\server\\share\\a\\b\\file.txt"), 22),
              QStringLiteral("\\\\server\\...\\file.txt"));
    EXPECT_EQ(MinimizePath(QStringLiteral("/home/user/projects/site/file.afr"), 20),
              QStringLiteral("/home/.../file.afr"));
    // The file name alone is longer than the limit, and the result still has to fit it.
    EXPECT_EQ(MinimizePath(QStringLiteral("C:\\a\\averyveryverylongfilename.txt"), 12).size(), 12);
}

TEST(FileHelpers, LongPathNameFindsTheRealSpelling)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Projets/Site"));
    touch(dir.filePath(QStringLiteral("Projets/Site/Plan.afr")));
    QString p = dir.path() + QStringLiteral("/PROJETS/site/plan.AFR");
    GetLongPathNameEx(p);
    EXPECT_EQ(p, dir.filePath(QStringLiteral("Projets/Site/Plan.afr")));
    // "projets" could be corrected but the file does not exist, so the whole path stays as given,
    // with no half-corrected spelling.
    QString missing = dir.path() + QStringLiteral("/projets/none.afr");
    const QString before = missing;
    GetLongPathNameEx(missing);
    EXPECT_EQ(missing, before);
}

TEST(LanguageModule, CodesAndLocales)
{
    EXPECT_EQ(LanguageExtToLocale(QStringLiteral("fra")), 1036);
    EXPECT_EQ(LanguageExtToLocale(QStringLiteral("EN")), 1033);
    EXPECT_EQ(LanguageExtToLocale(QStringLiteral("XYZ")), 0);
    EXPECT_EQ(LocaleToLanguageExt(QStringLiteral("fr_FR")), QStringLiteral("FRA"));
    EXPECT_EQ(LocaleToLanguageExt(QStringLiteral("de_DE")), QStringLiteral("DEU"));
    platform::test_support::app();
    EXPECT_EQ(LoadLocaleResourceModule(1033), nullptr); // no module beside the tests
    EXPECT_TRUE(LanguageModulePath(QStringLiteral("ENU")).endsWith(QStringLiteral(".ENU")));
}

TEST(LanguageModule, OverrideFromTheRegistryIsCopiedToTheUserHive)
{
    platform::test_support::app();
    QTemporaryDir dir;
    qputenv("FERLAN_REGISTRY_DIR", dir.path().toLocal8Bit());
    QString self = QCoreApplication::applicationFilePath();
    // The program's path serves as the value name, so it is put into its real spelling before it
    // is written and read back.
    GetLongPathNameEx(self);
    {
        platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(lm.OpenKey(LocaleOverrideKeys().at(2), true));
        lm.WriteString(self, QStringLiteral("DEU"));
    }
    // The value was written only under the third key of the machine hive. The lookup finds it
    // there and leaves a copy under the first key of the user hive, which is read next.
    EXPECT_EQ(GetExeLocaleOverride(false), QStringLiteral("DEU"));
    platform::TRegistry cu(platform::HKEY::HKEY_CURRENT_USER);
    ASSERT_TRUE(cu.OpenKeyReadOnly(LocaleOverrideKeys().first()));
    EXPECT_EQ(cu.ReadString(self), QStringLiteral("DEU"));
    qunsetenv("FERLAN_REGISTRY_DIR");
}

TEST(CodePage, Conversions)
{
    // The euro sign is byte 0x80 in code page 1252 but has no place in Latin-1, so this pair would
    // fail with a plain Latin-1 conversion.
    EXPECT_EQ(WideToAnsiCP(QStringLiteral("\u00e9\u20ac"), 1252), QByteArray("\xE9\x80"));
    EXPECT_EQ(AnsiToWideCP(QByteArray("\xE9\x80"), CP_ACP), QStringLiteral("\u00e9\u20ac"));
    EXPECT_EQ(WideToAnsiCP(QStringLiteral("\u00e9"), CP_UTF8), QByteArray("\xC3\xA9"));
    EXPECT_EQ(WideToAnsiCP(QStringLiteral("x"), 932), QByteArray());
    EXPECT_EQ(WideToAnsiCP(QString(), 1252), QByteArray());
}

TEST(Drawing, HitTestAndPaleColor)
{
    const QRect r(10, 10, 20, 20); // right and bottom edges at 30 excluded
    // 2 means well inside, 1 near an edge and 0 outside. The margin of 4 does not lie wholly
    // outside the rectangle, since 3 pixels out already gives 0.
    EXPECT_EQ(HitTestRect(QPoint(20, 20), r, 4, 4), 2);
    EXPECT_EQ(HitTestRect(QPoint(30, 20), r, 4, 4), 1); // 1 pixel outside
    EXPECT_EQ(HitTestRect(QPoint(32, 20), r, 4, 4), 0); // 3 pixels outside
    EXPECT_EQ(HitTestRect(QPoint(10, 20), r, 4, 4), 1);
    EXPECT_EQ(PaleColor(0xFFFFFF, 0x000000), 0xA0A0A0u);
    EXPECT_EQ(PaleColor(0x0000FE, 0x000000) & 0xFF, 211u);
    EXPECT_EQ(PaleColor(0x000000, 0x000000), 0xFFFFFFu);
    EXPECT_TRUE(IsCtrlDownFrom(Qt::ControlModifier));
    // Ctrl together with AltGr does not count as Ctrl, because some systems report AltGr with a
    // Ctrl of its own.
    EXPECT_FALSE(IsCtrlDownFrom(Qt::ControlModifier | Qt::GroupSwitchModifier));
    EXPECT_FALSE(IsCtrlDownFrom(Qt::AltModifier));
}

TEST(Drawing, DottedLineSetsEveryStepthPoint)
{
    platform::test_support::app();
    QImage img(20, 5, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        // Width 0 makes a cosmetic pen, one pixel wide, so a dot colours a single pixel.
        p.setPen(QPen(Qt::black, 0));
        platform::TCanvas canvas(p);
        DottedLineTo(canvas, 0, 2, 10, 2, 3);
        EXPECT_EQ(canvas.PenPos(), QPoint(10, 2));
    }
    QList<int> black;
    for (int x = 0; x < 20; ++x)
        if (img.pixelColor(x, 2) == Qt::black)
            black << x;
    // With a step of 3 the first dot falls on the third pixel, x = 2, then on 5 and 8; the next,
    // 11, would pass the end at 10. The pen still moves to the end point.
    EXPECT_EQ(black, (QList<int>{2, 5, 8}));
}

TEST(BusyCursor, NestsAndIgnoresExtraEnds)
{
    platform::test_support::app();
    BeginBusyCursor();
    BeginBusyCursor();
    EndBusyCursor();
    EXPECT_EQ(BusyCursorDepth(), 1);
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    EndBusyCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // An end without a begin must leave the depth at 0. If it went to -1, the scope below would
    // bring it to 0 instead of 1.
    EndBusyCursor();
    EXPECT_EQ(BusyCursorDepth(), 0);
    {
        BusyCursorScope scope;
        EXPECT_EQ(BusyCursorDepth(), 1);
    }
    EXPECT_EQ(BusyCursorDepth(), 0);
}

} // namespace

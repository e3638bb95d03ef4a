// The currency list read from its text file: rates with either separator,
// the euro-zone flag, the shipped file, and a damaged file.
#include "platform/rtl/format_settings.h"
#include "platform/rtl/rtl_errors.h"
#include "services/folders.h"
#include "settings/currencies.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Writes the bytes exactly as given, since no text mode is set, so CR LF pairs and single bytes
// above 127 reach the file unchanged. The file is closed when f goes out of scope, which puts the
// content on disk before the caller opens the returned path. A second call on the same directory
// replaces the first content.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("MONNAIES.DAT"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

struct LineCase {
    const char* line;
    const char* id;
    float rate;
    bool euro;
};

TEST(Currencies, LinesGiveTheirFields)
{
    // The flag column is strict: O, Y and 1 give true, while a small o, an O followed by a blank
    // and a missing column give false. A line may stop after the rate.
    const LineCase cases[] = {
        {"EUR;Euro;1;EUR;O", "EUR", 1.0f, true},
        {"CHF;Franc suisse;1.08;CHF;N", "CHF", 1.08f, false},
        {"CHF;Franc suisse;1,08;CHF;N", "CHF", 1.08f, false},
        {"XEU;Test;1.5;X;o", "XEU", 1.5f, false},
        {"XEU;Test;1,5;X;Y", "XEU", 1.5f, true},
        {"XEU;Test;2;X;1", "XEU", 2.0f, true},
        {"XEU;Test;2;X;O ", "XEU", 2.0f, false},
        {"XEU;Test;2", "XEU", 2.0f, false},
        // Only the first 20 characters of the rate are read.
        {"XEU;Test;1.00000000000000000000abc;X;O", "XEU", 1.0f, true},
    };
    // The two settings differ in their decimal separator, point against comma. Running each line
    // under both shows that "1.08" and "1,08" give 1.08 whatever the current settings are.
    for (const platform::TFormatSettings& fs :
         {platform::TFormatSettings::invariant(), platform::TFormatSettings::fromLocale(QLocale(QLocale::French))}) {
        platform::FormatSettingsScope scope(fs);
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.line);
            const TMonnaie m = TMonnaies::ParseLine(QString::fromLatin1(c.line));
            EXPECT_EQ(m.ID, QString::fromLatin1(c.id));
            EXPECT_FLOAT_EQ(m.Taux, c.rate);
            EXPECT_EQ(m.ZoneEuro, c.euro);
        }
    }
    // Here the letter stands within the first 20 characters of the rate, so it is read and
    // refused. In the last table line the letters come after them and are ignored.
    EXPECT_THROW(TMonnaies::ParseLine(QStringLiteral("XEU;Test;1.00000000000000000a;X;O")), platform::EConvertError);
}

TEST(Currencies, TheShippedFileHasTheEuro)
{
    Folders().SetRepCFG(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Config/"));
    const TMonnaies list = TMonnaies::FromConfigFolder();
    ASSERT_GE(list.Count(), 1);
    const int euro = list.IndexOfID(QStringLiteral("eur"));
    // A search that finds nothing gives -1, so the test must stop here before using the result as
    // an index.
    ASSERT_GE(euro, 0);
    EXPECT_EQ(list.Items(euro).Name, QStringLiteral("Euro"));
    EXPECT_EQ(list.Items(euro).Taux, 1.0f);
    EXPECT_TRUE(list.Items(euro).ZoneEuro);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("EURO")), euro);
}

TEST(Currencies, FileInCodePage1252WithCrLf)
{
    QTemporaryDir dir;
    TMonnaies list;
    // Byte 0x80 is the euro sign in code page 1252, hence U+20AC below; read as Latin-1 it would
    // be a control character. The CR LF that ends the last line must not add a third currency.
    list.LoadFromFile(writeFile(dir, "EUR;Euro;1;\x80;O\r\nCHF;Franc suisse;1.08;CHF;N\r\n"));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0).Symbole, QString(QChar(0x20AC)));
    EXPECT_EQ(list.Items(1).Symbole, QStringLiteral("CHF"));
    EXPECT_EQ(list.IndexOfID(QStringLiteral("chf")), 1);
    EXPECT_EQ(list.IndexOfID(QStringLiteral("USD")), -1);
}

TEST(Currencies, NamesCompareBasicLettersOnly)
{
    TMonnaies list;
    list.Add().Name = QStringLiteral("Złoty");
    list.Add().Name = QStringLiteral("Écu");
    EXPECT_EQ(list.IndexOfName(QStringLiteral("ZŁOTY")), -1);
    // After the replacement the text is "złOTY", which differs from the stored "Złoty" in the
    // letters A to Z alone, so it is found. In the line before, Ł against ł is enough to miss.
    EXPECT_EQ(list.IndexOfName(QStringLiteral("zŁOTY").replace(QChar(0x141), QChar(0x142))), 0);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("éCU")), -1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("ÉCU")), 1);
}

TEST(Currencies, MissingFileGivesAnEmptyList)
{
    QTemporaryDir dir;
    TMonnaies list;
    // This entry shows that loading empties the list first, even when there is no file to read.
    list.Add().ID = QStringLiteral("OLD");
    list.LoadFromFile(dir.filePath(QStringLiteral("MONNAIES.DAT")));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.IndexOfID(QString()), -1);
}

TEST(Currencies, DamagedFileNamesTheLineAndKeepsTheLinesBefore)
{
    QTemporaryDir dir;
    for (const char* bytes : {"EUR;Euro;1;EUR;O\r\nCHF;Franc suisse;abc;CHF;N\r\nUSD;Dollar;1.1;$;N\r\n",
                              "EUR;Euro;1;EUR;O\r\n\r\nUSD;Dollar;1.1;$;N\r\n"}) {
        SCOPED_TRACE(bytes);
        const QString path = writeFile(dir, bytes);
        TMonnaies list;
        try {
            list.LoadFromFile(path);
            ADD_FAILURE() << "no error";
        } catch (const platform::EConvertError& e) {
            EXPECT_TRUE(e.message().contains(path));
            EXPECT_TRUE(e.message().contains(QStringLiteral("ligne 2")));
        }
        // The damaged line leaves no currency without its rate behind.
        ASSERT_EQ(list.Count(), 1);
        EXPECT_EQ(list.Items(0).ID, QStringLiteral("EUR"));
    }
}

} // namespace

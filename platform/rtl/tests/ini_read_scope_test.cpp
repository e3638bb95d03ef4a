// INI files opened again inside a read scope answer as a file opened afresh:
// after an edit of the file (of another size or of the same size at once), a
// save through another TIniFile, a file that comes into being, and once the
// scope has ended.
#include "platform/rtl/ini_file.h"
#include "platform/rtl/ini_read_scope.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace platform;

namespace {

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Every value of the file as a TIniFile opened now reads it, with the bytes it would save.
QString contents(const QString& path)
{
    const TIniFile ini(path, false);
    TStringList sections;
    ini.ReadSections(sections);
    QString out;
    for (int s = 0; s < sections.Count(); ++s) {
        TStringList values;
        ini.ReadSectionValues(sections[s], values);
        out += QLatin1Char('[') + sections[s] + QLatin1Char(']') + values.Text();
    }
    return out + QLatin1Char('|') + ini.document().serialize();
}

QString outsideAnyScope(const QString& path) { return contents(path); }

TEST(IniReadScope, AnswersAsAFileOpenedAfresh)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.inf"));
    const QString absent = dir.filePath(QStringLiteral("absent.inf"));
    writeAll(path, "[GENERAL]\r\n#VERSION=4\r\n[FRA]\r\n#TITLE=caf\xe9\r\n");
    std::optional<TIniReadScope> scope(std::in_place);
    const QString first = contents(path);
    EXPECT_TRUE(first.contains(QStringLiteral("#TITLE=caf\u00e9"))) << first.toStdString();
    EXPECT_EQ(contents(path), first);

    // Another size.
    writeAll(path, "[GENERAL]\r\n#VERSION=5\r\n#ORIENT=1\r\n");
    {
        TIniReadScope nested;
        EXPECT_EQ(contents(path).left(30), outsideAnyScope(path).left(30));
    }
    const QString second = contents(path);
    EXPECT_TRUE(second.contains(QStringLiteral("#ORIENT=1"))) << second.toStdString();

    // The same size, within the same tick of the clock.
    writeAll(path, "[GENERAL]\r\n#VERSION=6\r\n#ORIENT=0\r\n");
    EXPECT_TRUE(contents(path).contains(QStringLiteral("#VERSION=6")));

    // A save through another TIniFile.
    {
        TIniFile writer(path, false);
        writer.WriteString(QStringLiteral("GENERAL"), QStringLiteral("#VERSION"), QStringLiteral("7"));
        writer.UpdateFile();
    }
    EXPECT_TRUE(contents(path).contains(QStringLiteral("#VERSION=7")));

    // A file that is not there, then is.
    EXPECT_EQ(contents(absent), QStringLiteral("|"));
    writeAll(absent, "[A]\r\nx=1\r\n");
    EXPECT_TRUE(contents(absent).contains(QStringLiteral("x=1")));

    // Once the scope has ended, nothing of it is kept.
    const QString inScope = contents(path);
    scope.reset();
    writeAll(path, "[GENERAL]\r\n#VERSION=8\r\n#ORIENT=0\r\n");
    EXPECT_TRUE(contents(path).contains(QStringLiteral("#VERSION=8")));
    EXPECT_NE(contents(path), inScope);
}

TEST(IniReadScope, TheEncodingOfTheFirstReadIsKeptForASave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.ini"));
    writeAll(path, "\xef\xbb\xbf[S]\r\nk=\xc3\xa9\r\n");
    TIniReadScope scope;
    { const TIniFile first(path, false); }
    TIniFile again(path, false);
    EXPECT_EQ(again.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("\u00e9"));
    again.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("\u00e8"));
    again.UpdateFile();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xef\xbb\xbf[S]\r\nk=\xc3\xa8\r\n"));
}

} // namespace

#include "platform/rtl/ini_file.h"
#include "platform/rtl/format_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

TEST(IniFile, WritesChangeOnlyTheirLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    const QByteArray original = "; comment\r\n[Main]\r\nName = Caf\xE9\r\n  Count=3\r\n\r\n[Other]\r\nx=\"quoted\"\r\n";
    writeAll(path, original);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("main"), QStringLiteral("NAME"), QString()), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("count"), 0), 3);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("x"), QString()), QStringLiteral("quoted"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Name"), -1), -1);
    ini.WriteInteger(QStringLiteral("MAIN"), QStringLiteral("count"), 4);
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("New"), QStringLiteral("v"));
    ini.WriteBool(QStringLiteral("Third"), QStringLiteral("On"), true);
    EXPECT_EQ(readAll(path), QByteArray("; comment\r\n[Main]\r\nName = Caf\xE9\r\n  "
                                        "Count=4\r\nNew=v\r\n\r\n[Other]\r\nx=\"quoted\"\r\n[Third]\r\nOn=1\r\n"));
    TIniFile again(path);
    EXPECT_TRUE(again.ReadBool(QStringLiteral("third"), QStringLiteral("on"), false));
}

TEST(IniFile, KeepsUtf8AndLineEndsAndNeverLosesCharacters)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.ini"));
    writeAll(path, "[S]\nk=\xC3\xA9t\xC3\xA9\n");
    {
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("\u00e9t\u00e9"));
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k2"), QStringLiteral("x"));
    }
    EXPECT_EQ(readAll(path), QByteArray("[S]\nk=\xC3\xA9t\xC3\xA9\nk2=x\n"));
    const QString fresh = dir.filePath(QStringLiteral("new.ini"));
    {
        TIniFile ini(fresh);
        ini.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("\u0416"));
    }
    EXPECT_EQ(TIniFile(fresh).ReadString(QStringLiteral("S"), QStringLiteral("k"), QString()),
              QStringLiteral("\u0416"));
}

TEST(IniFile, SectionsEraseAndUnwritableFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.ini"));
    writeAll(path, "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    TIniFile ini(path, false);
    TStringList l;
    ini.ReadSections(l);
    EXPECT_EQ(l.CommaText(), QStringLiteral("A,B"));
    ini.ReadSectionValues(QStringLiteral("A"), l);
    EXPECT_EQ(l.CommaText(), QStringLiteral("x=1,y=2"));
    ini.EraseSection(QStringLiteral("A"));
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("z"));
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n")); // not saved yet
    ini.UpdateFile();
    EXPECT_EQ(readAll(path), QByteArray("[B]\r\n"));
    TIniFile bad(dir.filePath(QStringLiteral("missing/dir/c.ini")));
    EXPECT_THROW(bad.WriteString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")), EIniFileException);
}

// Floating-point values are written with the program's decimal separator and
// read back in that form or in the point form, whatever the locale; a text that
// is neither gives the default.
TEST(IniFile, FloatsReadInEitherForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floats.ini"));
    writeAll(path, "[N]\r\nPoint=1.5\r\nComma=2,25\r\nExp=1E-5\r\nBad=1.5x\r\nBlank=\r\n");
    TFormatSettings fr = TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    fr.ThousandSeparator = QChar(0x202F);
    const struct {
        const TFormatSettings settings;
        const char* key;
        double value;
    } cases[] = {
        {TFormatSettings::invariant(), "Point", 1.5},
        {TFormatSettings::invariant(), "Comma", -1},
        {TFormatSettings::invariant(), "Exp", 1e-5},
        {TFormatSettings::invariant(), "Bad", -1},
        {fr, "Point", 1.5},
        {fr, "Comma", 2.25},
        {fr, "Bad", -1},
        {fr, "Blank", -1},
        {fr, "Missing", -1},
    };
    for (const auto& c : cases) {
        FormatSettingsScope scope(c.settings);
        TIniFile ini(path);
        EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("N"), QString::fromLatin1(c.key), -1), c.value) << c.key;
    }
    FormatSettingsScope scope(fr);
    TIniFile ini(path);
    ini.WriteFloat(QStringLiteral("N"), QStringLiteral("Written"), 0.5);
    EXPECT_DOUBLE_EQ(TIniFile(path).ReadFloat(QStringLiteral("N"), QStringLiteral("Written"), -1), 0.5);
}

// Section values read as single values do: blanks around and one pair of
// matching quotes dropped.
TEST(IniFile, SectionValuesReadLikeSingleValues)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.ini"));
    writeAll(path, "[S]\r\nA = \"x y\" \r\nB='q'\r\nC=\"open\r\nD=plain\r\n;E=comment\r\n");
    TIniFile ini(path);
    TStringList list;
    ini.ReadSectionValues(QStringLiteral("S"), list);
    const QStringList expected = {QStringLiteral("A=x y"), QStringLiteral("B=q"), QStringLiteral("C=\"open"),
                                  QStringLiteral("D=plain")};
    EXPECT_EQ(list.items(), expected);
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(ini.ReadString(QStringLiteral("S"), list.Names(i), QString()), list.ValueFromIndex(i));
}

} // namespace

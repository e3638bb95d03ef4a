/*
 * Checks that saving an INI file leaves the bytes of untouched lines alone and that reads find
 * what was written. Each test puts raw bytes or new keys into files of its own QTemporaryDir, then
 * checks a TIniFile's answers, the bytes on disk or what a second object reads. A TIniFile built
 * from the path alone saves at each write; with false as second argument, changes wait in memory
 * for UpdateFile. The last test compares with a TIniDocument given the same changes.
 */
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
    // WriteOnly empties an existing file first, and the destructor closes it on return, so a
    // TIniFile opened next finds the full content.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

TEST(IniFile, WritesChangeOnlyTheirLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // The lone byte E9 is an accented e in Latin-1 but not valid UTF-8 here, so reading and saving
    // must both treat it as a single-byte character.
    const QByteArray original = "; comment\r\n[Main]\r\nName = Caf\xE9\r\n  Count=3\r\n\r\n[Other]\r\nx=\"quoted\"\r\n";
    writeAll(path, original);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("main"), QStringLiteral("NAME"), QString()), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("count"), 0), 3);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Other"), QStringLiteral("x"), QString()), QStringLiteral("quoted"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Name"), -1), -1);
    // Only the value changes: the indent and the spelling Count stay, though the call says MAIN
    // and count.
    ini.WriteInteger(QStringLiteral("MAIN"), QStringLiteral("count"), 4);
    // A new key goes below the section's last filled line, so the blank line before [Other] still
    // divides the two sections.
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
    // Lines end in a bare LF here, and the added k2 line must follow that rather than get CR LF.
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
        // U+0416 is a Cyrillic letter outside Latin-1, so a new file needs an encoding that can
        // hold it.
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
    // Erasing a section removes its header too, while deleting the last key of B leaves [B] in
    // place, so that line alone remains after UpdateFile.
    ini.EraseSection(QStringLiteral("A"));
    ini.DeleteKey(QStringLiteral("B"), QStringLiteral("z"));
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n")); // not saved yet
    ini.UpdateFile();
    EXPECT_EQ(readAll(path), QByteArray("[B]\r\n"));
    // Opening a path whose folder does not exist is no error; the immediate save made by the first
    // write is what throws.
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
    // The default passed to ReadFloat is -1, so -1 in a row means no number was read: 2,25 under
    // the point settings, 1.5x under either, the empty Blank and the absent Missing.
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
        // ReadFloat takes no settings argument, so the scope must be in place before the read. It
        // ends with each turn of the loop, before the next row sets its own.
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
    // The blanks outside A's quotes go and the one inside stays. C has no closing quote, so its
    // opening one is part of the value.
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

// Reads repeated in a section (which then answer from a table of its keys)
// give what the document gives, key by key, and follow every change.
TEST(IniFile, RepeatedReadsAnswerAsTheDocumentAndFollowChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keys.ini"));
    // The unclosed [bracket line starts no section, so the keys after it still belong to [A]. The
    // literal is split before ey because e is a hex digit and would be taken into the \xAA escape.
    const QByteArray text = "top=1\r\n[A]\r\nKey=first\r\nkey=second\r\n  Spaced  =  \"q v\"  \r\n;hidden=1\r\n"
                            "  ;indented=2\r\nempty=\r\n=nokey\r\nnoequals\r\n[bracket\r\nafter=3\r\nq='x'\r\n"
                            "eq=a=b\r\n[a]\r\nKey=repeated section\r\nonly=in second\r\n[Accents]\r\n"
                            "Caf\xE9=1\r\nPLAIN=2\r\n[Kelvin]\r\n\xE2\x84\xAA" "ey=kelvin\r\n[Empty]\r\n";
    writeAll(path, QByteArray("\xEF\xBB\xBF") + text);
    TIniDocument doc;
    doc.parse(QString::fromUtf8(text));
    TIniFile ini(path, false);
    const QStringList sections = {QStringLiteral("A"), QStringLiteral("a"), QStringLiteral(" A"),
                                  QStringLiteral("Accents"), QStringLiteral("ACCENTS"), QStringLiteral("Kelvin"),
                                  QStringLiteral("Empty"), QStringLiteral("Missing"), QStringLiteral("bracket")};
    const QStringList idents = {
        QStringLiteral("key"),   QStringLiteral("KEY"),    QStringLiteral("spaced"),     QStringLiteral(" spaced"),
        QStringLiteral("hidden"), QStringLiteral(";hidden"), QStringLiteral("indented"), QStringLiteral("empty"),
        QStringLiteral(""),      QStringLiteral("noequals"), QStringLiteral("after"),     QStringLiteral("q"),
        QStringLiteral("eq"),    QStringLiteral("only"),   QStringLiteral("caf\u00e9"),  QStringLiteral("CAF\u00c9"),
        QStringLiteral("plain"), QStringLiteral("top"),    QStringLiteral("absent")};
    // Capturing by reference lets each call see the changes made since the last. The rounds repeat
    // each look-up, so first and later answers are both compared. The text <def> is no value in
    // the file, so a missing key cannot pass for an empty one.
    const auto compareAll = [&](const char* when) {
        for (int round = 0; round < 3; ++round)
            for (const QString& s : sections)
                for (const QString& k : idents)
                    EXPECT_EQ(ini.ReadString(s, k, QStringLiteral("<def>")), doc.readString(s, k, QStringLiteral("<def>")))
                        << when << " [" << s.toStdString() << "] " << k.toStdString() << " round " << round;
    };
    compareAll("as read");
    // Fixed answers catch the case where ini and doc are wrong in the same way. The key named only
    // stands in the second [a], which is not consulted, and the Kelvin sign U+212A folds to k.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("KEY"), QString()), QStringLiteral("first"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("a"), QStringLiteral("only"), QStringLiteral("<def>")), QStringLiteral("<def>"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Kelvin"), QStringLiteral("key"), QString()), QStringLiteral("kelvin"));

    ini.WriteString(QStringLiteral("a"), QStringLiteral("KEY"), QStringLiteral("changed"));
    doc.writeString(QStringLiteral("a"), QStringLiteral("KEY"), QStringLiteral("changed"));
    ini.WriteString(QStringLiteral("Empty"), QStringLiteral("plain"), QStringLiteral("new"));
    doc.writeString(QStringLiteral("Empty"), QStringLiteral("plain"), QStringLiteral("new"));
    compareAll("after writes");
    ini.DeleteKey(QStringLiteral("A"), QStringLiteral("key"));
    doc.deleteKey(QStringLiteral("A"), QStringLiteral("key"));
    compareAll("after a key deleted");
    // Deleting removes just the first matching line, so key=second, hidden behind it until now,
    // answers.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("key"), QString()), QStringLiteral("second"));
    ini.EraseSection(QStringLiteral("a"));
    doc.eraseSection(QStringLiteral("a"));
    compareAll("after a section erased");
    // The key after stands only in the first [A], below the [bracket line, so getting the default
    // shows that the erasure ran past that line.
    EXPECT_EQ(ini.ReadString(QStringLiteral("A"), QStringLiteral("after"), QStringLiteral("<def>")), QStringLiteral("<def>"));
}

} // namespace

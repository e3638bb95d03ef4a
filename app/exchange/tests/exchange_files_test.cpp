// The exchange files of the models: delimited text in the Windows code page
// with CR LF, a spreadsheet read back as written, the XML root and rows, an
// old binary workbook refused, and a failed write that keeps the old file.
#include "exchange/exchange_files.h"
#include "platform/testing/file_size_limit.h"
#include "platform/zip/zip_archive.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TImpExpModel model(int type)
{
    TImpExpModel m;
    m.Name = QStringLiteral("Essai");
    m.tTypFic = type;
    m.ExpTitre = true;
    return m;
}

QByteArray bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList kTitles{QStringLiteral("RepCir"), QStringLiteral("Longueur")};
const TExchangeRows kRows{kTitles, {QStringLiteral("C3 éclairage"), QStringLiteral("42")}, {QStringLiteral("C4"), QString()}};

// A workbook of one sheet whose cells are `cells` (the XML of its sheetData).
QString workbook(const QTemporaryDir& dir, const QString& name, const QString& cells)
{
    const QString parts[][2] = {
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook><sheets><sheet name=\"Feuil1\"/></sheets></workbook>"},
        {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet><sheetData>" + cells + "</sheetData></worksheet>"},
    };
    std::vector<platform::TZipSource> sources;
    int n = 0;
    for (const auto& p : parts) {
        const QString file = dir.filePath(QStringLiteral("part%1").arg(n++));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(p[1].toUtf8());
        sources.push_back({file, p[0]});
    }
    const QString out = dir.filePath(name);
    platform::ZipNamedFiles(out, sources);
    return out;
}

} // namespace

// A workbook is read as the cells it holds: one cell at the sheet's last
// column and row is refused by name (beyond the columns of an exchange file)
// without a grid of its size; one at the last row of a column gives rows
// that hold nothing but that cell; a file that is no workbook says so in French.
TEST(ExchangeFiles, AWorkbookIsReadAsTheCellsItHolds)
{
    QTemporaryDir dir;
    const TImpExpModel m = model(2);
    const QString title = QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>RepCir</t></is></c></row>");
    TExchangeRows rows;
    QString error;
    const QString far = workbook(dir, QStringLiteral("far.xlsx"),
                                 title + QStringLiteral("<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>"));
    EXPECT_FALSE(ReadExchangeFile(m, far, rows, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("XFD1048576")) && error.contains(QStringLiteral("256 colonnes")))
        << error.toStdString();
    EXPECT_TRUE(rows.isEmpty());
    error.clear();
    const QString low = workbook(dir, QStringLiteral("low.xlsx"),
                                 title + QStringLiteral("<row r=\"1048576\"><c r=\"B1048576\"><v>7</v></c></row>"));
    ASSERT_TRUE(ReadExchangeFile(m, low, rows, &error)) << error.toStdString();
    ASSERT_EQ(rows.size(), 1048575);
    EXPECT_TRUE(rows[0].isEmpty());
    EXPECT_EQ(rows.back(), (QStringList{QString(), QStringLiteral("7")}));
    const QString bad = dir.filePath(QStringLiteral("bad.xlsx"));
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
    }
    EXPECT_FALSE(ReadExchangeFile(m, bad, rows, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("Impossible d'ouvrir le classeur"))) << error.toStdString();
}

TEST(ExchangeFiles, DelimitedTextRoundTrips)
{
    QTemporaryDir dir;
    struct Case {
        int type;
        int separator;
        const char* expected;
    } cases[] = {
        {1, 0, "RepCir;Longueur\r\nC3 \xe9" "clairage;42\r\nC4;\r\n"},
        {0, 0, "RepCir\tLongueur\r\nC3 \xe9" "clairage\t42\r\nC4\t\r\n"},
        {0, 1, "RepCir,Longueur\r\nC3 \xe9" "clairage,42\r\nC4,\r\n"},
    };
    for (const Case& c : cases) {
        TImpExpModel m = model(c.type);
        m.Separateur = c.separator;
        const QString file = dir.filePath(QStringLiteral("Circuits%1%2").arg(c.separator).arg(ImpExpFileTypeExt(c.type)));
        QString error;
        ASSERT_TRUE(WriteExchangeFile(m, file, kTitles, kRows, &error)) << error.toStdString();
        EXPECT_EQ(bytes(file), QByteArray(c.expected)) << c.type;
        TExchangeRows back;
        ASSERT_TRUE(ReadExchangeFile(m, file, back, &error));
        ASSERT_EQ(back.size(), 2);
        EXPECT_EQ(back[0], kRows[1]);
        EXPECT_EQ(back[1].value(0), QStringLiteral("C4"));
        EXPECT_TRUE(back[1].value(1).isEmpty());
    }
}

// A cell that holds the separator, a line end or starts with a double quote
// is written enclosed, and every cell reads back as it was given (one holding
// a line end as a cell that cannot be read, in its place); with the model's
// texts in quotes, a text the export quoted is its own enclosure and reads
// back without its quotes, as from a workbook.
TEST(ExchangeFiles, EveryCellReadsBackAsItWasWritten)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        int type, separator;
        QString userSeparator;
    } files[] = {
        {"CSV", 1, 0, {}}, {"text, tab", 0, 0, {}}, {"text, comma", 0, 1, {}}, {"text, its own separator", 0, 3, "|"},
        {"workbook", 2, 0, {}},
    };
    const QString exact[] = {
        QStringLiteral("a;b"), QStringLiteral("a,b"), QStringLiteral("a\tb"), QStringLiteral("a|b"),
        QStringLiteral("\"C1\""), QStringLiteral("\"\""), QStringLiteral("5\""), QStringLiteral("dit \"oui\""),
        QStringLiteral(" "), QStringLiteral("12,5"), QStringLiteral("\""), QStringLiteral("\"a;b\" c"),
    };
    QRandomGenerator random(162);
    const QChar alphabet[] = {u'a', u';', u',', u'\t', u'|', u'"', u' ', u'\r', u'\n', u'b'};
    for (const auto& f : files) {
        TImpExpModel m = model(f.type);
        m.ExpTitre = false;
        m.Separateur = f.separator;
        m.SChar = f.userSeparator;
        for (const bool quotes : {false, true}) {
            SCOPED_TRACE(std::string(f.what) + (quotes ? ", texts in quotes" : ""));
            m.Guillemets = quotes;
            TExchangeRows rows;
            rows << QStringList(std::begin(exact), std::end(exact));
            for (int r = 0; r < 300; ++r) {
                QStringList row{QStringLiteral("x")};
                for (int c = int(random.bounded(5)); c > 0; --c) {
                    QString cell;
                    for (int n = int(random.bounded(8)); n > 0; --n)
                        cell += alphabet[random.bounded(int(std::size(alphabet)))];
                    // With the texts in quotes, a text comes quoted by the export.
                    row << (quotes && random.bounded(2) ? QLatin1Char('"') + QString(cell).replace(QLatin1String("\""),
                                                                                                 QLatin1String("\"\"")) +
                                                              QLatin1Char('"')
                                                        : cell);
                }
                rows << row;
            }
            const QString file = dir.filePath(QStringLiteral("e%1").arg(ImpExpFileTypeExt(f.type)));
            QString error;
            ASSERT_TRUE(WriteExchangeFile(m, file, {}, rows, &error)) << error.toStdString();
            TExchangeRows back;
            TExchangeFaults faults;
            ASSERT_TRUE(ReadExchangeFile(m, file, back, &error, &faults)) << error.toStdString();
            ASSERT_EQ(back.size(), rows.size());
            for (int r = 0; r < rows.size(); ++r) {
                // A workbook holds no empty cell: a row ends at its last text.
                if (f.type != 2) {
                    ASSERT_EQ(back[r].size(), rows[r].size()) << r;
                }
                for (int c = 0; c < rows[r].size(); ++c) {
                    QString given = rows[r][c];
                    const bool quoted = given.size() >= 2 && given.startsWith(QLatin1Char('"')) &&
                                        given.endsWith(QLatin1Char('"')) &&
                                        !given.mid(1, given.size() - 2).remove(QLatin1String("\"\"")).contains(QLatin1Char('"'));
                    if (quotes && quoted)
                        given = given.mid(1, given.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
                    if (given.contains(QLatin1Char('\r')) || given.contains(QLatin1Char('\n'))) {
                        EXPECT_EQ(back[r].value(c), UnreadableCellText()) << r << "," << c;
                        EXPECT_FALSE(faults.Cell(r, c).isEmpty());
                    } else {
                        EXPECT_EQ(back[r].value(c), given) << r << "," << c << " " << rows[r][c].toStdString();
                    }
                }
            }
        }
    }
}

TEST(ExchangeFiles, SpreadsheetReadsBackWhatItWrote)
{
    QTemporaryDir dir;
    const TImpExpModel m = model(2);
    const QString file = dir.filePath(QStringLiteral("Circuits.XLSX"));
    QString error;
    ASSERT_TRUE(WriteExchangeFile(m, file, kTitles, kRows, &error)) << error.toStdString();
    TExchangeRows back;
    ASSERT_TRUE(ReadExchangeFile(m, file, back, &error)) << error.toStdString();
    ASSERT_GE(back.size(), 1);
    EXPECT_EQ(back[0], kRows[1]);
}

TEST(ExchangeFiles, OldBinaryWorkbookIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Circuits.xls"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0'));
    f.close();
    TExchangeRows rows;
    QString error;
    EXPECT_FALSE(ReadExchangeFile(model(2), file, rows, &error));
    EXPECT_EQ(error, QStringLiteral("Format .xls non lu : enregistrez-le au format .xlsx"));
    // A missing file is no error of its own.
    EXPECT_FALSE(ReadExchangeFile(model(1), dir.filePath(QStringLiteral("absent.CSV")), rows, &error));
    EXPECT_TRUE(error.isEmpty());
}

TEST(ExchangeFiles, XmlHasTheModelsRootAndOneLinePerRow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Circuits.XML"));
    QString error;
    ASSERT_TRUE(WriteExchangeFile(model(4), file, kTitles, kRows, &error));
    const QString text = QString::fromUtf8(bytes(file));
    EXPECT_TRUE(text.contains(QStringLiteral("<ModeleEssai>")));
    EXPECT_EQ(text.count(QStringLiteral("<ligne>")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("<RepCir>C3 éclairage</RepCir>")));
}

TEST(ExchangeFiles, AFailedWriteKeepsThePreviousFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Circuits.CSV"));
    QString error;
    ASSERT_TRUE(WriteExchangeFile(model(1), file, kTitles, kRows, &error));
    const QByteArray before = bytes(file);
    // A new text far longer than the files may grow: its write fails part-way.
    TExchangeRows longer{kTitles};
    for (int i = 0; i < 2000; ++i)
        longer.append({QStringLiteral("C%1").arg(i), QStringLiteral("42")});
    bool written = true;
    {
        const platform::test_support::TSizeLimit limit(4096);
        written = WriteExchangeFile(model(1), file, kTitles, longer, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(bytes(file), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Circuits.CSV")})
        << "nothing left beside the file";
}

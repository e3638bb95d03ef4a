// The exchange files of the models: delimited text in the Windows code page
// with CR LF, a spreadsheet read back as written, the XML root and rows, an
// old binary workbook refused, and a failed write that keeps the old file.
#include "exchange/exchange_files.h"

#include <QDir>
#include <QFile>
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

} // namespace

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
    // The folder made read-only: no temporary file can be made beside it.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool failed = !WriteExchangeFile(model(1), file, kTitles, {kTitles}, &error);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!failed)
        GTEST_SKIP() << "the folder stays writable (running as root)";
    EXPECT_EQ(bytes(file), before);
}

// The configuration files the build ships: the standards file, the settings
// file and the symbol library, read back by the program's own readers.
#include "records/file_version.h"
#include "records/fixed_part.h"
#include "document/settings_file.h"
#include "services/standards_lists.h"
#include "platform/testing/test_application.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <gtest/gtest.h>

using namespace fer;

namespace {
// The trailing slash matters, since the tests append bare file names to this folder.
const QString kConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");
}

TEST(ShippedConfig, TheStandardsFileOffersTheDefaultStandard)
{
    TGestionNormes g(kConfig + "Normes.nrm");
    g.SetDefaultNorme("C1510002");
    EXPECT_EQ(g.GetCodeNorme(), 13);
    // The list is one text with CR LF between entries; splitting it first makes contains() ask for
    // a whole entry, not a part of a longer one.
    EXPECT_TRUE(g.ChargeNormeList(1, 1).split("\r\n").contains("C1510002"));
    EXPECT_FALSE(g.ChargeNormeList(8, 1).split("\r\n").contains("C1510002")); // an AC standard
    // The file must hold whole TDefVarSi records: any bytes over after the last one leave a
    // remainder here.
    EXPECT_EQ(QFileInfo(kConfig + "Normes.nrm").size() % qint64(sizeof(TDefVarSi)), 0);
}

TEST(ShippedConfig, TheSettingsFileIsCurrentAndKeepsTheSaveHistoryOn)
{
    platform::test_support::app();
    // Checked before any read, as the fixed offsets below count on this exact size.
    ASSERT_EQ(QFileInfo(kConfig + "Pravelo.wpa").size(), kWpaFileSize);
    TSettingsFile s(kConfig + "Pravelo.wpa");
    TPreferencesAfr p{};
    ASSERT_TRUE(s.LoadWPA(fixedpart::kPreferencesOffset, sizeof p, &p));
    EXPECT_TRUE(p.OptEnregAfr.SaveHistoryActive);
    TOptCalcul o{};
    ASSERT_TRUE(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o));
    EXPECT_FLOAT_EQ(o.OptCalc.MonnaieTauxConv, 1.0f);
}

TEST(ShippedConfig, ANewProjectChecksEveryCriterionAndTheBreakingCapacityAndChoosesItsDevices)
{
    platform::test_support::app();
    TSettingsFile s(kConfig + "Pravelo.wpa");
    TOptCalcul o{};
    ASSERT_TRUE(s.LoadWPA(fixedpart::kOptCalculOffset, sizeof o, &o));
    EXPECT_TRUE(o.OptCalc.IsCalcSI && o.OptCalc.IsCalcDU && o.OptCalc.IsCalcCI && o.OptCalc.IsCalcCC);
    EXPECT_TRUE(o.OptCalc.IsVerifIcu);
    EXPECT_TRUE(o.OptCalcProt.AutomatProt);
}

TEST(ShippedConfig, TheSymbolLibraryIsADatabaseWithItsTable)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "shipped-bib");
    db.setDatabaseName(kConfig + "Pravelo.bib");
    // SQLite creates a missing file on opening, so this alone does not show that the library was
    // shipped; the table looked for below does.
    ASSERT_TRUE(db.open());
    // The table the project's symbol library opens, with the columns it reads and writes.
    ASSERT_TRUE(db.tables().contains("BIBLIOT"));
    const QSqlRecord columns = db.record("BIBLIOT");
    // indexOf gives -1 for a column the table lacks, and the streamed name tells which.
    for (const char* name : {"GUID", "NAME", "BMP", "FUNC", "GENRE", "CONTINUITE", "COMPLEMENT", "CODE",
                             "DATE_CREATION", "DATE_MODIF", "COMMENT"})
        EXPECT_GE(columns.indexOf(QString::fromLatin1(name)), 0) << name;
    db.close();
    // The handle must let go of the connection first, or removeDatabase warns that it is still in
    // use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("shipped-bib");
}

// The cables found for circuit after circuit are kept while the catalogue's
// content stays as it was: a change made through this program's connection
// or by another one (another program) is seen by the next choice.
#include "catalogues/fer_cables.h"
#include "catalogues/tests/staged_catalogue_fixture.h"
#include "platform/files/disk_lookups.h"
#include "records/rec_cir.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace fer {
namespace {

class CableCatalogueChanges : public StagedCatalogueTest {
protected:
    void SetUp() override
    {
        StagedCatalogueTest::SetUp();
        // A copy of the staged databases: this test writes into the cable catalogue.
        ASSERT_TRUE(dir.isValid());
        const QDir staged(StagedConfig());
        for (const QString& f : staged.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(staged.filePath(f), dir.filePath(f)));
        CloseCatalogueDatabases();
        SetCatalogueDatabasesFolder(dir.path());
        child->FRecCan.CabPol = MULTIPOL;
        Age();
    }
    // The catalogue file as if written long ago.
    void Age()
    {
        QFile f(dir.filePath(QStringLiteral("Pravelo.cdb")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    // The designation the choice gives a 10 mm² three-phase circuit with neutral and PE.
    std::string Designation()
    {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C1"));
        rec.DataSais.TypCable.setText(QStringLiteral("XLPE-1KV (90°C)"));
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.Longueur = 50;
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = 10;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.CableCodeConstTKR.setText(QStringLiteral("DIZI"));
        if (!child->FerCables)
            TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
        QString label = rec.DataSais.TypCable.text();
        child->FerCables->SelectSections(rec.DataSais.CabContenu, label, 1, false, 0, 0, false, 400);
        rec.DataSais.TypCable.setText(label);
        child->FerCables->SetSections(rec, false, false, true, false);
        return rec.IDCablePh.text().toStdString();
    }
    QTemporaryDir dir;
};

TEST_F(CableCatalogueChanges, AnEditOfTheCatalogueIsSeenByTheNextChoice)
{
    ASSERT_EQ(Designation(), "DIZ-XC-5G10");
    ASSERT_EQ(Designation(), "DIZ-XC-5G10");
    const QString update = QStringLiteral("UPDATE CablesTable SET IDFabricant=? WHERE IDFabricant=?");
    struct Case {
        const char* who;
        QString from, to;
        std::function<void(const QString&, const QString&)> edit;
    } cases[] = {
        {"another program", QStringLiteral("DIZ-XC-5G10"), QStringLiteral("AUTRE-5G10"),
         [&](const QString& from, const QString& to) {
             platform::SqlConnection other(dir.filePath(QStringLiteral("Pravelo.cdb")));
             other.open();
             ASSERT_GT(other.execute(update, {to, from}), 0);
         }},
        {"this program", QStringLiteral("AUTRE-5G10"), QStringLiteral("PROPRE-5G10"),
         [&](const QString& from, const QString& to) { ASSERT_GT(CableDatabase().execute(update, {to, from}), 0); }},
    };
    for (const Case& c : cases) {
        c.edit(c.from, c.to);
        EXPECT_EQ(Designation(), c.to.toStdString()) << c.who << ", just written";
        Age();
        EXPECT_EQ(Designation(), c.to.toStdString()) << c.who << ", settled";
        EXPECT_EQ(Designation(), c.to.toStdString()) << c.who << ", kept";
    }
}

// Whether a family may be buried is kept by maker and family for the circuits
// that follow, and asked again once the catalogue's content changed.
TEST_F(CableCatalogueChanges, AnEditOfWhetherAFamilyMayBeBuriedIsSeenByTheNextQuestion)
{
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& cables = *child->FerCables;
    const QString xlpe = QStringLiteral("XLPE-1KV (90°C)"), pvc = QStringLiteral("PVC-1KV (70°C)");
    ASSERT_TRUE(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe));
    ASSERT_TRUE(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe));
    ASSERT_FALSE(cables.EstEnterrable(QStringLiteral("DIZI"), pvc));
    EXPECT_FALSE(cables.EstEnterrable(QStringLiteral("INT"), xlpe)) << "another maker has no such family";
    const QString update =
        QStringLiteral("UPDATE CablesTable SET IsEnterrable=? WHERE CodeFabricant='DIZI' AND FamilleCable=?");
    struct Case {
        const char* who;
        bool enterrable;
        std::function<void(bool)> edit;
    } cases[] = {
        {"another program", false,
         [&](bool v) {
             platform::SqlConnection other(dir.filePath(QStringLiteral("Pravelo.cdb")));
             other.open();
             ASSERT_GT(other.execute(update, {int(v), QStringLiteral("XLPE-1KV")}), 0);
         }},
        {"this program", true,
         [&](bool v) { ASSERT_GT(CableDatabase().execute(update, {int(v), QStringLiteral("XLPE-1KV")}), 0); }},
    };
    for (const Case& c : cases) {
        c.edit(c.enterrable);
        EXPECT_EQ(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe), c.enterrable) << c.who << ", just written";
        Age();
        EXPECT_EQ(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe), c.enterrable) << c.who << ", settled";
        EXPECT_EQ(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe), c.enterrable) << c.who << ", kept";
        EXPECT_EQ(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe),
                  TFerCables::IsEnterrable(child.get(), QStringLiteral("DIZI"), xlpe))
            << c.who;
        EXPECT_FALSE(cables.EstEnterrable(QStringLiteral("DIZI"), pvc)) << c.who;
    }
}

// A catalogue written just before a calculation run (a project's database
// copied out at its opening) keeps its cables for the run: the run takes it as
// it stood when it first asked, sees the writes of its own connection, and
// the next run reads another program's edit.
TEST_F(CableCatalogueChanges, ACatalogueJustWrittenKeepsItsCablesForTheRunOnly)
{
    const QString update = QStringLiteral("UPDATE CablesTable SET IDFabricant=? WHERE IDFabricant=?");
    const auto otherProgram = [&](const QString& from, const QString& to) {
        platform::SqlConnection other(dir.filePath(QStringLiteral("Pravelo.cdb")));
        other.open();
        ASSERT_GT(other.execute(update, {to, from}), 0);
    };
    otherProgram(QStringLiteral("DIZ-XC-5G10"), QStringLiteral("FRAIS-5G10"));
    {
        const platform::DiskLookupScope run;
        ASSERT_EQ(Designation(), "FRAIS-5G10");
        otherProgram(QStringLiteral("FRAIS-5G10"), QStringLiteral("AUTRE-5G10"));
        EXPECT_EQ(Designation(), "FRAIS-5G10") << "the run's catalogue is the one it first read";
        ASSERT_GT(CableDatabase().execute(update, {QStringLiteral("PROPRE-5G10"), QStringLiteral("AUTRE-5G10")}), 0);
        EXPECT_EQ(Designation(), "PROPRE-5G10") << "a write of the run's own connection";
        otherProgram(QStringLiteral("PROPRE-5G10"), QStringLiteral("SUIVANT-5G10"));
        EXPECT_EQ(Designation(), "PROPRE-5G10");
    }
    const platform::DiskLookupScope next;
    EXPECT_EQ(Designation(), "SUIVANT-5G10") << "the next run";
    EXPECT_EQ(Designation(), "SUIVANT-5G10");
}

// A settled catalogue read in a run and edited by another program before the
// next run: the next run reads the edit, then sees at once a write of its own
// connection, with no look at the file in between.
TEST_F(CableCatalogueChanges, ASettledCatalogueEditedBetweenTwoRunsIsSeenByTheNext)
{
    const QString update = QStringLiteral("UPDATE CablesTable SET IDFabricant=? WHERE IDFabricant=?");
    {
        const platform::DiskLookupScope run;
        ASSERT_EQ(Designation(), "DIZ-XC-5G10");
        ASSERT_EQ(Designation(), "DIZ-XC-5G10");
    }
    {
        platform::SqlConnection other(dir.filePath(QStringLiteral("Pravelo.cdb")));
        other.open();
        ASSERT_GT(other.execute(update, {QStringLiteral("AUTRE-5G10"), QStringLiteral("DIZ-XC-5G10")}), 0);
    }
    Age();
    const platform::DiskLookupScope next;
    EXPECT_EQ(Designation(), "AUTRE-5G10") << "the next run";
    EXPECT_EQ(Designation(), "AUTRE-5G10");
    ASSERT_GT(CableDatabase().execute(update, {QStringLiteral("PROPRE-5G10"), QStringLiteral("AUTRE-5G10")}), 0);
    EXPECT_EQ(Designation(), "PROPRE-5G10") << "a write of the run's own connection";
    EXPECT_EQ(Designation(), "PROPRE-5G10");
}

// The question whether a family may be buried, in a run on a catalogue just written.
TEST_F(CableCatalogueChanges, WhetherAFamilyMayBeBuriedIsKeptForTheRunOnAFileJustWritten)
{
    TFerCables::RelitFerCables(child.get(), QStringLiteral("DIZI"), QStringLiteral("C1"));
    TFerCables& cables = *child->FerCables;
    const QString xlpe = QStringLiteral("XLPE-1KV (90°C)");
    const auto otherProgram = [&](bool v) {
        platform::SqlConnection other(dir.filePath(QStringLiteral("Pravelo.cdb")));
        other.open();
        ASSERT_GT(other.execute(QStringLiteral("UPDATE CablesTable SET IsEnterrable=? WHERE CodeFabricant='DIZI' AND "
                                               "FamilleCable='XLPE-1KV'"),
                                {int(v)}),
                  0);
    };
    otherProgram(true);
    {
        const platform::DiskLookupScope run;
        ASSERT_TRUE(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe));
        otherProgram(false);
        EXPECT_TRUE(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe)) << "the run's catalogue";
    }
    const platform::DiskLookupScope next;
    EXPECT_FALSE(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe)) << "the next run";
    EXPECT_EQ(cables.EstEnterrable(QStringLiteral("DIZI"), xlpe),
              TFerCables::IsEnterrable(child.get(), QStringLiteral("DIZI"), xlpe));
}

} // namespace
} // namespace fer

// A typical block's records brought into line with the project before insertion.
#include "catalogues/catalogue_files.h"
#include "helpers/rec_array.h"
#include "projectwindow/block_preparation.h"
#include "projectwindow/mdi_child.h"
#include "platform/testing/test_application.h"
#include "records/tt_rec.h"
#include "sample_project_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

using namespace fer;
using namespace fer::test;

namespace {

// Each test builds one record, has PrepareBlockForPaste rework it as the sole item of a block, and
// checks the copy that comes back. SetUp gives the document a catalogue folder of five files and
// names four of them as the project's own. The fifth, "mien.dug", exists without being a project
// choice, while "absent.dug" is never created. That separates a name kept because its file exists
// from one replaced by the project's.
struct BlockPreparation : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<TCatalogueFiles> catalogues;
    TMDIChild doc;
    void SetUp() override
    {
        platform::test_support::app();
        SetUpConfigFolder(dir.filePath("cfg"));
        // QFile creates a missing file but not a missing folder, so the folder comes first.
        QDir().mkpath(dir.filePath("base"));
        for (const char* name : {"mien.dug", "kan.cat", "kas.cat", "irve.irve", "pdj.dug"}) {
            QFile f(dir.filePath(QStringLiteral("base/") + name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("x");
        }
        // Built once the files are on disk, so the tests don't depend on when the folder is read.
        catalogues = std::make_unique<TCatalogueFiles>(dir.filePath("base"), nullptr, TCatalogueMessage());
        doc.FCatalogues = catalogues.get();
        doc.FOptCalc.NameCons.PdjFichier.setText("pdj.dug");
        doc.FOptCalc.NameCons.KanFichier.setText("kan.cat");
        doc.FOptCalc.NameCons.KasFichier.setText("kas.cat");
        doc.FOptCalc.NameCons.IrveFichier.setText("irve.irve");
        doc.FInfos.IndiceG.setText("B");
    }
    // The document holds a plain pointer to catalogues that the fixture owns, so it is cleared
    // before either is destroyed.
    void TearDown() override { doc.FCatalogues = nullptr; }
    static TRecCir Circuit(const QString& fic, bool forced)
    {
        TRecCir c{};
        c.DebR.tRec = 2;
        c.DataSais.TypRecepteur = 2;
        c.DataSais.ProtBase = 2; // curve C breaker: the project's "pdj" file
        c.CtrlX1.FicConst.setText(fic);
        c.DataForc.ProtecForce = forced;
        return c;
    }
    // The block gets a copy of the record in its general form, so `rec` stays as the test wrote
    // it. The result is the first sizeof(R) bytes of item 0, hence R must be a plain record that
    // can be copied bytewise.
    template <typename R>
    static R Prepared(TMDIChild& doc, const R& rec)
    {
        TCirArray block;
        block.Add(TTRec::from(rec));
        PrepareBlockForPaste(doc, block);
        R out{};
        std::memcpy(&out, block.Item(0), sizeof(R));
        return out;
    }
};

} // namespace

TEST_F(BlockPreparation, AForcedProtectionKeepsAnExistingFileAndLosesAMissingOne)
{
    const TRecCir kept = Prepared(doc, Circuit("mien.dug", true));
    EXPECT_EQ(kept.CtrlX1.FicConst.text(), "mien.dug");
    EXPECT_TRUE(kept.DataForc.ProtecForce);
    const TRecCir replaced = Prepared(doc, Circuit("absent.dug", true));
    EXPECT_EQ(replaced.CtrlX1.FicConst.text(), "pdj.dug");
    EXPECT_FALSE(replaced.DataForc.ProtecForce);
    // The revision index is the project's; an out-of-catalogue device is left alone.
    EXPECT_EQ(replaced.CtrlX2.Indice.text(), "B");
    // Neither forced nor present in the folder, this name would be replaced like the one above;
    // ModeChoixProtec = 3 is what keeps it.
    TRecCir outOfCatalogue = Circuit("absent.dug", false);
    outOfCatalogue.CtrlX1.ModeChoixProtec = 3;
    EXPECT_EQ(Prepared(doc, outOfCatalogue).CtrlX1.FicConst.text(), "absent.dug");
}

TEST_F(BlockPreparation, AChargingPointOfAnotherCatalogueLosesItsChoice)
{
    struct Case {
        const char* file;
        bool keeps;
    };
    // The file name is compared without regard to case: "IRVE.IRVE" counts as the project's
    // "irve.irve".
    for (const Case& k : {Case{"IRVE.IRVE", true}, Case{"autre.irve", false}}) {
        TRecCir c = Circuit("pdj.dug", false);
        c.DataSais.TypRecepteur = 5;
        c.CirAttr1 = 10;
        c.BorneIRVE.IrveFichierConst.setText(k.file);
        c.BorneIRVE.IrveReferenceInterne.setText("REF1");
        c.NomRecepteur.setText("Borne 22 kW");
        const TRecCir out = Prepared(doc, c);
        // Comparing with `keeps` tests both outcomes in one line: REF1 must survive in the first
        // case and be gone in the second.
        EXPECT_EQ(out.BorneIRVE.IrveReferenceInterne.text() == "REF1", k.keeps) << k.file;
        EXPECT_EQ(out.NomRecepteur.text().isEmpty(), !k.keeps) << k.file;
        if (!k.keeps) {
            EXPECT_EQ(out.BorneIRVE.IrveFichierConst.text(), "irve.irve");
        }
    }
}

TEST_F(BlockPreparation, ASubBusbarCircuitHasNoVoltageDropLimit)
{
    TRecCir c = Circuit("pdj.dug", false);
    c.DataSais.TypRecepteur = 10;
    c.DataSais.DUmax = 3;
    EXPECT_EQ(Prepared(doc, c).DataSais.DUmax, 0.0f);
}

TEST_F(BlockPreparation, ATrunkingTakesTheProjectsCatalogueOfItsKindUnlessForcedOnAnExistingFile)
{
    struct Case {
        uint8_t type;
        bool forced;
        const char* file;
        const char* expected;
    };
    // Unforced, types 0 and 5 take kas.cat, and 1 and 4 take kan.cat. Type 2 falls back to
    // kan.cat, so its kas.cat in the fifth case stays because it is forced and the file exists.
    for (const Case& k : {Case{0, false, "", "kas.cat"}, Case{5, false, "", "kas.cat"}, Case{1, false, "", "kan.cat"},
                          Case{4, false, "", "kan.cat"}, Case{2, true, "kas.cat", "kas.cat"},
                          Case{2, true, "absent.cat", "kan.cat"}}) {
        TRecKan kan{};
        kan.DebR.tRec = 27;
        kan.KanData.TypDistrKan = k.type;
        kan.KanData.KanForce = k.forced;
        kan.KanData.FicConstKan.setText(k.file);
        kan.CanaCodeConstTKR.setText("ZZ");
        const TRecKan out = Prepared(doc, kan);
        EXPECT_EQ(out.KanData.FicConstKan.text(), k.expected) << int(k.type) << k.file;
        // The forced flag survives with the file it protects: of the two forced cases, kas.cat
        // keeps it and absent.cat loses it.
        EXPECT_EQ(bool(out.KanData.KanForce), k.forced && QString(k.file) == "kas.cat") << int(k.type);
    }
}

// Both sides get the same ProtTab value and the same missing file, and CircAmontS stays empty. The
// upstream circuit is thus the one difference that can explain why N becomes pdj.dug and S does
// not change.
TEST_F(BlockPreparation, ABoardsIncomingDeviceIsRefreshedOnlyOnTheSideThatHasAnUpstreamCircuit)
{
    TRecTab tab{};
    tab.DebR.tRec = 26;
    tab.TabData.CircAmontN.setText("C1");
    tab.TabData.ProtTabN = 3;
    tab.NSData.FicConstTN.setText("absent.dug");
    tab.TabData.ProtTabS = 3;
    tab.NSData.FicConstTS.setText("absent.dug");
    const TRecTab out = Prepared(doc, tab);
    EXPECT_EQ(out.NSData.FicConstTN.text(), "pdj.dug");
    EXPECT_EQ(out.NSData.FicConstTS.text(), "absent.dug");
}

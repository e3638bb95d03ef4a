// The LV/LV transformer form's "Impédances" page: the grids by supply mode,
// the loops the secondary lacks greyed, and "Copier" offered only while the
// transformer's data hold for a new project, writing the exchange file.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/transformer_form.h"
#include "calculation/upstream_exchange_file.h"
#include "document/record_types.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dbcontrols/vertical_grid_model.h"

#include <QFile>
#include <QLabel>
#include <cstring>
#include <QPushButton>
#include <QTabWidget>

namespace fer::circuittest {
namespace {

// Builds the chain SRC, TGBT at 400 V, feeder T1 and transformer TR1 with a 230 V secondary. The
// tests copy transfo and feeder, alter the copies for their case and pass them to
// TTrForm::FirstInit, so the cases start from the same records.
class TransformerImpedancePage : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        TRecTab tgbt = Board("TGBT", "SRC");
        tgbt.TabData.TabNeutre = 3;
        tgbt.TabData.UsTab = 400;
        Add(tgbt);
        TRecTab tr = Board("TR1", "T1");
        // This record type is what makes a transformer of the board record TR1.
        tr.DebR.tRec = kRecTransfo;
        tr.BilanData.PTrBT = 100;
        tr.TabData.UsTab = 230;
        tr.TabData.TabNeutre = 3;
        tr.HorsData.ContenuTab = TContenu::tc3PNT;
        tr.TabEx.GUID.setText(QStringLiteral("{TR1-GUID}"));
        // Copied before Add, so it holds the values set here and nothing read back from the
        // document.
        transfo = tr;
        Add(tr);
        // T1 is the supply named in the transformer's record and TR1 its own mark; the two marks
        // tie the feeder to the transformer.
        feeder = Feeder("T1", "TGBT", "TR1", 9);
        feeder.DataSais.CabContenu = TContenu::tc3PNT;
        Add(feeder);
    }
    // The category of a grid by its name.
    static platform::TcxCustomRow* Category(platform::TcxDBVerticalGrid* grid, const QString& name)
    {
        // Returns the first row with that object name. Null for an unknown name lets the callers
        // stop at an ASSERT_NE before they use the pointer.
        for (platform::TcxCustomRow* r : grid->AllRows())
            if (r->objectName() == name)
                return r;
        return nullptr;
    }
    TRecTab transfo{};
    TRecCir feeder{};
};

TEST_F(TransformerImpedancePage, TheCopyIsOfferedWhileTheTransformersDataHold)
{
    // A non-zero state of the feeder is not enough to withhold the copy: 4 is a notice and leaves
    // the button enabled, while 1 is an error and disables it.
    struct Case {
        const char* what;
        uint8_t erreur, regime, etatAmont;
        bool lectureSeule, offert;
    } cases[] = {
        {"a sound transformer", 0, 3, 0, false, true},
        {"a feeder calculated with a notice", 0, 3, 4, false, true},
        {"a transformer to recalculate", 2, 3, 0, false, false},
        {"an IT secondary without neutral", 0, 1, 0, false, false},
        {"a feeder in error", 0, 3, 1, false, false},
        {"a read-only project", 0, 3, 0, true, false},
    };
    for (const Case& c : cases) {
        TRecTab tr = transfo;
        tr.HorsData.ErroneTab = c.erreur;
        tr.TabData.TabNeutre = c.regime;
        // Regime 1 is tested with the neutral taken out of the contents, as the case's label says;
        // the other cases keep the fixture's tc3PNT.
        if (c.regime == 1)
            tr.HorsData.ContenuTab = TContenu::tc3PT;
        TRecCir amont = feeder;
        amont.DataResult.EtatCir = c.etatAmont;
        // Set before the form is built, so that FirstInit already sees the case's value.
        window->FLectureSeule = c.lectureSeule;
        TTrForm form(*window);
        form.FirstInit(tr, TRecASI{}, &amont, false, true);
        ASSERT_TRUE(form.SelectPage(QStringLiteral("TSImpedance"))) << c.what;
        EXPECT_EQ(form.PageControl->tabText(form.PageControl->currentIndex()), QStringLiteral("Impédances"));
        EXPECT_EQ(form.BtnCopier->text(), QStringLiteral("Copier"));
        EXPECT_EQ(form.BtnCopier->isEnabled(), c.offert) << c.what;
    }
    // The last case left the window read-only.
    window->FLectureSeule = false;
}

TEST_F(TransformerImpedancePage, CopyWritesTheSecondarysDataForANewProject)
{
    const QString file = FichierEchangeRX();
    ASSERT_FALSE(file.isEmpty());
    // Removes a file left by an earlier run, so that reading it back below proves this click wrote
    // it.
    QFile::remove(file);
    TTrForm form(*window);
    form.FirstInit(transfo, TRecASI{}, &feeder, false, true);
    ASSERT_TRUE(form.SelectPage(QStringLiteral("TSImpedance")));
    ASSERT_TRUE(form.BtnCopier->isEnabled());
    // Drops the messages gathered while the form opened; the check below then concerns the click
    // alone.
    shown.clear();
    form.BtnCopier->click();
    EXPECT_TRUE(shown.isEmpty()) << "one supply: no merge asked";
    TRecupDonTab copied{};
    ASSERT_TRUE(LitEchangeRX(copied, file));
    // 230 is the secondary's voltage, not the 400 V of TGBT upstream, and the GUID below names TR1
    // as the source.
    EXPECT_EQ(copied.UsTab, 230);
    EXPECT_EQ(copied.ModeTab, 1);
    EXPECT_EQ(copied.TabNeutre, 3);
    EXPECT_EQ(copied.GUIDTableauSrc.text(), QStringLiteral("{TR1-GUID}"));
    // The stored upstream data go back at OK, whatever the page showed.
    form.BtnOK->click();
    // Compares raw bytes, so a change in a field that the page does not show is noticed as well.
    EXPECT_EQ(std::memcmp(&form.FDataTr.InfoData, &transfo.InfoData, sizeof transfo.InfoData), 0);
}

TEST_F(TransformerImpedancePage, TheLoopsTheSecondaryLacksAreGreyedAndTheSuppliesShownByMode)
{
    struct Case {
        const char* what;
        TContenu contents;
        uint8_t mode;
        bool phPh, phNe;
    } cases[] = {
        {"three phases, neutral and PE", TContenu::tc3PNT, 1, true, true},
        {"three phases without neutral", TContenu::tc3PT, 1, true, false},
        {"single phase", TContenu::tcPNT, 2, false, true},
    };
    for (const Case& c : cases) {
        TRecTab tr = transfo;
        tr.HorsData.ContenuTab = c.contents;
        tr.HorsData.ModeTab = c.mode;
        TRecCir amont = feeder;
        // The feeder's contents follow the case too, since the form receives both records. The
        // assertion after FirstInit makes sure the secondary still has the contents under test.
        amont.DataSais.CabContenu = c.contents;
        TTrForm form(*window);
        form.FirstInit(tr, TRecASI{}, &amont, false, true);
        ASSERT_EQ(form.FDataTr.HorsData.ContenuTab, c.contents) << c.what;
        ASSERT_TRUE(form.SelectPage(QStringLiteral("TSImpedance")));
        EXPECT_FALSE(form.dxDBInspecNormal->isHidden()) << c.what;
        EXPECT_EQ(form.dxDBInspecSecours->isHidden(), c.mode == 1) << c.what;
        // The categories of the two grids differ by their last letter, such as dxPhNeN and
        // dxPhNeS. The backup grid's rows are checked in mode 1 too, although that grid is hidden
        // then.
        for (const QChar side : {QLatin1Char('N'), QLatin1Char('S')}) {
            platform::TcxDBVerticalGrid* grid = side == QLatin1Char('N') ? form.dxDBInspecNormal : form.dxDBInspecSecours;
            platform::TcxCustomRow* phPh = Category(grid, QStringLiteral("dxPhPh") + side);
            platform::TcxCustomRow* phNe = Category(grid, QStringLiteral("dxPhNe") + side);
            ASSERT_NE(phPh, nullptr);
            ASSERT_NE(phNe, nullptr);
            // Tag 0 marks an active row, another value a greyed one.
            EXPECT_EQ(phPh->Tag == 0, c.phPh) << c.what;
            EXPECT_EQ(phNe->Tag == 0, c.phNe) << c.what;
            // A greyed loop is folded; the others show their values.
            EXPECT_EQ(phPh->Expanded(), c.phPh) << c.what;
            EXPECT_EQ(phNe->Expanded(), c.phNe) << c.what;
            // Expanded() is the row's own state, while isExpanded asks the tree view through the
            // model index. Comparing both catches a row that counts as folded but is still open in
            // the view.
            EXPECT_EQ(grid->isExpanded(grid->model_()->indexOf(phNe)), c.phNe) << c.what;
            // Computed values: never typed, greyed or not.
            for (platform::TcxCustomRow* r : grid->AllRows()) {
                // Category rows fail this cast and are skipped, as they have no editor.
                if (auto* row = dynamic_cast<platform::TcxDBEditorRow*>(r)) {
                    EXPECT_TRUE(row->Properties().EditProperties().ReadOnly)
                        << c.what << " " << row->objectName().toStdString();
                }
            }
        }
    }
}

// The short-circuit page says when the transformer holds a UPS, and folds
// the maximum rows the secondary lacks.
TEST_F(TransformerImpedancePage, TheShortCircuitPageTellsAUpsAndFoldsTheMissingFaults)
{
    for (const bool ups : {false, true}) {
        TRecTab tr = transfo;
        tr.HorsData.ASI_Oui = ups;
        // The neutral is taken out of the contents and of the TabAvecN flag, so that the two
        // agree.
        tr.HorsData.ContenuTab = TContenu::tc3PT;
        tr.HorsData.TabAvecN = false;
        TRecCir amont = feeder;
        amont.DataSais.CabContenu = TContenu::tc3PT;
        TTrForm form(*window);
        form.FirstInit(tr, TRecASI{}, &amont, false, true);
        ASSERT_TRUE(form.SelectPage(QStringLiteral("TSICC_Du")));
        ASSERT_NE(form.LblAvecASI_, nullptr);
        EXPECT_EQ(form.LblAvecASI_->text(), QStringLiteral("Avec A.S.I."));
        // The text is the same in both cases; the label's visibility carries the information.
        // isHidden tells whether the label itself was hidden, whereas isVisible would also depend
        // on the form being shown.
        EXPECT_EQ(!form.LblAvecASI_->isHidden(), ups);
        platform::TcxCustomRow* tri = Category(form.dxDBEnhInspectorICCdUN, QStringLiteral("dxInspICCMaxTabTriN"));
        platform::TcxCustomRow* mono = Category(form.dxDBEnhInspectorICCdUN, QStringLiteral("dxInspICCMaxTabMonoN"));
        ASSERT_NE(tri, nullptr);
        ASSERT_NE(mono, nullptr);
        EXPECT_TRUE(tri->Expanded()) << "three phases: Ik3 Max with its peak shown";
        EXPECT_FALSE(mono->Expanded()) << "no neutral: Ik1 Max folded";
    }
}

} // namespace
} // namespace fer::circuittest

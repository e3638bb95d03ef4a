// The protection kind and the indirect-contact kind of the circuit sheet
// walked on the shipped sample: a kind chosen in the list leaves the circuit
// coherent (no catalogue file of the old kind, the device released or kept as
// the kinds share a catalogue), so that the calculation that follows sizes a
// device of the new kind; the utility's domain of a monitored-power
// connection hides its kinds and replaces a hidden kind at once. After such a
// change upstream the page "Sélectivité par courbes" of a circuit fed follows
// its state: greyed before the sheet's "Calculer", its verdict after it.
#include "globalcalc/tests/sample_sizing_fixture.h"
#include "driven_sheet.h"

#include "boards/board_list.h"
#include "catalogues/fic_const.h"
#include "circuits/list_circuits.h"
#include "curves/circuit_curve_charts.h"
#include "curves/curves_view.h"
#include "document/idx.h"
#include "editing/circuit_sheet_entry.h"
#include "protection/selectivity_text.h"
#include "platform/metafile/metafile.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/protection_kind_fields.h"
#include "document/record_types.h"
#include "editing/circuit_entry_prep.h"
#include "editing/network_types.h"
#include "document/source_data.h"
#include "globalcalc/calc_global.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "services/catalogue_file_service.h"
#include "services/folders.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace fer::test {
namespace {

struct ProtectionKindWalk : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        // The program's catalogue files, as the main window lists them.
        files = std::make_unique<TFicConst>(Folders().RepBase(), Folders().RepCFG());
        SetProgramCatalogueFiles(files.get());
        Open("Exemple");
        CalculGlobalAffaire(*doc, false, false);
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            said << s.instruction + s.content;
            // A question is answered yes (a single-core cable where the current asks one).
            const bool question = s.commonButtons.filter(QStringLiteral("Oui")).size() > 0;
            return platform::DialogAnswer{question ? mrYes : mrOk, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        platform::DialogTestHook::setHandler({});
        SetProgramCatalogueFiles(nullptr);
        SampleSizing::TearDown();
        files.reset();
    }
    // The circuit `ref` as the project window hands it to the sheet.
    TRecCir Prepared(const char* ref, int& no)
    {
        no = doc->Circuits().IndexOf(QLatin1String(ref));
        EXPECT_GT(no, 0);
        TCirArray records;
        int k = 0;
        EXPECT_TRUE(PrepSaisCir(*doc, no, records, k));
        return records.Items(k).Cir;
    }
    static void Enter(QWidget* w)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w, &in);
    }
    // The list's codes, as offered.
    static QList<int> Codes(QComboBox* box)
    {
        QList<int> codes;
        for (int i = 0; i < box->count(); ++i)
            codes << box->itemData(i).toInt();
        return codes;
    }
    // Enters the list and chooses `code`, as a user does; false when the list
    // does not offer it.
    static bool Choose(QComboBox* box, int code)
    {
        Enter(box);
        const int i = box->findData(code);
        if (i < 0)
            return false;
        box->setCurrentIndex(i);
        emit box->activated(i);
        return true;
    }
    static bool Calculated(const TRecCir& r)
    {
        const int etat = r.DataResult.EtatCir;
        return etat == 0 || etat == 4 || etat == 8;
    }
    // The sheet of `mark` opened as the project window opens it, driven, and
    // its record written back when it is accepted (the opener given back).
    bool Edit(const char* mark, const std::function<void(TCirForm&)>& drive)
    {
        const auto saved = CircuitSheetOpener().Show;
        CircuitSheetOpener().Show = DrivenSheet(drive);
        const int no = doc->Circuits().IndexOf(QLatin1String(mark));
        EXPECT_GT(no, 0) << mark;
        QString nom;
        const bool done = SaisCir(*doc, no, nom);
        CircuitSheetOpener().Show = saved;
        return done;
    }
    TRecCir Stored(const char* mark)
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QLatin1String(mark), r)) << mark;
        return r;
    }
    // The sheet's selectivity chart (its page hidden; its circuit the one the
    // curves window takes): its circuit and its texts as it draws now.
    static const TSelCrbModel* SelectivityPage(TCirForm& f)
    {
        auto* view = f.findChild<TCurvesView*>(QStringLiteral("pbCrbesSelect"));
        EXPECT_NE(view, nullptr);
        return view ? &view->Model() : nullptr;
    }
    static QStringList PageTexts(TCirForm& f)
    {
        auto* view = f.findChild<TCurvesView*>(QStringLiteral("pbCrbesSelect"));
        if (!view)
            return {};
        platform::TMetafile page(900, 600);
        bool inGraph = false;
        EXPECT_TRUE(view->Model().Draw(page, QSize(900, 600), 0, 0, false, inGraph));
        return page.Texts();
    }
    QStringList said;
    std::unique_ptr<TFicConst> files;
};

TEST_F(ProtectionKindWalk, AKindChosenLeavesTheCircuitReadyForTheNextCalculationToSizeIt)
{
    const struct Case {
        const char* ref;
        uint8_t from, mode, to;
        bool keepsDevice; // the chosen device stays until the calculation
    } cases[] = {
        {"C5", 17, 1, 1, true},  // open to moulded-case breaker: one catalogue
        {"C5", 17, 2, 1, false}, // unless chosen in the costing tool
        {"C5", 1, 1, 7, false},  // a fuse: its own catalogue
        {"C3", 2, 1, 4, false},  // curve C to curve D
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ref << " " << int(c.from) << "->" << int(c.to) << " mode "
                                        << int(c.mode));
        int no = 0;
        TRecCir rec = Prepared(c.ref, no);
        ASSERT_FALSE(rec.DataForc.RefInterne.isEmpty()) << "the calculation chose a device";
        rec.DataSais.ProtBase = c.from;
        rec.CtrlX1.ModeChoixProtec = c.mode;
        const QString device = rec.DataForc.RefInterne.text();
        const QString file = rec.CtrlX1.FicConst.text();
        TCirForm f(*doc, nullptr);
        f.FirstInit(rec, no, false);
        ASSERT_TRUE(Choose(f.dxProtBase, c.to)) << "offered: " << testing::PrintToString(Codes(f.dxProtBase));
        const TRecCir& r = f.Model().RecCir;
        EXPECT_EQ(r.DataSais.ProtBase, c.to);
        EXPECT_EQ(r.DataResult.EtatCir, 2) << "to recalculate";
        EXPECT_TRUE(f.Model().FModified);
        EXPECT_EQ(f.dxProtBase->currentData().toInt(), c.to);
        if (c.keepsDevice) {
            EXPECT_EQ(r.DataForc.RefInterne.text(), device);
            EXPECT_EQ(r.CtrlX1.ModeChoixProtec, c.mode);
            EXPECT_EQ(r.CtrlX1.FicConst.text(), file);
        } else {
            EXPECT_TRUE(r.DataForc.RefInterne.isEmpty());
            EXPECT_EQ(r.CtrlX1.ModeChoixProtec, 0);
            EXPECT_DOUBLE_EQ(r.DataForc.ProtCalibre, 0);
            EXPECT_FALSE(r.CtrlX1.FicConst.isEmpty()) << "the new kind's catalogue";
            if (c.to == 7) {
                EXPECT_NE(r.CtrlX1.FicConst.text(), file) << "no breaker catalogue on a fuse";
            }
        }
        // The description follows: the device kept, or nothing of the one released.
        EXPECT_EQ(f.dxRefProt->text().isEmpty(), !c.keepsDevice) << f.dxRefProt->text().toStdString();
        f.BtnCalcul->click();
        EXPECT_TRUE(Calculated(r)) << int(r.DataResult.EtatCir) << f.Model().FMessageCalcul.toStdString();
        // Then the device the calculation chose, with its rating.
        const QString described = f.dxRefProt->text();
        EXPECT_TRUE(described.contains(r.DataForc.ProtFamille1.text().trimmed())) << described.toStdString();
        EXPECT_TRUE(described.contains(QStringLiteral("%1A").arg(r.DataForc.ProtCalibre))) << described.toStdString();
        EXPECT_EQ(r.DataSais.ProtBase, c.to);
        EXPECT_FALSE(r.DataForc.RefInterne.isEmpty()) << "a device of the new kind";
        EXPECT_GE(r.DataForc.ProtCalibre, r.DataResult.IBC) << "rated for the design current";
    }
}

TEST_F(ProtectionKindWalk, NoProtectionClearsTheCataloguesAndLeavingItChecksTheBreakingCapacityAgain)
{
    // C7 on TD1, fed through C5's breaker.
    int no = 0;
    TRecCir rec = Prepared("C7", no);
    ASSERT_EQ(rec.DataSais.ProtBase, 2);
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, no, false);
    const TRecCir& r = f.Model().RecCir;
    ASSERT_TRUE(Choose(f.dxProtBase, 15)) << testing::PrintToString(Codes(f.dxProtBase));
    EXPECT_TRUE(r.CtrlX1.FicConst.isEmpty());
    EXPECT_TRUE(r.CtrlX1.FicDTH.isEmpty());
    EXPECT_TRUE(r.DataForc.RefInterne.isEmpty());
    EXPECT_TRUE(r.ReperesApp.RepereProt.isEmpty());
    EXPECT_FALSE(f.dxProtUC->isEnabled()) << "the upstream device protects the indirect contacts";
    f.BtnCalcul->click();
    EXPECT_EQ(r.DataSais.ProtBase, 15);
    EXPECT_TRUE(r.CtrlX1.FicConst.isEmpty()) << "no catalogue is taken for no protection";
    // The check was turned off while the circuit had no device of its own.
    f.Model().RecCir.IsVerifIcu = false;
    ASSERT_TRUE(Choose(f.dxProtBase, 2));
    EXPECT_TRUE(r.IsVerifIcu);
    EXPECT_FALSE(r.CtrlX1.FicConst.isEmpty());
    f.BtnCalcul->click();
    EXPECT_TRUE(Calculated(r)) << int(r.DataResult.EtatCir);
    EXPECT_FALSE(r.DataForc.RefInterne.isEmpty());
    EXPECT_GE(r.DataForc.ProtCalibre, r.DataResult.IBC);
}

TEST_F(ProtectionKindWalk, TheUtilitysDomainHidesItsKindsAndReplacesAHiddenKindAtOnce)
{
    // C5 feeds TD1 through a modular breaker from TGBT, the distribution the
    // sheet works under, taken inside the utility's domain.
    int no = 0;
    TRecCir rec = Prepared("C5", no);
    ASSERT_EQ(doc->DonDist.Tab.TabData.RepTab.text(), "TGBT");
    doc->DonDist.Tab.TypeReseau = TTypeReseau(2);
    // The source a monitored-power connection, its network the board's.
    ASSERT_TRUE(doc->SourceNormale());
    const uint8_t nature = doc->SourceNormale()->FData.NatSource;
    doc->SourceNormale()->FData.NatSource = kSourceBranchementSurveille;
    doc->TableauxItems().GetIdx(doc->Tableaux().IndexOf(QStringLiteral("TGBT")))->TypeReseau = 2;
    rec.DataSais.ProtBase = 2;
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, no, false);
    const TRecCir& r = f.Model().RecCir;
    EXPECT_EQ(r.DataSais.ProtBase, 2) << "loading the sheet changes nothing";
    EXPECT_EQ(f.dxProtBase->currentData().toInt(), 2);
    Enter(f.dxProtBase);
    const QList<int> offered = Codes(f.dxProtBase);
    for (const int kind : offered)
        EXPECT_TRUE(kind == 1 || kind == 7 || kind == 10 || kind == 15) << kind;
    EXPECT_NE(r.DataSais.ProtBase, 2) << "the hidden kind is replaced";
    const int aD = f.dxProtBase->findData(7);
    ASSERT_GE(aD, 0) << testing::PrintToString(offered);
    EXPECT_EQ(f.dxProtBase->itemText(aD), "Fusible aD") << "the utility's network names its fuse";
    EXPECT_TRUE(offered.contains(r.DataSais.ProtBase));
    EXPECT_EQ(f.dxProtBase->currentData().toInt(), r.DataSais.ProtBase);
    EXPECT_EQ(r.DataResult.EtatCir, 2);
    EXPECT_TRUE(r.DataForc.RefInterne.isEmpty()) << "the breaker chosen before is released";
    // The calculation sizes a device of the kind taken (the domain's own
    // checks of the feeder are another matter).
    doc->SourceNormale()->FData.NatSource = nature;
    f.BtnCalcul->click();
    EXPECT_NE(r.DataResult.EtatCir, 2) << "calculated";
    EXPECT_FALSE(r.CtrlX1.FicConst.isEmpty());
    EXPECT_FALSE(r.DataForc.RefInterne.isEmpty()) << "a device of the new kind";
    EXPECT_GE(r.DataForc.ProtCalibre, r.DataResult.IBC);
    // Outside the domain the board feeder is offered the modular breakers again.
    doc->DonDist.Tab.TypeReseau = TTypeReseau(1);
    Enter(f.dxProtBase);
    EXPECT_TRUE(Codes(f.dxProtBase).contains(2));
}

TEST_F(ProtectionKindWalk, AResidualCurrentKindDropsADeviceChosenWithoutOne)
{
    const struct Case {
        uint8_t mode, from, to, modeAfter;
    } cases[] = {
        {2, 1, 3, 0}, // the costing tool's device has no residual-current function
        {1, 1, 3, 0}, // nor the user's
        {0, 1, 3, 0},
        {1, 2, 3, 1}, // from one residual-current kind to another it fits
        {3, 1, 3, 3}, // a device described by hand stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.from) << "->" << int(c.to));
        int no = 0;
        TRecCir rec = Prepared("C3", no);
        rec.CtrlX1.ModeChoixProtec = c.mode;
        rec.DataSais.ProtUC = c.from;
        TCirForm f(*doc, nullptr);
        f.FirstInit(rec, no, false);
        ASSERT_TRUE(Choose(f.dxProtUC, c.to)) << testing::PrintToString(Codes(f.dxProtUC));
        const TRecCir& r = f.Model().RecCir;
        EXPECT_EQ(r.DataSais.ProtUC, c.to);
        EXPECT_EQ(r.CtrlX1.ModeChoixProtec, c.modeAfter);
        EXPECT_EQ(r.DataResult.EtatCir, 2);
        if (c.mode == 2) {
            f.BtnCalcul->click();
            EXPECT_TRUE(Calculated(r)) << int(r.DataResult.EtatCir);
            EXPECT_GT(r.CtrlX1.zzIrDiff, 0) << "a residual-current setting";
        }
    }
}

TEST_F(ProtectionKindWalk, ATypedOverloadFactorIsForcedOnlyAboveItsDefault)
{
    int no = 0;
    TRecCir rec = Prepared("C3", no);
    TCirForm f(*doc, nullptr);
    f.FirstInit(rec, no, false);
    const TRecCir& r = f.Model().RecCir;
    const struct {
        double typed;
        float kept;
        bool forced;
    } cases[] = {{1.25, 1.25f, true}, {1.0, 1.0f, false}, {0.5, 1.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        f.dxkSurC->setValue(c.typed);
        emit f.dxkSurC->editingFinished();
        EXPECT_FLOAT_EQ(r.DataHors.KSurC, c.kept);
        EXPECT_EQ(bool(r.DataHors.KSurCForce), c.forced);
    }
}

TEST(ProtectionKindTexts, TheLimiterBlockAndTheSelectivityType)
{
    const struct {
        uint8_t protBase, magnetique, technologie;
        bool bloc, shown;
    } limiter[] = {
        {2, 1, 1, true, true},  {17, 1, 1, true, true}, {10, 1, 1, true, true}, {7, 1, 1, true, false},
        {2, 0, 1, true, false}, {2, 1, 0, true, false}, {2, 1, 1, false, false},
    };
    for (const auto& c : limiter)
        EXPECT_EQ(TProtectionKindFields::ProtBlocLimiteurTexte(c.protBase, c.magnetique, c.technologie, c.bloc,
                                                               QStringLiteral("Oui"), QStringLiteral("Non")),
                  c.shown ? "Oui" : "Non")
            << int(c.protBase) << int(c.magnetique) << int(c.technologie) << c.bloc;
    const QStringList list{QStringLiteral("Par tables"), QStringLiteral("Par courbes")};
    EXPECT_EQ(TProtectionKindFields::TypeSelTexte(0, list), "");
    EXPECT_EQ(TProtectionKindFields::TypeSelTexte(1, list), "Par tables");
    EXPECT_EQ(TProtectionKindFields::TypeSelTexte(2, list), "Par courbes");
    EXPECT_EQ(TProtectionKindFields::TypeSelTexte(3, list), "");
}

TEST_F(ProtectionKindWalk, AnotherProtectionKindPutsTheCircuitToRecalculateWithItsDeviceReleased)
{
    const TRecCir before = Stored("C5");
    ASSERT_EQ(before.DataSais.ProtBase, 1) << "C5 is a moulded-case breaker";
    ASSERT_EQ(before.DataResult.EtatCir, 0);
    ASSERT_FALSE(before.DataForc.RefInterne.isEmpty());
    EXPECT_TRUE(Edit("C5", [&](TCirForm& f) {
        EXPECT_FALSE(f.BtnCalcul->isEnabled()) << "calculated";
        ASSERT_TRUE(Choose(f.dxProtBase, 2)) << "Disjonct. C offered";
        const TRecCir& r = f.Model().RecCir;
        EXPECT_EQ(r.DataSais.ProtBase, 2);
        EXPECT_EQ(r.DataResult.EtatCir, 2);
        EXPECT_TRUE(r.DataForc.RefInterne.isEmpty()) << "the moulded-case breaker released";
        EXPECT_DOUBLE_EQ(r.DataForc.ProtCalibre, 0);
        EXPECT_EQ(r.CtrlX1.ModeChoixProtec, 0);
        EXPECT_EQ(f.LblEtat->text(), "Circuit à recalculer");
        EXPECT_TRUE(f.BtnCalcul->isEnabled());
        // The description tells nothing of the moulded-case breaker released
        // (it read "0A 4P4D").
        EXPECT_TRUE(f.dxRefProt->text().isEmpty()) << f.dxRefProt->text().toStdString();
        f.BtnOK->click();
    }));
    const TRecCir after = Stored("C5");
    EXPECT_EQ(after.DataSais.ProtBase, 2);
    EXPECT_EQ(after.DataResult.EtatCir, 2);
    EXPECT_TRUE(after.DataForc.RefInterne.isEmpty());
    // The grid's row reads the state of the index.
    const TIdx* idx = doc->Circuits().GetIdx(doc->Circuits().IndexOf(QStringLiteral("C5")));
    ASSERT_NE(idx, nullptr);
    EXPECT_EQ(idx->Etat, 2);
}

TEST_F(ProtectionKindWalk, TheSelectivityChartFollowsTheCircuitsStateThroughTheSheetsCalculation)
{
    const TCourbesChartScope scope;
    ASSERT_TRUE(Edit("C5", [&](TCirForm& f) {
        ASSERT_TRUE(Choose(f.dxProtBase, 2));
        // The sheet's "Calculer" chooses the modular breaker of C5.
        f.BtnCalcul->click();
        f.BtnOK->click();
    }));
    const TRecCir c5 = Stored("C5");
    ASSERT_EQ(c5.DataSais.ProtBase, 2);
    ASSERT_EQ(c5.DataResult.EtatCir, 0);
    ASSERT_TRUE(c5.DataForc.RefInterne.text().startsWith(QStringLiteral("DZCX"))) << c5.DataForc.RefInterne.text().toStdString();
    ASSERT_EQ(Stored("C7").DataResult.EtatCir, 2) << "under a feeder that changed";
    const QString nonCalcule = QStringLiteral("Protection non conforme ou circuit non calculé.");
    Edit("C7", [&](TCirForm& f) {
        EXPECT_EQ(SelectivityPage(f)->FRecCir.DataResult.EtatCir, 2);
        EXPECT_TRUE(PageTexts(f).contains(nonCalcule));
        f.BtnCalcul->click();
        const TRecCir& r = f.Model().RecCir;
        ASSERT_EQ(r.DataResult.EtatCir, 0) << f.Model().FMessageCalcul.toStdString();
        EXPECT_EQ(f.LblEtat->text(), "Circuit conforme");
        // The chart shows the circuit as it is now: its state and its verdict.
        EXPECT_EQ(SelectivityPage(f)->FRecCir.DataResult.EtatCir, 0);
        EXPECT_EQ(SelectivityPage(f)->FRecCir.DataResult.Selectivite.text(), r.DataResult.Selectivite.text());
        const QString verdict = TexteVerdictSelectivite(r.DataResult.Selectivite.text(), r.CtrlX1.LimSelect);
        ASSERT_FALSE(verdict.isEmpty());
        QStringList texts = PageTexts(f);
        EXPECT_FALSE(texts.contains(nonCalcule)) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(verdict)) << verdict.toStdString() << " in " << texts.join('|').toStdString();
        f.BtnOK->click();
    });
}

} // namespace
} // namespace fer::test

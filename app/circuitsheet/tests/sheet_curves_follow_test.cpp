// The circuit sheet walked on the shipped sample as a user does after a
// change upstream: C5 (TD1's feeder) takes another protection kind, which
// puts it to recalculate with its device released; C7 under TD1 is then to
// recalculate, and its page "Sélectivité par courbes" follows its state:
// greyed before the sheet's "Calculer", the circuit's verdict after it,
// also after a change of page.
#include "sheet_on_sample.h"

#include "calculation/c_amont.h"
#include "catalogues/fic_const.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form.h"
#include "curves/circuit_curve_charts.h"
#include "curves/curves_view.h"
#include "document/idx.h"
#include "editing/circuit_sheet_entry.h"
#include "protection/selectivity_text.h"
#include "services/catalogue_file_service.h"
#include "services/folders.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/metafile/metafile.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace fer::test {
namespace {

struct SheetCurvesFollow : SheetOnSample {
    void SetUp() override
    {
        SheetOnSample::SetUp();
        if (HasFatalFailure())
            return;
        // The program's catalogue files, as the main window lists them: the
        // kind lists offer the kinds they hold.
        files = std::make_unique<TFicConst>(Folders().RepBase(), Folders().RepCFG());
        SetProgramCatalogueFiles(files.get());
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
            const bool question = s.commonButtons.filter(QStringLiteral("Oui")).size() > 0;
            return platform::DialogAnswer{question ? mrYes : mrOk, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        platform::DialogTestHook::setHandler({});
        SheetOnSample::TearDown();
        SetProgramCatalogueFiles(nullptr);
        files.reset();
    }
    std::unique_ptr<TFicConst> files;
    // The sheet of `mark` opened as the project window opens it, driven, and
    // its record written back when it is accepted.
    bool Edit(const char* mark, const std::function<void(TCirForm&)>& drive)
    {
        CircuitSheetOpener().Show = [drive](TProjectDocument& d, TRecCir& rec, int n, const QString&,
                                            bool& modified) {
            TCirForm form(d, nullptr);
            form.FirstInit(rec, n, false);
            drive(form);
            const bool ok = form.result() == QDialog::Accepted;
            if (ok) {
                rec = form.Model().RecCir;
                modified = form.Model().FModified || form.Model().FForcerEnregistrement;
            }
            return ok;
        };
        const int no = doc->Circuits().IndexOf(QLatin1String(mark));
        EXPECT_GT(no, 0) << mark;
        QString nom;
        return SaisCir(*doc, no, nom);
    }
    TRecCir Stored(const char* mark)
    {
        TRecCir r{};
        EXPECT_TRUE(doc->LitCir(QLatin1String(mark), r)) << mark;
        return r;
    }
    static bool Choose(QComboBox* box, int code)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(box, &in);
        const int i = box->findData(code);
        if (i < 0)
            return false;
        box->setCurrentIndex(i);
        emit box->activated(i);
        return true;
    }
    // The texts of the selectivity page's chart as it draws now.
    static QStringList PageTexts(TCirForm& f)
    {
        auto* view = f.findChild<TCurvesView*>(QStringLiteral("pbCrbesSelect"));
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        platform::TMetafile page(900, 600);
        bool inGraph = false;
        EXPECT_TRUE(view->Model().Draw(page, QSize(900, 600), 0, 0, false, inGraph));
        return page.Texts();
    }
    static const TRecCir& PageRecord(TCirForm& f)
    {
        static const TRecCir none{};
        auto* view = f.findChild<TCurvesView*>(QStringLiteral("pbCrbesSelect"));
        return view ? view->Model().FRecCir : none;
    }
};

TEST_F(SheetCurvesFollow, AnotherProtectionKindPutsTheCircuitToRecalculateWithItsDeviceReleased)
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

TEST_F(SheetCurvesFollow, TheSelectivityPageFollowsTheCircuitsStateThroughTheSheetsCalculation)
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
        f.SetActivePage(QStringLiteral("TSSelectivite"));
        EXPECT_EQ(PageRecord(f).DataResult.EtatCir, 2);
        EXPECT_TRUE(PageTexts(f).contains(nonCalcule));
        f.BtnCalcul->click();
        const TRecCir& r = f.Model().RecCir;
        ASSERT_EQ(r.DataResult.EtatCir, 0) << f.Model().FMessageCalcul.toStdString();
        EXPECT_EQ(f.LblEtat->text(), "Circuit conforme");
        // The page shows the circuit as it is now: its state and its verdict.
        EXPECT_EQ(PageRecord(f).DataResult.EtatCir, 0);
        EXPECT_EQ(PageRecord(f).DataResult.Selectivite.text(), r.DataResult.Selectivite.text());
        const QString verdict = TexteVerdictSelectivite(r.DataResult.Selectivite.text(), r.CtrlX1.LimSelect);
        ASSERT_FALSE(verdict.isEmpty());
        QStringList texts = PageTexts(f);
        EXPECT_FALSE(texts.contains(nonCalcule)) << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(verdict)) << verdict.toStdString() << " in " << texts.join('|').toStdString();
        // Another page and back: the same.
        f.SetActivePage(QStringLiteral("TSCircuit"));
        f.SetActivePage(QStringLiteral("TSSelectivite"));
        texts = PageTexts(f);
        EXPECT_FALSE(texts.contains(nonCalcule));
        EXPECT_TRUE(texts.contains(verdict));
        f.BtnOK->click();
    });
}

} // namespace
} // namespace fer::test

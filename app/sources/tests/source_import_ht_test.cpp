// The import of an HV design project into the supply: the gateway's record
// copied, the LV voltage asked for within its bounds, the imported editors
// locked while linked, the import journalled.
#include "sources/tests/source_calc_fixture.h"
#include "sources/tests/hv_project_fixture.h"

#include "document/project_document.h"
#include "exchange/exchange_history.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "sources/hv_gateway_dialog.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "sources/source_hv_tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include <optional>

namespace fer::calctest {
namespace {

// The texts of the last dialog shown.
QString Dernier()
{
    // With no dialog shown the result is an empty string, so a contains() check simply fails and
    // back() is not called on an empty list. The bar joins the two texts so that one contains()
    // can match either of them.
    const auto& l = platform::DialogTestHook::shown();
    return l.isEmpty() ? QString() : l.back().instruction + QLatin1Char('|') + l.back().content;
}

// Runs the import with its outside parts replaced: the opener of HV projects, the gateway's
// execution and the tools offered are hooks each test fills, and the voltage question is answered
// by Repond.
class SourceImportHT : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        window->FRecCan.DefVar.CODE_NORME = 122;
        // Three values PrepareImportHT has to change: 2 becomes 4, the forcing is dropped and 0.5
        // returns to 0. Starting from the expected results would prove nothing.
        src().FData.CaractSource = 2;
        src().FData.RXQForce = true;
        src().FData.RQMax = 0.5f;
    }
    void TearDown() override
    {
        // The hooks outlive a test's body, while the gateway lambda below holds that body's locals
        // by reference; left set, it would dangle in the next test.
        OuvreAffaireHT = nullptr;
        ExecPasserelleHT = nullptr;
        SourceHVToolsOf = nullptr;
        SourceCalc::TearDown();
    }
    // Builds the answer to the voltage question. An empty optional plays Cancel: it returns false
    // and leaves value untouched.
    TDemandeReel Repond(std::optional<double> reponse)
    {
        // The answer is captured by copy but the fixture through this, so the function must not
        // outlive the test.
        return [this, reponse](const QString& caption, const QString& prompt, double& value, double min, double max) {
            // Recorded before value is overwritten, so demande.value is what the question
            // proposed, not what was answered.
            demande = {caption, prompt, value, min, max};
            if (!reponse)
                return false;
            value = *reponse;
            return true;
        };
    }
    // Holds the last question only; another one replaces it.
    struct Demande {
        QString caption, prompt;
        double value = 0, min = 0, max = 0;
    } demande;
};

// A transformer without LV voltage: asked between the no-load voltage / 1.15
// and the no-load voltage (410 V: 356.52 V to 410 V, named 357 V and 410 V).
TEST_F(SourceImportHT, TheServiceVoltageIsAskedWithinItsBounds)
{
    TMyRecHT r;
    r.PSource = 1000;
    r.UVideTransfo = 410;
    r.UTransfo = 0;
    r.UnQ = 15000;
    r.Catalogue = "Cat";
    r.RecSelectHT.CableHT.LongueurCableHT = 120;
    r.RecSelectHT.ckFerlanHT = 1;
    {
        // Each model gets its own scope, so that no two work on src() at the same time.
        TGenFormModel model(src());
        model.FirstInit();
        model.PrepareImportHT();
        EXPECT_EQ(model.Record().CaractSource, 4);
        EXPECT_FALSE(bool(model.Record().RXQForce));
        EXPECT_FLOAT_EQ(model.Record().RQMax, 0);
        // 380.4 lies between 356.52 and 410 and is stored as 380. Rounding and truncation both
        // give 380, so this value does not tell them apart.
        ASSERT_TRUE(model.ChargerDataBT(r, Repond(380.4)));
        EXPECT_EQ(demande.caption, "Tension de service");
        EXPECT_EQ(demande.prompt, "Veuillez saisir la tension de service.\rLa valeur doit être comprise entre 357 "
                                  "V≤U Service≤410 V.");
        // The bound passed is the exact quotient, 410 / 1.15 = 356.5217, while the prompt shows it
        // as 357: an answer of 356.6 is below the text's figure yet within the bounds.
        EXPECT_NEAR(demande.min, 356.52, 0.005);
        EXPECT_DOUBLE_EQ(demande.max, 410);
        EXPECT_NEAR(410 / 1.15, 356.52, 0.005);
        EXPECT_EQ(model.Record().UTransfo, 380);
        EXPECT_EQ(model.Record().PSource, 1000);
        EXPECT_EQ(model.Record().CatalogueTransfo.text(), "Cat");
        model.FinImportHT();
        EXPECT_TRUE(model.LienHT());
        EXPECT_TRUE(model.Record().ARecalculer);
        EXPECT_FLOAT_EQ(model.RecordHT().CableHT.LongueurCableHT, 120);
    }
    // The bounds are both accepted; the question cancelled cuts the link,
    // the values already copied staying.
    for (const double v : {410 / 1.15, 410.0}) {
        // The lower bound is computed, not typed: 356.52 would already fall just under 356.5217. A
        // strict comparison at either end would fail here.
        TGenFormModel model(src());
        model.FirstInit();
        EXPECT_TRUE(model.ChargerDataBT(r, Repond(v))) << v;
    }
    // Cancelling is no rollback: the power of 1000 is copied before the question and stays, while
    // the voltage remains 0.
    TGenFormModel model(src());
    model.FirstInit();
    EXPECT_FALSE(model.ChargerDataBT(r, Repond(std::nullopt)));
    EXPECT_FALSE(model.LienHT());
    EXPECT_EQ(model.Record().PSource, 1000);
    EXPECT_EQ(model.Record().UTransfo, 0);
}

// The gateway's transformer into the supply from the dialog's button; the
// HV editors locked while linked; the import in the journal.
TEST_F(SourceImportHT, TheImportFromTheDialogLocksTheImportedEditors)
{
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("Reseau.fht"));
    QFile f(fichier);
    // The file is left empty because only its existence counts here; the tables come from the
    // OuvreAffaireHT hook.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    OuvreAffaireHT = [](const QString&, QString&) { return std::make_unique<hvtest::TTables>(hvtest::Projet()); };
    SourceHVToolsOf = [] { return TSourceHVTools{true, false, {}, {}}; };
    // Plays the user in the gateway: OK is disabled until a transformer is selected. Each early
    // false ends the import there, so the checks on the supply fail instead of a disabled button
    // being clicked.
    ExecPasserelleHT = [&](TFrmPasserelleHT& p) {
        EXPECT_FALSE(p.BtnOK()->isEnabled());
        if (!p.OuvrirAffaireHT(fichier))
            return false;
        // The iterator walks the whole tree, so the transformer is found at whatever depth it
        // sits.
        for (QTreeWidgetItemIterator it(p.Arbre()); *it; ++it)
            if ((*it)->text(0) == "Poste 1")
                p.Arbre()->setCurrentItem(*it);
        if (!p.BtnOK()->isEnabled())
            return false;
        p.BtnOKClick();
        return p.result() == QDialog::Accepted;
    };
    TGenForm form(src());
    form.FirstInit();
    // The button needs both the tool offered by the hook and the standard 122 set in SetUp.
    ASSERT_TRUE(form.Model().MiseEnPage().Visible(QStringLiteral("BtnImportFerlanHT")));
    form.BtnImportFerlanHTClick();
    const TRecSource& s = form.Model().Record();
    EXPECT_TRUE(form.Model().LienHT());
    EXPECT_EQ(s.PSource, 630);
    EXPECT_EQ(s.UTransfo, 400);
    EXPECT_EQ(s.UVideTransfo, 410);
    EXPECT_EQ(s.CaractSource, 4);
    EXPECT_EQ(s.NbSourceMax, 2);
    EXPECT_DOUBLE_EQ(s.PccHTMax, 500);
    EXPECT_EQ(form.Model().RecordHT().ReperePosteHT.text(), "Poste 1");
    EXPECT_TRUE(s.ARecalculer);
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("dxUVideTransfo"))->isEnabled());
    EXPECT_FALSE(form.findChild<QWidget*>(QStringLiteral("dxLongueurCableHT"))->isEnabled());
    auto* lien = form.findChild<QCheckBox*>(QStringLiteral("CkImportHT"));
    ASSERT_TRUE(lien);
    EXPECT_TRUE(lien->isChecked());
    EXPECT_TRUE(lien->toolTip().endsWith("Reseau.fht")) << qPrintable(lien->toolTip());
    TGestionExchangeHistory& journal = TGestionExchangeHistory::Of(window.get());
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(journal.NbEntryOf(TIOType::ioImportHT), 1);
    EXPECT_EQ(journal.EntriesOf(IOTypes(TIOType::ioImportHT)).front().IOObjet.text(), "C1, Poste 1, 630 kVA");
    EXPECT_EQ(DernierFichierImportHT(*window), fichier);
    // The gateway opened again offers the file and focuses the transformer imported.
    {
        // The record passed is a blank one, so the file and the transformer offered cannot come
        // from it.
        TFrmPasserelleHT encore(*window, TMyRecHT{});
        EXPECT_EQ(encore.Fichiers()->currentText(), fichier);
        ASSERT_TRUE(encore.OuvrirAffaireHT(fichier));
        ASSERT_TRUE(encore.Arbre()->currentItem());
        EXPECT_EQ(encore.Arbre()->currentItem()->text(0), "Poste 1");
        EXPECT_TRUE(encore.BtnOK()->isEnabled());
    }

    // Unticked and answered No: the link stays; Yes: it is cut and the editors free.
    platform::DialogTestHook::push(mrNo);
    // The answer is queued before the call because the question is asked inside it.
    form.CkImportHTChange(false);
    EXPECT_TRUE(form.Model().LienHT());
    EXPECT_TRUE(lien->isChecked());
    platform::DialogTestHook::push(mrYes);
    form.CkImportHTChange(false);
    EXPECT_FALSE(form.Model().LienHT());
    EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("dxLongueurCableHT"))->isEnabled());
}

TEST_F(SourceImportHT, AMissingOrTooOldProjectLoadsNothing)
{
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    const QString fichier = dir.filePath(QStringLiteral("Ancien.fht"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    OuvreAffaireHT = [](const QString&, QString&) { return std::make_unique<hvtest::TTables>(hvtest::Projet("2.7")); };
    TFrmPasserelleHT p(*window, TMyRecHT{});
    // The opener would supply a project for this path too; the refusal comes from the file not
    // existing.
    EXPECT_FALSE(p.OuvrirAffaireHT(dir.filePath(QStringLiteral("absent.fht"))));
    EXPECT_TRUE(Dernier().contains("n'est pas un chemin d'accès valide")) << qPrintable(Dernier());
    EXPECT_FALSE(p.OuvrirAffaireHT(fichier));
    EXPECT_TRUE(Dernier().contains("La version de l'affaire HT utilisée n'est pas valide")) << qPrintable(Dernier());
    EXPECT_EQ(p.Arbre()->topLevelItemCount(), 0);
    // With no opener set, an existing file is refused as not being an HV project, a different
    // message from that of a missing path.
    OuvreAffaireHT = nullptr;
    EXPECT_FALSE(p.OuvrirAffaireHT(fichier));
    EXPECT_TRUE(Dernier().contains("Le fichier '" + fichier + "' n'est pas une affaire Ferlan HT")) << qPrintable(Dernier());
}

} // namespace
} // namespace fer::calctest

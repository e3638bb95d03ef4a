// Editing a supply: the dialog's model and its rules, the dialog filled
// from the supply, and what OK and Cancel leave in the project.
#include "sources/tests/source_calc_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

class SourceDialog : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsFrom(shown, answer);
        window->FSecours->FData.Repere.setText("SECOURS");
        window->FSecours->FData.Schema = 3;
    }
    void TearDown() override
    {
        ExecGenForm = nullptr;
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    QStringList shown;
    int answer = mrNo;
};

TEST_F(SourceDialog, AReferenceTakenElsewhereIsRefused)
{
    struct Case {
        const char* typed;
        bool ok;
        const char* kept;
        const char* message;
    } cases[] = {
        {"TGBT", false, "SOURCE", "Le circuit 'TGBT' existe déjà. (C98)"},
        {"secours", false, "SOURCE", "Le circuit 'secours' existe déjà. (C98)"},
        {"   ", false, "SOURCE", ""},
        {"source", true, "source", ""},
        {" SRC\tNORD ", true, "SRC NORD", ""},
    };
    for (const Case& c : cases) {
        TGenFormModel model(src());
        QString message;
        EXPECT_EQ(model.SetRepere(c.typed, message), c.ok) << c.typed;
        EXPECT_EQ(model.Record().Repere.text(), c.kept) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        EXPECT_EQ(model.Modified(), c.ok) << c.typed;
    }
}

// The contents offered follow the earthing system; a value no longer
// offered is replaced by the first one that is.
TEST_F(SourceDialog, TheContentsFollowTheEarthingSystem)
{
    TGenFormModel model(src());
    ASSERT_EQ(model.Record().NatureAlim, TContenu::tc3PNT);
    model.SetSchema(1); // IT without neutral
    const std::vector<TValeurListe> permis = model.Contenus();
    EXPECT_TRUE(TGenFormModel::LibelleDe(permis, 2).isEmpty()) << "no neutral in IT without N";
    EXPECT_FALSE(TGenFormModel::LibelleDe(permis, int(model.Record().NatureAlim)).isEmpty());
    EXPECT_TRUE(model.Record().ARecalculer);
    model.SetContenu(2);
    EXPECT_NE(model.Record().NatureAlim, TContenu::tc3PNT) << "a contents not offered is refused";
    EXPECT_EQ(src().FData.Schema, 3) << "the supply is unchanged until the dialog is accepted";
}

// The dialog shows the supply; "Calculer" calculates what it holds: the
// worked transformer's 21.2 kA at the main board.
TEST_F(SourceDialog, TheDialogShowsTheSupplyAndCalculatesIt)
{
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    EXPECT_EQ(form.Repere()->text(), "SOURCE");
    EXPECT_EQ(form.Nature()->currentText(), "Transformateur HT/BT");
    EXPECT_EQ(form.Schema()->currentText(), "TN");
    EXPECT_EQ(form.Contenu()->currentText(), "3P+N+PE");
    EXPECT_EQ(form.Liaison()->currentText(), "Câbles unipolaires");
    form.BtnCalculClick();
    const QStringList lignes = [&] {
        QStringList l;
        for (int i = 0; i < form.ResultatsListe()->count(); ++i)
            l << form.ResultatsListe()->item(i)->text();
        return l;
    }();
    EXPECT_TRUE(lignes.contains("Ik3 Max au tableau : 21.16 kA")) << qPrintable(lignes.join("\n"));
    EXPECT_TRUE(lignes.contains("Source calculée")) << qPrintable(shown.join("\n"));
}

// OK: the record goes back into the project, the main board follows the
// new reference; the calculation is offered and, answered No, not run.
TEST_F(SourceDialog, AnAcceptedEditIsWrittenBack)
{
    ASSERT_TRUE(Calcule());
    ExecGenForm = [](TGenForm& form) {
        QString message;
        form.Model().SetRepere("SRC1", message);
        form.Model().SetLongueur(20);
        return true;
    };
    QStringList resultats;
    window->Views.ShowResults = [&resultats](const TRecCir& rec) { resultats << rec.DataSais.RepCir.text(); };
    EXPECT_TRUE(src().Show(false));
    window->Views.ShowResults = nullptr;
    EXPECT_EQ(resultats, QStringList{"SOURCE"}) << "the results window shows the supply's link";
    EXPECT_EQ(src().FData.Repere.text(), "SRC1");
    EXPECT_EQ(src().FData.LTRTGBT, 20);
    EXPECT_TRUE(src().FData.ARecalculer) << "not calculated: the question answered No";
    EXPECT_EQ(shown.filter("La source a été modifiée.").size(), 1) << qPrintable(shown.join("\n"));
    EXPECT_EQ(MainBoard().TabData.CircAmontN.text(), "SRC1");
    EXPECT_TRUE(window->FRecFer.DonEcranCir.DataSais.RepCir.isEmpty()) << "the work circuit is left";
}

// A new reference rebuilds the tree; the same one in another case does not.
TEST_F(SourceDialog, ARenameRebuildsTheTreeUnlessOnlyItsCaseChanges)
{
    struct Case {
        const char* nom;
        int rebuilt;
    } cases[] = {{"source", 0}, {"SRC2", 1}};
    for (const Case& c : cases) {
        int rebuilt = 0;
        window->RebuildTreeView = [&rebuilt] { ++rebuilt; };
        ExecGenForm = [&c](TGenForm& form) {
            QString message;
            form.Model().SetRepere(c.nom, message);
            return true;
        };
        EXPECT_TRUE(src().Show(false));
        EXPECT_EQ(src().FData.Repere.text(), c.nom);
        EXPECT_EQ(rebuilt, c.rebuilt) << c.nom;
        window->RebuildTreeView = nullptr;
        src().FData.Repere.setText("SOURCE");
    }
}

// The normal supply written back gives the backup supply its standard and
// installation method, and leaves it to recalculate.
TEST_F(SourceDialog, TheBackupFollowsTheNormalSuppliesStandard)
{
    TSource& b = *window->FSecours;
    b.FData.NameNorme.setText("AUTRE");
    b.FData.PoseG.setText("E");
    b.FData.ARecalculer = false;
    src().FData.NameNorme.setText("C1510002");
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetLongueur(11);
        return true;
    };
    EXPECT_TRUE(src().Show(false));
    EXPECT_EQ(b.FData.NameNorme.text(), "C1510002");
    EXPECT_EQ(b.FData.PoseG.text(), "F");
    EXPECT_TRUE(b.FData.ARecalculer);
}

// Answered Yes, the supply is calculated when the dialog closes.
TEST_F(SourceDialog, TheCalculationOfferedAtTheCloseRuns)
{
    answer = mrYes;
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetLongueur(12);
        return true;
    };
    EXPECT_TRUE(src().Show(false));
    EXPECT_FALSE(src().FData.ARecalculer) << qPrintable(shown.join("\n"));
    EXPECT_GT(MainBoard().NSData.ICCMaxTabTriN, 20e3);
    EXPECT_LT(MainBoard().NSData.ICCMaxTabTriN, 21.16e3) << "a longer link";
}

TEST_F(SourceDialog, CancelLeavesTheSupplyAsItWas)
{
    const TRecSource before = src().FData;
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetTension(230);
        return false;
    };
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0);
    EXPECT_EQ(MainBoard().TabData.RepTab.text(), "TGBT");
    EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join("\n"));
}

// A new backup supply cancelled leaves no backup: no reference, no copies.
TEST_F(SourceDialog, ANewBackupCancelledLeavesNoBackup)
{
    TSource& b = *window->FSecours;
    ExecGenForm = [](TGenForm&) { return false; };
    EXPECT_FALSE(b.Show(true));
    EXPECT_TRUE(b.FData.Repere.isEmpty());
    EXPECT_TRUE(b.FTabAval.TabData.RepTab.isEmpty());
    EXPECT_TRUE(b.FSaveData.Repere.isEmpty());
}

// Without a display nothing can answer the window: an existing supply is
// left as it is, a new one keeps its defaults.
TEST_F(SourceDialog, WithoutADisplayNoWindowOpens)
{
    const TRecSource before = src().FData;
    EXPECT_FALSE(src().Show(false));
    EXPECT_EQ(std::memcmp(&before, &src().FData, sizeof before), 0);
    EXPECT_FALSE(window->FSecours->Show(true)) << "no backup made without its dialog";
    src().FData.Repere.clear();
    EXPECT_TRUE(src().Show(true)) << "a new project's supply with its defaults";
    EXPECT_EQ(src().FData.Repere.text(), "SOURCE");
}

} // namespace
} // namespace fer::calctest

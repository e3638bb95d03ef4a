// The sample's normal supply edited in its dialog through its editors, as a
// user does: TN becomes TT (the conductors become 3P), "Calculer", the box
// about RA answered OK; then 3P+N, "Calculer". The group "Conducteurs" then
// shows the neutral beside the phases, with what the calculation gave it.
// And the link's core metal chosen.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"
#include "boardforms/board_form.h"
#include "platform/dbcontrols/vertical_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace fer::test {
namespace {

constexpr int kTT = 2;
constexpr int k3PN = 4;

// An entry of a list chosen as a user does.
void Choisit(QComboBox* box, int valeur)
{
    ASSERT_NE(box, nullptr);
    const int i = box->findData(valeur);
    ASSERT_GE(i, 0) << qPrintable(box->objectName()) << " " << valeur;
    box->setCurrentIndex(i);
    emit box->activated(i);
}

// The supply dialog of `source` (a new supply with `nouvelle`), `walk`
// playing the user; the dialogs' answers reset after it.
void Montre(TSource& source, bool nouvelle, std::function<bool(TGenForm&)> walk)
{
    ExecGenForm = std::move(walk);
    source.Show(nouvelle);
    ExecGenForm = nullptr;
    platform::DialogTestHook::reset();
}

TEST_F(SampleSizing, TheSupplyDialogShowsTheNeutralOfATTSupply)
{
    Open("Exemple");
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TSource* source = doc->Source(true);
    ASSERT_NE(source, nullptr);
    bool walked = false;
    Montre(*source, false, [&](TGenForm& form) {
        auto* calculer = form.findChild<QPushButton*>(QStringLiteral("BtnCalcul"));
        EXPECT_NE(calculer, nullptr);
        if (!calculer)
            return false;
        Choisit(form.Schema(), kTT);
        EXPECT_EQ(form.Contenu()->currentText(), "3P");
        calculer->click();
        Choisit(form.Contenu(), k3PN);
        calculer->click();
        EXPECT_FALSE(form.Model().Record().ARecalculer) << qPrintable(shown.join('\n'));
        const auto vu = [&](const char* nom) {
            auto* w = form.findChild<QWidget*>(QLatin1String(nom));
            return w && w->isVisibleTo(&form);
        };
        for (const char* nom : {"LblPhase", "dxNbPHG", "LblNEG", "dxNBNEG", "dxSNeNorme"})
            EXPECT_TRUE(vu(nom)) << nom;
        for (const char* nom : {"lbPE", "dxNBTG", "dxSPeNorme"})
            EXPECT_FALSE(vu(nom)) << nom;
        auto* label = form.findChild<QLabel*>(QStringLiteral("LblNEG"));
        EXPECT_TRUE(label && label->text() == QStringLiteral("Neutre :"));
        // The neutral's editors show what the calculation gave it.
        const TRecSource& r = form.Model().Record();
        auto* nombre = form.findChild<QSpinBox*>(QStringLiteral("dxNBNEG"));
        auto* section = form.findChild<QComboBox*>(QStringLiteral("dxSNeNorme"));
        EXPECT_TRUE(nombre && nombre->isEnabled() && nombre->value() == r.NbNEG);
        EXPECT_TRUE(section && section->isEnabled() && !section->currentText().isEmpty() &&
                    section->currentText() == r.SNeNorme.text())
            << (section ? qPrintable(section->currentText()) : "");
        EXPECT_GT(r.NbNEG, 0);
        EXPECT_GT(r.SNEG, 0.0f);
        walked = true;
        return false;
    });
    EXPECT_TRUE(walked) << "the supply dialog did not open";
}

// The sample's normal supply, its link of copper cables. Its cable freed
// ("Forcé" unticked) and calculated, then forced as calculated: aluminium
// chosen in "Ame:" takes the family's aluminium cable, and "Calculer" finds
// the copper sections too small for it; freed again, the link is sized in
// aluminium, with more section than in copper, and OK gives the supply the
// metal and the cable.
TEST_F(SampleSizing, AluminiumChosenForTheSampleSupplysLinkIsWhatItIsSizedIn)
{
    Open("Exemple");
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TSource* source = doc->Source(true);
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->FData.AmeLiaison, 1);
    bool walked = false;
    double cuivre = 0, aluminium = 0;
    QString famille;
    Montre(*source, false, [&](TGenForm& form) {
        auto* calculer = form.findChild<QPushButton*>(QStringLiteral("BtnCalcul"));
        auto* ame = form.findChild<QComboBox*>(QStringLiteral("dxAmeLiaison"));
        auto* libelle = form.findChild<QLabel*>(QStringLiteral("LblAme"));
        auto* force = form.findChild<QCheckBox*>(QStringLiteral("dxNBPHGforce"));
        EXPECT_TRUE(calculer && ame && libelle && force);
        if (!calculer || !ame || !libelle || !force)
            return false;
        EXPECT_TRUE(ame->isVisibleTo(&form) && ame->isEnabled());
        EXPECT_EQ(libelle->text(), QStringLiteral("Ame:"));
        EXPECT_EQ(ame->currentText(), QStringLiteral("Cuivre"));
        const TRecSource& r = form.Model().Record();
        // The copper link sized by the calculation, then forced as it is.
        EXPECT_TRUE(force->isChecked());
        force->click();
        calculer->click();
        EXPECT_FALSE(r.ARecalculer) << qPrintable(form.Model().EchecCalcul());
        cuivre = double(r.NbPHG) * r.SPHG;
        force->click();
        // Aluminium on the copper sections: too small.
        Choisit(ame, 2);
        EXPECT_EQ(r.AmeLiaison, 2);
        famille = r.TypKanTr.text();
        EXPECT_TRUE(famille.startsWith(QLatin1String("XLPE-1KV-AL"))) << qPrintable(famille);
        EXPECT_TRUE(r.ARecalculer && calculer->isEnabled());
        shown.clear();
        calculer->click();
        EXPECT_TRUE(r.ARecalculer);
        EXPECT_TRUE(shown.join('\n').contains(QStringLiteral("La section forcée est trop faible (C49)")))
            << qPrintable(shown.join('\n'));
        // Freed, sized in aluminium.
        force->click();
        calculer->click();
        EXPECT_FALSE(r.ARecalculer) << qPrintable(form.Model().EchecCalcul());
        EXPECT_EQ(r.AmeLiaison, 2) << "the calculation keeps the metal";
        EXPECT_EQ(r.TypKanTr.text(), famille);
        EXPECT_EQ(ame->currentText(), QStringLiteral("Aluminium"));
        aluminium = double(r.NbPHG) * r.SPHG;
        walked = form.BtnOKClick();
        return walked;
    });
    ASSERT_TRUE(walked) << "the supply dialog did not open or close";
    EXPECT_EQ(source->FData.AmeLiaison, 2);
    EXPECT_EQ(source->FData.TypKanTr.text(), famille);
    // Aluminium conducts less than copper: the same current takes more section.
    EXPECT_GT(cuivre, 0);
    EXPECT_GT(aluminium, cuivre);
}

// The sample's backup added as F3 adds it (a generator set), its power typed
// 250 kVA, "Calculer": each page reads the backup. "Complément" shows its
// touch-voltage limit among those its list offers and no substation
// conductor (a transformer's); the main board's "Ik/ΔU" page shows the backup
// side alone, with the currents the results give; OK leaves the board fed
// from both sides.
TEST_F(SampleSizingInProgram, TheBackupGeneratorsPagesReadTheBackup)
{
    Open("Exemple");
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TSource* source = doc->Source(false);
    ASSERT_NE(source, nullptr);
    source->FData.TypeGen = 2;
    source->DeleteSecours(false);
    bool walked = false;
    Montre(*source, true, [&](TGenForm& form) {
        EXPECT_FALSE(form.Model().IsNormal());
        EXPECT_EQ(form.Model().Record().NatSource, 2) << "a generator set";
        auto* puissance = form.findChild<QComboBox*>(QStringLiteral("dxPSource"));
        auto* calculer = form.findChild<QPushButton*>(QStringLiteral("BtnCalcul"));
        if (!puissance || !calculer) {
            ADD_FAILURE() << "no power or no Calculer";
            return false;
        }
        QStringList offered;
        for (int i = 0; i < puissance->count(); ++i)
            offered << puissance->itemText(i);
        EXPECT_TRUE(offered.contains(QStringLiteral("250"))) << qPrintable(offered.join(' '));
        puissance->setEditText(QStringLiteral("250"));
        emit puissance->lineEdit()->editingFinished();
        EXPECT_EQ(form.Model().Record().PSource, 250);
        calculer->click();
        const TRecSource& r = form.Model().Record();
        EXPECT_FALSE(r.ARecalculer) << qPrintable(shown.join('\n'));
        // "Complément": the limit 50 V, no substation conductor.
        auto* ul = form.findChild<QComboBox*>(QStringLiteral("dxULMaxi"));
        EXPECT_TRUE(ul && ul->currentText() == QStringLiteral("50 V")) << (ul ? qPrintable(ul->currentText()) : "");
        EXPECT_EQ(r.ULMaxi, 1);
        auto* po = form.findChild<QWidget*>(QStringLiteral("PnlPo"));
        EXPECT_TRUE(po && !po->isVisibleTo(&form)) << "the substation conductor is a transformer's";
        // The main board's "Ik/ΔU" page: the backup side, its figures those of the results.
        TTabForm* board = form.FormTableau();
        if (!board || !board->TSICC_Du) {
            ADD_FAILURE() << "no board pages";
            return false;
        }
        board->PageControl->setCurrentWidget(board->TSICC_Du);
        EXPECT_FALSE(board->dxDBEnhInspectorICCdUN->isVisibleTo(board->TSICC_Du)) << "the normal side's currents";
        EXPECT_TRUE(board->dxDBEnhInspectorICCdUS->isVisibleTo(board->TSICC_Du));
        platform::TcxDBEditorRow* ik3 = board->dxDBEnhInspectorICCdUS->RowByFieldName(QStringLiteral("ICCMaxTabTriS"));
        EXPECT_TRUE(ik3 && std::abs(ik3->Properties().Value().toDouble() - r.ICCMaxG) < 1.0)
            << (ik3 ? ik3->Properties().Value().toDouble() : -1) << " against " << r.ICCMaxG;
        EXPECT_GT(r.ICCMaxG, 0.0f);
        walked = true;
        return true;
    });
    EXPECT_TRUE(walked) << "the supply dialog did not open";
    EXPECT_EQ(doc->Source(false)->FTabAval.HorsData.ModeTab, 2) << "the main board is fed from both sides";
}

} // namespace
} // namespace fer::test

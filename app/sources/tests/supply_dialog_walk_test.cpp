// The sample's normal supply edited in its dialog through its editors, as a
// user does: TN becomes TT (the conductors become 3P), "Calculer", the box
// about RA answered OK; then 3P+N, "Calculer". The group "Conducteurs" then
// shows the neutral beside the phases, with what the calculation gave it.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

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

TEST_F(SampleSizing, TheSupplyDialogShowsTheNeutralOfATTSupply)
{
    Open("Exemple");
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TSource* source = doc->Source(true);
    ASSERT_NE(source, nullptr);
    bool walked = false;
    ExecGenForm = [&](TGenForm& form) {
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
    };
    source->Show(false);
    ExecGenForm = nullptr;
    platform::DialogTestHook::reset();
    EXPECT_TRUE(walked) << "the supply dialog did not open";
}

} // namespace
} // namespace fer::test

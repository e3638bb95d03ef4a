// The group "Conducteurs" of the supply dialog, offscreen: the neutral (or
// PEN) and protective-conductor rows shown, enabled and labelled by the
// supply's conductors, earthing system and link, and what the user types in
// them reaching the supply's record.
#include "sources/tests/source_calc_fixture.h"

#include "controls/record_dataset.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "sources/source_dialog.h"
#include "sources/source_form_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace fer::calctest {
namespace {

constexpr uint8_t kIT = 1, kTT = 2, kTN = 3, kITN = 4;

class SourceConductors : public SourceCalc {
protected:
    void SetUp() override
    {
        SourceCalc::SetUp();
        platform::AnswerDialogsFrom(shown, answer);
        window->FSecours->FData.Repere.setText("SECOURS");
        // Under the shipped standard a transformer is given by its Ukr.
        src().FData.CaractSource = 2;
        window->FRecCan.MaxCondParalManu = 4;
    }
    void TearDown() override
    {
        platform::DialogTestHook::reset();
        SourceCalc::TearDown();
    }
    template <class W>
    static W* Editeur(TGenForm& form, const char* name)
    {
        auto* w = form.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Keys typed into a box as a user does, then Enter.
    static void Tape(QWidget* w, const QString& texte)
    {
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
            spin->selectAll();
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->selectAll();
        for (const QChar c : texte) {
            QKeyEvent press(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period,
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
    }
    QStringList shown;
    int answer = mrOk;
};

// The rows by the rules of the layout: the neutral for a cable link whose
// conductors hold one (3P+N+PE, 3P+N, P+N+PE, P+N, 3P+PEN) under an earthing
// that distributes it, editable when the supply's contents let its section be
// chosen (a phase and neutral takes the phase's), labelled "PEN:" for a PEN of
// a TN supply; the protective conductor for a cable link whose conductors
// hold a PE. Their real sections are shown only for an AWG catalogue.
TEST_F(SourceConductors, TheRowsFollowTheConductorsTheEarthingAndTheLink)
{
    struct Case {
        TContenu contenu;
        uint8_t schema;
        TLiaison liaison;
        bool neutre, neutreActif;
        const char* libelle;
        bool pe;
    } cases[] = {
        {TContenu::tc3PNT, kTN, TLiaison::tlCable, true, true, "Neutre :", true},
        {TContenu::tc3PN, kTT, TLiaison::tlCable, true, true, "Neutre :", false},
        {TContenu::tc3P, kTT, TLiaison::tlCable, false, false, "Neutre :", false},
        {TContenu::tcPN, kTT, TLiaison::tlCable, true, false, "Neutre :", false},
        {TContenu::tc3PPEN, kTN, TLiaison::tlCable, true, true, "PEN:", false},
        {TContenu::tcPNT, kTN, TLiaison::tlCable, true, false, "Neutre :", true},
        {TContenu::tcPN, kTN, TLiaison::tlCable, true, false, "Neutre :", false},
        {TContenu::tc3PT, kTN, TLiaison::tlCable, false, false, "Neutre :", true},
        {TContenu::tc3P, kIT, TLiaison::tlCable, false, false, "Neutre :", false},
        {TContenu::tc3PN, kITN, TLiaison::tlCable, true, true, "Neutre :", false},
        {TContenu::tc3PNT, kTN, TLiaison::tlCableMulti, true, true, "Neutre :", true},
        {TContenu::tc3PPEN, kTN, TLiaison::tlCableMulti, true, true, "PEN:", false},
        {TContenu::tc3PNT, kTN, TLiaison::tlCEP, false, false, "Neutre :", false},
    };
    for (const Case& c : cases) {
        const std::string what = "contents " + std::to_string(int(c.contenu)) + ", earthing " +
                                 std::to_string(c.schema) + ", link " + std::to_string(int(c.liaison));
        SCOPED_TRACE(what);
        src().FData = Transformer630();
        src().FData.CaractSource = 2;
        src().FData.NatureAlim = c.contenu;
        src().FData.Schema = c.schema;
        src().FData.LiaisonTrTGBT = c.liaison;
        src().FData.CabMode = c.liaison == TLiaison::tlCEP          ? TModePol::mCEP
                              : c.liaison == TLiaison::tlCableMulti ? TModePol::MULTI
                                                                    : TModePol::UNI_Trefle;
        src().PrepareStandAloneCalcul();
        TGenForm form(src());
        form.FirstInit();
        // The case is the dialog's: its conductors and earthing offered as set.
        ASSERT_EQ(form.Model().Record().NatureAlim, c.contenu);
        ASSERT_EQ(form.Model().Record().Schema, c.schema);
        ASSERT_EQ(form.Model().Record().LiaisonTrTGBT, c.liaison);
        const auto vu = [&](const char* nom) {
            QWidget* w = Editeur<QWidget>(form, nom);
            return w && w->isVisibleTo(&form);
        };
        const auto actif = [&](const char* nom) {
            QWidget* w = Editeur<QWidget>(form, nom);
            return w && w->isEnabled();
        };
        for (const char* nom : {"LblNEG", "dxNBNEG", "dxSNeNorme"}) {
            EXPECT_EQ(vu(nom), c.neutre) << nom;
        }
        if (c.neutre) {
            for (const char* nom : {"dxNBNEG", "dxSNeNorme"}) {
                EXPECT_EQ(actif(nom), c.neutreActif) << nom;
            }
        }
        if (QLabel* l = Editeur<QLabel>(form, "LblNEG")) {
            EXPECT_EQ(l->text().toStdString(), c.libelle);
        }
        for (const char* nom : {"lbPE", "dxNBTG", "dxSPeNorme"}) {
            EXPECT_EQ(vu(nom), c.pe) << nom;
        }
        if (QLabel* l = Editeur<QLabel>(form, "lbPE")) {
            EXPECT_EQ(l->text().toStdString(), "PE:");
        }
        // The catalogue gives sections in mm²: no real section beside the labels.
        EXPECT_FALSE(vu("dxSNEG"));
        EXPECT_FALSE(vu("dxSTG"));
        // A row hidden takes no room, a row shown is beside the phases.
        EXPECT_EQ(vu("PnlNEG"), c.neutre);
        EXPECT_EQ(vu("PnlPE"), c.pe);
        EXPECT_EQ(vu("PnlPhase"), c.liaison != TLiaison::tlCEP);
    }
}

// Each editor of the rows typed as a user does: the record takes the value,
// the whole cable becomes forced (the calculation keeps what was typed), the
// supply is to be calculated again, and OK gives it to the supply. A
// standard section's real section is the catalogue's.
TEST_F(SourceConductors, AnEditOfEachRowReachesTheRecord)
{
    // The catalogue's labels of 95 and 50 mm² and their real sections.
    const QString l95 = QString::fromUtf8("95 mm²"), l50 = QString::fromUtf8("50 mm²");
    const double s95 = TFerCables::GetSecReelNorme(window.get(), window->FerCables->CodeFabricant(), l95);
    const double s50 = TFerCables::GetSecReelNorme(window.get(), window->FerCables->CodeFabricant(), l50);
    ASSERT_GT(s95, 0);
    ASSERT_GT(s50, 0);
    struct Case {
        const char* editeur;
        const char* tape; // typed, else the list's item `choisi`
        QString choisi;
        uint8_t nbPh, nbNe, nbPe;
        QString normeNe;
        float sNe;
        QString normePe;
        float sPe;
    } cases[] = {
        {"dxNBNEG", "3", {}, 2, 3, 2, {}, 240, {}, 240},
        {"dxNBTG", "1", {}, 2, 2, 1, {}, 240, {}, 240},
        {"dxNbPHG", "3", {}, 3, 2, 2, {}, 240, {}, 240},
        {"dxSNeNorme", "95", {}, 2, 2, 2, l95, float(s95), {}, 240},
        {"dxSPeNorme", nullptr, l50, 2, 2, 2, {}, 240, l50, float(s50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editeur);
        src().FData = Transformer630();
        src().FData.CaractSource = 2;
        // Nothing forced yet, the supply calculated.
        src().FData.NbPHGForce = src().FData.SPHGForce = src().FData.NbNEGforce = src().FData.SNEGForce =
            src().FData.STGForce = false;
        src().FData.ARecalculer = false;
        src().PrepareStandAloneCalcul();
        TGenForm form(src());
        form.FirstInit();
        QWidget* w = Editeur<QWidget>(form, c.editeur);
        ASSERT_TRUE(w && w->isVisibleTo(&form) && w->isEnabled());
        auto* combo = qobject_cast<QComboBox*>(w);
        if (c.tape) {
            Tape(combo ? static_cast<QWidget*>(combo->lineEdit()) : w, QString::fromLatin1(c.tape));
        } else {
            ASSERT_TRUE(combo);
            const int i = combo->findText(c.choisi);
            ASSERT_GE(i, 0) << qPrintable(c.choisi);
            combo->setCurrentIndex(i);
            emit combo->activated(i);
        }
        const TRecSource& r = form.Model().Record();
        EXPECT_EQ(r.NbPHG, c.nbPh);
        EXPECT_EQ(r.NbNEG, c.nbNe);
        EXPECT_EQ(r.NBTG, c.nbPe);
        EXPECT_EQ(r.SNeNorme.text(), c.normeNe);
        EXPECT_FLOAT_EQ(r.SNEG, c.sNe);
        EXPECT_EQ(r.SPeNorme.text(), c.normePe);
        EXPECT_FLOAT_EQ(r.STG, c.sPe);
        EXPECT_TRUE(r.NbPHGForce && r.SPHGForce && r.NbNEGforce && r.SNEGForce && r.STGForce);
        EXPECT_TRUE(r.ARecalculer);
        // The dialog shows it: the cable forced, "Calculer" offered.
        EXPECT_TRUE(Editeur<QCheckBox>(form, "dxNBPHGforce")->isChecked());
        EXPECT_TRUE(Editeur<QWidget>(form, "BtnCalcul")->isEnabled());
        // The record dataset the editors are bound to holds it.
        TJvKprFerDataset& ds = form.Model().Datasets().FerGen();
        EXPECT_EQ(ds.FieldByName(QStringLiteral("NBNEG")).AsInteger(), c.nbNe);
        EXPECT_EQ(ds.FieldByName(QStringLiteral("NBTG")).AsInteger(), c.nbPe);
        EXPECT_FLOAT_EQ(float(ds.FieldByName(QStringLiteral("SNEG")).AsFloat()), c.sNe);
        EXPECT_FLOAT_EQ(float(ds.FieldByName(QStringLiteral("STG")).AsFloat()), c.sPe);
        // OK: the supply's record.
        ASSERT_TRUE(form.BtnOKClick());
        EXPECT_EQ(src().FData.NbNEG, c.nbNe);
        EXPECT_EQ(src().FData.NBTG, c.nbPe);
        EXPECT_EQ(src().FData.SNeNorme.text(), c.normeNe);
        EXPECT_FLOAT_EQ(src().FData.STG, c.sPe);
        EXPECT_TRUE(src().FData.SNEGForce && src().FData.STGForce);
    }
}

// The forcing box governs the whole cable: unticked, no conductor stays
// forced and the supply is to be calculated again.
TEST_F(SourceConductors, UntickingTheForcingFreesEveryConductor)
{
    src().PrepareStandAloneCalcul();
    src().FData.ARecalculer = false;
    TGenForm form(src());
    form.FirstInit();
    auto* force = Editeur<QCheckBox>(form, "dxNBPHGforce");
    ASSERT_TRUE(force && force->isChecked());
    force->click();
    const TRecSource& r = form.Model().Record();
    EXPECT_FALSE(r.NbPHGForce || r.SPHGForce || r.NbNEGforce || r.SNEGForce || r.STGForce);
    EXPECT_TRUE(r.ARecalculer);
    EXPECT_TRUE(Editeur<QWidget>(form, "BtnCalcul")->isEnabled());
}

// A monitored-power connection is made of single conductors: two neutrals
// are kept as typed, with the message of the standard in force.
TEST_F(SourceConductors, AMonitoredPowerConnectionIsToldItTakesSingleConductors)
{
    const struct {
        int code;
        const char* message;
    } cases[] = {
        {122,
         "(NF C15100-1) § 52_La mise en parallèle de plusieurs conducteurs est interdite pour la réalisation du "
         "branchement NF C14-100"},
        {13, "La mise en parallèle de plusieurs conducteurs est interdite pour la réalisation du branchement NF C "
             "14100§5.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        window->FRecCan.DefVar.CODE_NORME = uint8_t(c.code);
        src().FData = Transformer630();
        src().FData.NatSource = 6;
        src().FData.NbPHG = src().FData.NbNEG = src().FData.NBTG = 1;
        src().PrepareStandAloneCalcul();
        TGenForm form(src());
        form.FirstInit();
        ASSERT_EQ(form.Model().Record().NatSource, 6);
        QWidget* w = Editeur<QWidget>(form, "dxNBNEG");
        ASSERT_TRUE(w && w->isVisibleTo(&form) && w->isEnabled());
        shown.clear();
        Tape(w, QStringLiteral("2"));
        EXPECT_EQ(form.Model().Record().NbNEG, 2);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front().contains(QString::fromUtf8(c.message))) << qPrintable(shown.front());
    }
}

} // namespace
} // namespace fer::calctest

// The supply dialog's editors of the link's metal, the phase's section, the
// busbar trunking, fire safety and fire class, the transformer's data and
// coupling, the network's frequency and harmonic rate, a battery's network,
// the sizing criteria, the touch-voltage limit, the peak currents and the HV
// page's details, offscreen: what the user does in each reaches the supply
// after OK, and each is shown and enabled as the layout says.
#include "sources/tests/source_dialog_cases.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "services/folders.h"
#include "sizing/sizing_services.h"
#include "sources/source_dialog.h"
#include "sources/source_form_layout.h"
#include "sources/source_form_model.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace fer::calctest {
namespace {

using SourceDialogEditors = SourceDialogCases;

// Keys typed into a box as a user does, then Enter.
void Tape(QWidget* w, const QString& texte)
{
    // Keys go to the combo's inner line edit, because that is the widget that takes the text. The
    // combo must therefore be an editable one.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        w = combo->lineEdit();
    // The old content is selected first so that the first key replaces it. Otherwise typing "220"
    // over 48 would add to the old digits.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        spin->selectAll();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    for (const QChar c : texte) {
        // Anything that is not a digit is sent with the period's key code, but with its own
        // character as the event's text. Line edits insert that text, so "5,5" arrives with its
        // comma and "NF C13-100" with its letters, spaces and hyphen.
        QKeyEvent press(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_Period, Qt::NoModifier,
                        QString(c));
        QApplication::sendEvent(w, &press);
    }
    // Enter ends the edit, so a box that waits for the end of typing before it passes its value on
    // does so here.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
}

// Choix and Frappe use the case's valeur; the other gestures leave it empty. Coche and Decoche
// also state how the box must stand when the dialog opens: unticked for Coche, ticked for Decoche.
enum class TGeste { Choix, Frappe, Coche, Decoche, Clic };

// One row of the table test below: the state to open the dialog on, one gesture in one editor, and
// the check on the supply. The state has to make the editor visible and enabled, and its starting
// value should differ from the expected one, or the check would pass without the gesture.
struct TEdition {
    const char* editeur;
    // The supply and its project before the dialog opens.
    std::function<void(TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT& h)> prepare;
    TGeste geste;
    QString valeur; // the list's value (Choix) or the text typed (Frappe)
    // The supply's records after OK.
    std::function<void(const TRecSource& r, const TRecSelectiviteHT& h)> verifie;
};

// For cases whose editor can already be used on the starting supply: nature 1, earthing 3, a cable
// link, the metric catalogue and the normal side.
void Rien(TProjectDocument&, TRecSource&, TRecSelectiviteHT&) {}

TEST_F(SourceDialogEditors, WhatIsDoneInEachEditorReachesTheSupplyAfterOK)
{
    // This is the window's own project and not a copy, so what a case's prepare changes in it
    // would last into the next case if the loop did not put DefVar back.
    TProjectDocument& projet = *window;
    // A copy by value, taken before any case runs. The loop starts every case from it and the test
    // ends by restoring it. The prepare functions change nothing else in the project, so this is
    // enough to keep the cases independent.
    const TDefVarSi norme = window->FRecCan.DefVar;
    const QString dizi = QStringLiteral("DIZI");
    // Narrowed to float to match the record's section, so that both sides of the comparison are
    // rounded alike.
    const auto sectionReelle = [&](const QString& label) {
        return float(TFerCables::GetSecReelNorme(window.get(), dizi, label));
    };
    // Builds a prepare function that sets just the standard's code. The code is captured by value
    // because the parameter is gone by the time the loop calls the function.
    const auto code = [](int c) {
        return [c](TProjectDocument& doc, TRecSource&, TRecSelectiviteHT&) { doc.FRecCan.DefVar.CODE_NORME = uint8_t(c); };
    };
    // A busbar trunking of the shipped catalogue.
    const QString base = Folders().RepBase();
    // The trunking cases name a .kan file, so the base folder points at the staged one while they
    // run. The former folder is kept in base and set again at the end.
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    // Turns the cable supply into a trunking one. Link and mode are changed together, as
    // Enregistrement pairs them, and the cable's family and forced flags are cleared so that
    // nothing chosen for the cable stays imposed on the trunking.
    const auto cep = [](TProjectDocument&, TRecSource& r, TRecSelectiviteHT&) {
        r.LiaisonTrTGBT = TLiaison::tlCEP;
        r.CabMode = TModePol::mCEP;
        r.ConstrucKan.setText("DiziCanalis.kan");
        r.TypKanTr.clear();
        r.NbPHGForce = r.SPHGForce = r.NbNEGforce = r.SNEGForce = r.STGForce = false;
    };
    // The starting figures all differ from those the battery cases type: 48 V against 220, 46 V
    // against 44, 4000 A against 5000, 100 A against 150 and 2000 A against 3000. An edit that
    // does not get through is therefore seen.
    const auto batterie = [](TProjectDocument&, TRecSource& r, TRecSelectiviteHT&) {
        r.NatSource = 8;
        r.Frequence = 3;
        r.NatureAlim = TContenu::tc2PT;
        r.UTransfo = 48;
        r.UnFinDech = 46;
        r.LiaisonTrTGBT = TLiaison::tlNeant;
        r.PSource = 0;
        r.ICCMaxG = 4000;
        r.ICCMonoG = 2000;
        r.INTransfo = 100;
    };
    // Prepares the HV page for a given kind of protection. Cases about the protection's own fields
    // pass 1, the others 0. The cable gets a length, and its codes and conductor count start at 1,
    // so the 2 or 3 set by a case is a real change.
    const auto ht = [](int nat) {
        return [nat](TProjectDocument& doc, TRecSource&, TRecSelectiviteHT& h) {
            doc.FRecCan.DefVar.CODE_NORME = 122;
            h.ProtHT.NatProtHT = TNatProtHT(nat);
            h.CableHT.LongueurCableHT = 100;
            h.CableHT.NbrCondHT = h.CableHT.IsolantCableHT = h.CableHT.DisposiCableHT = h.CableHT.AmeCableHT = 1;
        };
    };
    // Not a number as a whole, so toInt() gives 0 for it and the loop looks it up by its label
    // instead of its data.
    const QString l185 = QString::fromUtf8("185 mm²");
    const TEdition cas[] = {
        // The link's metal: a cable takes its family's aluminium variant.
        {"dxAmeLiaison", Rien, TGeste::Choix, "2",
         [](const TRecSource& r, const TRecSelectiviteHT&) {
             // The family's name is compared by its beginning alone, so any ending after the
             // aluminium variant's prefix is accepted.
             EXPECT_EQ(r.AmeLiaison, 2);
             EXPECT_TRUE(r.TypKanTr.text().startsWith(QLatin1String("XLPE-1KV-AL"))) << qPrintable(r.TypKanTr.text());
             EXPECT_TRUE(r.ARecalculer);
         }},
        // The phase's standard section and its real section; the cable forced.
        {"dxSPhNorme", Rien, TGeste::Choix, l185,
         [&](const TRecSource& r, const TRecSelectiviteHT&) {
             // Label and real section are two separate fields of the record, and the choice of one
             // list entry has to set both.
             EXPECT_EQ(r.SPhNorme.text(), l185);
             EXPECT_FLOAT_EQ(r.SPHG, sectionReelle(l185));
             EXPECT_TRUE(r.SPHGForce && r.NbPHGForce && r.SNEGForce && r.NbNEGforce && r.STGForce);
         }},
        {"dxPoseKan", cep, TGeste::Choix, "3",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.PoseKan, 3); }},
        {"dxTypKGforce",
         [&](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT& h) {
             // cep has to run first, since it clears the family that the next line sets. The
             // forced flag is then set so that the box opens ticked and can be unticked.
             cep(doc, r, h);
             r.TypKanTr.setText("DZBA1000");
             r.TypKGForce = true;
         },
         TGeste::Decoche, {}, [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FALSE(r.TypKGForce); }},
        // Fire safety, under a standard that shows it: both factors 1, the grouping one forced.
        {"dxFireSafety", code(7), TGeste::Coche, {},
         [](const TRecSource& r, const TRecSelectiviteHT&) {
             EXPECT_TRUE(r.FireSafety);
             EXPECT_FLOAT_EQ(r.KTG, 1);
             EXPECT_FLOAT_EQ(r.KNG, 1);
             EXPECT_TRUE(r.KNGForce);
             EXPECT_FALSE(r.KTGForce);
         }},
        // A class the manufacturer does not make for the family is forced.
        {"dxClasse", Rien, TGeste::Choix, "7",
         [&](const TRecSource& r, const TRecSelectiviteHT&) {
             EXPECT_EQ(r.CodeCPRCable, 7);
             // The expected flag is worked out from the catalogue instead of being written down,
             // so the case holds whether or not the catalogue lists class 7 for this family.
             EXPECT_EQ(bool(r.CodeCPRCableForce),
                       !TFerCables::ClasseExisteDansDB(window.get(), dizi, QStringLiteral("XLPE-1KV"), 7));
         }},
        // Released, the class is the family's first.
        {"dxClasseForce",
         [](TProjectDocument&, TRecSource& r, TRecSelectiviteHT&) {
             // The class starts forced, which gives a ticked box to release. The expected class is
             // then asked of the catalogue for the same manufacturer and family.
             r.CodeCPRCable = 7;
             r.CodeCPRCableForce = true;
         },
         TGeste::Decoche, {},
         [&](const TRecSource& r, const TRecSelectiviteHT&) {
             EXPECT_FALSE(r.CodeCPRCableForce);
             EXPECT_EQ(r.CodeCPRCable, TFerCables::FindFirstClasseOf(window.get(), dizi, QStringLiteral("XLPE-1KV")));
         }},
        // The transformer's data, typed with the comma or the point; R and X in mΩ.
        {"dxUccOuXd", Rien, TGeste::Frappe, "5,5",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.UccOuXd, 5.5f); }},
        {"dxPkrT",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.CODE_NORME = 122;
             r.CaractSource = 4;
         },
         TGeste::Frappe, "7.5", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Pkrt, 7.5f); }},
        {"dxRt",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.CODE_NORME = 122;
             r.CaractSource = 5;
             // The reactance is already there, so the typed resistance completes the pair. The box
             // is in mΩ and the record in Ω: "2,5" becomes 0.0025, and in the next case "12"
             // becomes 0.012.
             r.Xt = 0.012f;
         },
         TGeste::Frappe, "2,5", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Rt, 0.0025f); }},
        {"dxXt",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.CODE_NORME = 122;
             r.CaractSource = 5;
             r.Rt = 0.0025f;
         },
         TGeste::Frappe, "12", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Xt, 0.012f); }},
        {"dxXo",
         [](TProjectDocument&, TRecSource& r, TRecSelectiviteHT&) {
             r.NatSource = 2;
             r.CaractSource = 3;
             r.UccOuXd = 30;
         },
         TGeste::Frappe, "7", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Xo, 7); }},
        {"dxXSubt",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.RefCalculIk.setText("C15 500 (2018)");
             r.NatSource = 2;
             r.CaractSource = 3;
             r.UccOuXd = 30;
         },
         TGeste::Frappe, "15", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.XSubt, 15); }},
        {"dxTrans",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.RefCalculIk.setText("C15 500 (2018)");
             r.NatSource = 2;
             r.CaractSource = 3;
             r.UccOuXd = 30;
         },
         TGeste::Frappe, "80", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.Trans, 80); }},
        // The zero-sequence data of a YNyn transformer, under the standards that have it.
        {"dxXt0",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.CODE_NORME = 96;
             r.CaractSource = 5;
             // Coupling 4 is YNyn, the one that has zero-sequence data. The typed 3 mΩ is kept as
             // 0.003 Ω.
             r.CouplageTr = 4;
         },
         TGeste::Frappe, "3", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Xt0, 0.003f); }},
        {"dxUkr0",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.CODE_NORME = 96;
             r.CouplageTr = 4;
         },
         TGeste::Frappe, "25", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Ukr0, 25); }},
        {"dxCouplageTr", Rien, TGeste::Choix, "3",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.CouplageTr, 3); }},
        {"dxFrequence", Rien, TGeste::Choix, "2",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.Frequence, 2); }},
        // The harmonic rate of a class above 45 % under the current codes.
        {"dxTauxHarmo",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.CODE_NORME = 122;
             doc.FRecCan.DefVar.IsHarmoCEI = true;
             // The class and the starting rate go together: 46 is just above the class's 45 % and
             // the typed 60 is still inside it, so the rate can change without leaving the class.
             r.TypeHarmoniq = 5;
             r.TauxHarmo = 46;
         },
         TGeste::Frappe, "60", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.TauxHarmo, 60); }},
        // A battery's network.
        {"dxUTransfoDC", batterie, TGeste::Frappe, "220",
         [](const TRecSource& r, const TRecSelectiviteHT&) {
             // Typing the nominal voltage also moves the end-of-discharge voltage: 220 × 0.95 =
             // 209, in place of the 46 the case started with. The next case types the discharge
             // voltage on its own.
             EXPECT_EQ(r.UTransfo, 220);
             EXPECT_EQ(r.UnFinDech, 209) << "95 % of the new discharge voltage";
         }},
        {"dxUnFinDech", batterie, TGeste::Frappe, "44",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.UnFinDech, 44); }},
        {"dxWithPtMilieuDC", batterie, TGeste::Coche, {},
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_TRUE(r.WithPtMilieuDC); }},
        {"dxICCMaxGDC", batterie, TGeste::Frappe, "5",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.ICCMaxG, 5000); }},
        {"dxINTRANSFODC", batterie, TGeste::Frappe, "150",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.INTransfo, 150); }},
        {"dxICCMonoGdDC", batterie, TGeste::Frappe, "3",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.ICCMonoG, 3000); }},
        // "Complément".
        {"dxULMaxi", Rien, TGeste::Choix, "2",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.ULMaxi, 2); }},
        {"dxMetalSPo", Rien, TGeste::Choix, "2",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_EQ(r.MetalSPo, 2); }},
        {"dxDBIsCalcSI", Rien, TGeste::Decoche, {},
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FALSE(r.IsCalcSI); }},
        {"dxDBIsCalcCC", Rien, TGeste::Decoche, {},
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FALSE(r.IsCalcCC); }},
        {"dxIsCalcDU", Rien, TGeste::Decoche, {},
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FALSE(r.IsCalcDU); }},
        // The peak current of an upstream board under a marine standard.
        {"dxIp3SecHT",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             // The marine flag, the upstream board and the absence of a link together give the
             // state in which the peak-current boxes can be used. They take kA and the record
             // keeps A, so 40 becomes 40000.
             doc.FRecCan.DefVar.IsTypeMarine = true;
             r.NatSource = 3;
             r.LiaisonTrTGBT = TLiaison::tlNeant;
             r.ICCMaxG = 20000;
         },
         TGeste::Frappe, "40", [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_FLOAT_EQ(r.Ip3SecHT, 40000); }},
        {"dxIp1SecHT",
         [](TProjectDocument& doc, TRecSource& r, TRecSelectiviteHT&) {
             doc.FRecCan.DefVar.IsTypeMarine = true;
             r.NatSource = 3;
             r.LiaisonTrTGBT = TLiaison::tlNeant;
             r.ICCMaxG = 20000;
         },
         TGeste::Frappe, "12",
         [](const TRecSource& r, const TRecSelectiviteHT&) { EXPECT_DOUBLE_EQ(r.Ip1SecHT, 12000); }},
        // The HV page's details.
        {"dxDBNormeHT", ht(0), TGeste::Frappe, "NF C13-100",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.NormeHT.text(), "NF C13-100"); }},
        {"dxDBDRepCirHT", ht(0), TGeste::Frappe, "POSTE 1",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.ReperePosteHT.text(), "POSTE 1"); }},
        {"dxFabProtHT", ht(1), TGeste::Frappe, "FAB",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.ProtHT.FabProtHT.text(), "FAB"); }},
        {"dxModelProtHT", ht(1), TGeste::Frappe, "M1",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.ProtHT.ModelProtHT.text(), "M1"); }},
        {"dxDBRepProtHT", ht(1), TGeste::Frappe, "Q1",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.ProtHT.RepereProtHT.text(), "Q1"); }},
        {"dxDBRepCabHT", ht(0), TGeste::Frappe, "C1",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.CableHT.RepereCblHT.text(), "C1"); }},
        {"dxDBTypeCabHT", ht(0), TGeste::Frappe, "HTA1",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.CableHT.FamilleCableHT.text(), "HTA1"); }},
        {"dxTypeCourbeProtHT", ht(1), TGeste::Choix, "3",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.ProtHT.TypeCourbeProtHT, 3); }},
        {"dxDBSeuilIHTMax", ht(1), TGeste::Frappe, "100",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_FLOAT_EQ(h.ProtHT.SeuilIHTMax, 100); }},
        {"dxDisposiCableHT", ht(0), TGeste::Choix, "2",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.CableHT.DisposiCableHT, 2); }},
        {"dxAmeCableHT", ht(0), TGeste::Choix, "2",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.CableHT.AmeCableHT, 2); }},
        {"dxIsolantCableHT", ht(0), TGeste::Choix, "3",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.CableHT.IsolantCableHT, 3); }},
        {"dxNbrCond", ht(0), TGeste::Frappe, "2",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_EQ(h.CableHT.NbrCondHT, 2); }},
        {"dxSectionCableHT", ht(0), TGeste::Frappe, "95",
         [](const TRecSource&, const TRecSelectiviteHT& h) { EXPECT_FLOAT_EQ(h.CableHT.SCableHT, 95); }},
    };
    for (const TEdition& c : cas) {
        SCOPED_TRACE(c.editeur);
        // The standard is put back before prepare runs, because prepare may change it. In the
        // other order the case's own setting would be lost.
        window->FRecCan.DefVar = norme;
        TRecSource r = Enregistrement({1, 3, TLiaison::tlCable, false, true});
        // Zero-initialised, so the HV fields a case does not set start empty and do not come from
        // the case before.
        TRecSelectiviteHT h{};
        c.prepare(projet, r, h);
        // The supply is filled before PrepareStandAloneCalcul and before the dialog is built,
        // since the dialog opens on what the supply holds then.
        src().FData = r;
        src().FRecSelectiviteHT = h;
        src().PrepareStandAloneCalcul();
        TGenForm form(src());
        form.FirstInit();
        QWidget* w = form.findChild<QWidget*>(QLatin1String(c.editeur));
        ASSERT_NE(w, nullptr);
        // The editor's page shown.
        for (QWidget* p = w; p; p = p->parentWidget())
            if (form.PCGen()->indexOf(p) >= 0)
                form.PCGen()->setCurrentWidget(p);
        // isVisibleTo asks whether the editor would show if the dialog did, so the dialog need not
        // be on screen. An editor on a page that is not current would still count as hidden, which
        // is why its page was brought to the front.
        ASSERT_TRUE(w->isVisibleTo(&form)) << "the case shows the editor";
        // isEnabled also takes the parents into account, so a disabled group around the editor
        // fails the case too.
        ASSERT_TRUE(w->isEnabled()) << "the case lets it be used";
        switch (c.geste) {
        case TGeste::Choix: {
            auto* combo = qobject_cast<QComboBox*>(w);
            ASSERT_NE(combo, nullptr);
            // Lists are searched by the data of their entries first: "2" finds the entry whose
            // data is 2, whatever its label.
            int i = combo->findData(c.valeur.toInt());
            // toInt() gives 0 for a label such as "185 mm²", and an entry with data 0 could then
            // match by accident. A value of 0 is therefore always looked up by text.
            if (i < 0 || c.valeur.toInt() == 0)
                i = combo->findText(c.valeur);
            ASSERT_GE(i, 0) << qPrintable(c.valeur);
            combo->setCurrentIndex(i);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user, so the signal is emitted by hand.
            emit combo->activated(i);
            break;
        }
        case TGeste::Frappe: Tape(w, c.valeur); break;
        case TGeste::Coche:
        case TGeste::Decoche: {
            auto* box = qobject_cast<QCheckBox*>(w);
            ASSERT_NE(box, nullptr);
            // click() toggles the box, so the opposite state is required first. A box already in
            // the wanted state would be switched the wrong way.
            ASSERT_EQ(box->isChecked(), c.geste == TGeste::Decoche);
            box->click();
            break;
        }
        case TGeste::Clic: qobject_cast<QAbstractButton*>(w)->click(); break;
        }
        ASSERT_TRUE(form.BtnOKClick()) << qPrintable(shown.join('\n'));
        // The check reads the supply's own records and not the dialog's model, so it covers the
        // copy made by OK as well as the edit.
        c.verifie(src().FData, src().FRecSelectiviteHT);
        // Closes the PrepareStandAloneCalcul of this case before the next case overwrites the
        // supply.
        src().EndStandAloneCalcul();
    }
    window->FRecCan.DefVar = norme;
    Folders().SetRepBase(base);
}

// A value none of its list's entries offers changes nothing in the model:
// neither the supply's record nor its HV data.
TEST_F(SourceDialogEditors, AValueNoListOffersChangesNothing)
{
    using TCodeCableHT = TGenFormModel::TCodeCableHT;
    // The cases call the model's setters directly, because the dialog's lists would give no way to
    // pick such a value. Some values are out of range for any supply; others, such as a trunking
    // arrangement, are refused for this supply's kind.
    const struct {
        const char* quoi;
        std::function<void(TGenFormModel& m)> fait;
    } cas[] = {
        {"a third metal of the link", [](TGenFormModel& m) { m.SetAmeLiaison(3); }},
        {"no metal of the link", [](TGenFormModel& m) { m.SetAmeLiaison(0); }},
        {"a third metal of the substation conductor", [](TGenFormModel& m) { m.SetMetalSPo(3); }},
        {"direct current for a transformer", [](TGenFormModel& m) { m.SetFrequence(3); }},
        {"a direct-current touch voltage for a transformer", [](TGenFormModel& m) { m.SetULMaxi(3); }},
        {"YNyn under a standard without it", [](TGenFormModel& m) { m.SetCouplageTr(4); }},
        {"a seventh tripping curve", [](TGenFormModel& m) { m.SetTypeCourbeProtHT(6); }},
        {"a fourth HV core metal", [](TGenFormModel& m) { m.SetCodeCableHT(TCodeCableHT::Ame, 3); }},
        {"a busbar arrangement for a cable", [](TGenFormModel& m) { m.SetPoseKan(2); }},
    };
    // The coupling starts at a known value other than 4, and the supply has an HV protection and a
    // cable length, so that the coupling, curve and core-metal cases have something they could
    // change.
    src().FData.CouplageTr = 1;
    src().FRecSelectiviteHT.ProtHT.NatProtHT = TNatProtHT::pht_Disj;
    src().FRecSelectiviteHT.CableHT.LongueurCableHT = 100;
    src().PrepareStandAloneCalcul();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        // A new model for each case, built from the same supply, so one case cannot hide or cause
        // a change in the next.
        TGenFormModel model(src());
        model.FirstInit();
        // The copies are taken after FirstInit, so anything the opening itself adjusts is not
        // counted as an effect of the setter.
        const TRecSource avant = model.Record();
        const TRecSelectiviteHT avantHT = model.RecordHT();
        c.fait(model);
        // The whole record is compared byte by byte, so a side effect on any other field fails the
        // case, not just a change to the field the setter is named after.
        EXPECT_EQ(std::memcmp(&avant, &model.Record(), sizeof avant), 0);
        EXPECT_EQ(std::memcmp(&avantHT, &model.RecordHT(), sizeof avantHT), 0);
        EXPECT_FALSE(model.Modified());
    }
    src().EndStandAloneCalcul();
}

// A sizing criterion switched off says what the link goes without.
TEST_F(SourceDialogEditors, ACriterionSwitchedOffIsOutsideTheTechnicalApproval)
{
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    // Drops any message shown while the dialog opened, so that the count below is about the click
    // alone.
    shown.clear();
    form.findChild<QCheckBox*>(QStringLiteral("dxDBIsCalcSI"))->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.front().contains(QStringLiteral("Hors Avis Technique"))) << qPrintable(shown.front());
    EXPECT_TRUE(shown.front().contains(QStringLiteral("Surcharges"))) << qPrintable(shown.front());
    // Cleared again, or the message of the first box would be taken for one caused by the second.
    shown.clear();
    form.findChild<QCheckBox*>(QStringLiteral("dxIsCalcDU"))->click();
    EXPECT_TRUE(shown.isEmpty()) << "the voltage drop is the supply's own";
}

// The help buttons open the standard's documentation of its methods and
// that of fire safety.
TEST_F(SourceDialogEditors, TheHelpButtonsOpenTheirFiles)
{
    window->FRecCan.DefVar.CODE_NORME = 7;
    // The standard's name makes up the help file's name: C1510002 leads to MDP-C1510002.chm,
    // checked below.
    src().FData.NameNorme.setText("C1510002");
    src().PrepareStandAloneCalcul();
    QStringList ouverts;
    // The function that opens a help file is replaced for the test by one that notes the path, so
    // no viewer starts. The former one is kept to be put back once the dialog is gone.
    const auto avant = OuvreAideSource;
    OuvreAideSource = [&](const QString& f) { ouverts << f; };
    {
        TGenForm form(src());
        form.FirstInit();
        for (const char* nom : {"dxPoseHelp", "dxFireSafetyHelp"}) {
            auto* b = form.findChild<QToolButton*>(QLatin1String(nom));
            ASSERT_TRUE(b && b->isVisibleTo(&form)) << nom;
            b->click();
        }
    }
    OuvreAideSource = avant;
    ASSERT_EQ(ouverts.size(), 2);
    // Paths come in the order of the clicks, the method's help and then fire safety's. The end
    // alone is compared because the folder depends on the installation.
    EXPECT_TRUE(ouverts[0].endsWith(QStringLiteral("MDP-C1510002.chm"))) << qPrintable(ouverts[0]);
    EXPECT_TRUE(ouverts[1].endsWith(QStringLiteral("Firesafety.chm"))) << qPrintable(ouverts[1]);
}

// "..." of the phases: the link is calculated with nothing forced and the
// project asking for the list of counts × phase sections; the line chosen in
// it comes back forced.
TEST_F(SourceDialogEditors, TheListOfPhaseSectionsIsOfferedAndTheChoiceComesBackForced)
{
    src().PrepareStandAloneCalcul();
    TGenForm form(src());
    form.FirstInit();
    QStringList lignes;
    bool liste = false, libre = false;
    // Stands in for the list window. It is called in the middle of the click below, while the link
    // is being calculated, so it can see the temporary state that is gone once the click returns.
    ChoixListe() = [&](TProjectDocument& doc, int, int& num, const QString& texte, const QString&, const QString&) {
        liste = doc.FRecCan.AffListeSections;
        // The dialog's record is read during the calculation: the forced flags have to be off
        // here, though they are all on again after the choice.
        const TRecSource& r = form.Model().Record();
        libre = !r.NbPHGForce && !r.SPHGForce && !r.NbNEGforce && !r.SNEGForce && !r.STGForce;
        lignes = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // The chosen line is numbered from 1, so with four solutions num is 4 and the last one is
        // taken.
        num = int(lignes.size()); // the last solution offered
        return true;
    };
    auto* b = form.findChild<QToolButton*>(QStringLiteral("btNbcPh"));
    ASSERT_TRUE(b && b->isVisibleTo(&form) && b->isEnabled());
    b->click();
    // Removed straight after the click, before any assertion can leave the test, because the
    // function refers to local variables that would no longer exist.
    ChoixListe() = nullptr;
    ASSERT_FALSE(lignes.isEmpty()) << "no list was offered: " << qPrintable(form.Model().EchecCalcul());
    EXPECT_TRUE(liste);
    EXPECT_TRUE(libre) << "calculated with nothing forced";
    EXPECT_FALSE(window->FRecCan.AffListeSections);
    const TRecSource& r = form.Model().Record();
    // Columns are separated by tabs and the first holds the number of phase conductors, which the
    // record must have taken from the chosen line.
    EXPECT_EQ(QString::number(r.NbPHG), lignes.back().section(u'\t', 0, 0)) << qPrintable(lignes.join('\n'));
    EXPECT_TRUE(r.NbPHGForce && r.SPHGForce && r.NbNEGforce && r.SNEGForce && r.STGForce);
    ASSERT_TRUE(form.BtnOKClick());
    EXPECT_EQ(src().FData.NbPHG, r.NbPHG);
    EXPECT_TRUE(src().FData.NbPHGForce && src().FData.SPHGForce);
}

// The editors built for the layout are shown and enabled as it says, and
// their rows follow them, for every nature, earthing, link, catalogue and
// side, under the shipped standard's code and a current French one, marine
// or not.
TEST_F(SourceDialogEditors, TheirStatesFollowTheLayout)
{
    static const char* const kNouveaux[] = {
        "dxAmeLiaison", "LblAme", "dxSPHG", "btNbcPh", "dxPoseKan", "dxTypKGforce", "LblRefCana", "dxFireSafety",
        "dxFireSafetyHelp", "dxClasse", "LblClasse", "dxClasseForce", "dxDBValFS", "dxXSubt", "LblXSubt", "dxTrans",
        "LblTrans", "dxXt0", "LblXt0", "dxUkr0", "LblUkr0", "dxCouplageTr", "LblCouplageTr", "LblXd", "LblUkr",
        "dxFrequence", "dxTauxHarmo", "dxNormePSurveillee", "LblNormePSurveillee", "PanelDC", "dxWithPtMilieuDC",
        "dxSpo", "dxDBContribMotButton", "dxDBIsCalcSI", "dxDBIsCalcCC", "dxIsCalcDU", "dxDBInConso", "lbRapRatioIn",
        "dxTypeCourbeProtHT", "PnlSeuilsProtHT", "dxDBSeuilIHTMax", "dxDBSeuilTHTMin", "dxNbrCond", "dxAmeCableHT",
        "dxIsolantCableHT", "dxDisposiCableHT", "dxSectionCableHT", "LblVerifFerlanHTReseau", "dxIp3SecHT",
        "dxnSecHT", "dxIp1SecHT", "LblHorsAvisTech1", "LblSrceVital", "PnlHT", "dxPkrT", "dxRt", "dxXt", "dxXo",
        "dxUccOuXd"};
    const TDefVarSi norme = window->FRecCan.DefVar;
    int i = 0;
    for (const TCasDialogue& c : CasDialogue()) {
        SCOPED_TRACE(Decrit(c));
        // The standard in turn: the shipped one's code, a current French one
        // (the HV data apply, harmonic rates), a marine one.
        window->FRecCan.DefVar = norme;
        // The index moves on for each supply, so the three standards take turns over the 120
        // cases, 40 each.
        const int variante = i++ % 3;
        if (variante == 1) {
            window->FRecCan.DefVar.CODE_NORME = 122;
            window->FRecCan.DefVar.IsHarmoCEI = true;
        } else if (variante == 2) {
            window->FRecCan.DefVar.IsTypeMarine = true;
        }
        // The normal and the backup supply are two objects, and the record has to go into the one
        // its side names.
        TSource& s = Alimentation(c);
        s.FData = Enregistrement(c);
        // i has already been moved on, so the first case gets type 2. The types run through 1 to 5
        // and, as 3 and 5 share no factor, each type meets each of the three standards.
        s.FData.TypeHarmoniq = uint8_t(1 + i % 5);
        s.PrepareStandAloneCalcul();
        TGenForm form(s);
        form.FirstInit();
        // The layout is asked of the model after FirstInit, so it is worked out from the same
        // record the widgets were set up from.
        const genform::TMiseEnPage m = form.Model().MiseEnPage();
        for (const char* nom : kNouveaux) {
            QWidget* w = form.findChild<QWidget*>(QLatin1String(nom));
            ASSERT_NE(w, nullptr) << nom;
            // The widget must exist in every case, but it is compared only when the layout has a
            // rule for it.
            if (!m.Connu(QLatin1String(nom)))
                continue;
            // isHidden tells the widget's own state. isVisible would be false for everything here,
            // since the dialog is not shown.
            EXPECT_EQ(w->isHidden(), !m.Visible(QLatin1String(nom))) << nom;
            // This attribute is set when the widget itself was disabled. isEnabled would also be
            // false for a widget whose parent is disabled, and would blame it for its parent's
            // state.
            EXPECT_EQ(w->testAttribute(Qt::WA_ForceDisabled), !m.Enabled(QLatin1String(nom))) << nom;
        }
        // Each entry pairs a row with the editor whose rule governs it: the row must be hidden
        // exactly when that editor is, so that no empty line is left in the layout.
        for (const genform::TRangee& r : genform::RangeesMiseEnPage()) {
            QWidget* row = form.findChild<QWidget*>(QLatin1String(r.rangee));
            EXPECT_EQ(row->isHidden(), !m.Visible(QLatin1String(r.regle))) << r.rangee;
        }
        // The trunking's arrangement takes the method's place.
        if (m.Visible(QStringLiteral("dxPoseKan"))) {
            // Both editors use the same place, so showing the two at once would be a layout error
            // even if each followed its own rule.
            EXPECT_TRUE(form.findChild<QWidget*>(QStringLiteral("dxPoseG"))->isHidden());
        }
        s.EndStandAloneCalcul();
    }
    window->FRecCan.DefVar = norme;
}

} // namespace
} // namespace fer::calctest

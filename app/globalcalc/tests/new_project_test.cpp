// A project made new with the program's defaults, its supply given as a
// designer does (a 400 kVA transformer), five circuits made from the shipped
// styles as on the sheet, calculated: every circuit is sized; a circuit that
// fails shows its own reason on the run's pages.
#include "sample_sizing_fixture.h"
#include "shown_calculation.h"
#include "stored_records.h"

#include "boards/board_list.h"
#include "catalogues/puis_std.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/setting_editors.h"
#include "circuits/style_names.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/recalc_marks.h"
#include "globalcalc/calc_global.h"
#include "globalcalc/result_page.h"
#include "projectwindow/result_context.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "services/main_window_services.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QPushButton>
#include <QTimer>


using namespace fer;
using namespace fer::test;

namespace {

struct NewProject : SampleSizingInProgram {
    void SetUp() override
    {
        SampleSizingInProgram::SetUp();
        if (HasFatalFailure())
            return;
        // The program's defaults, styles and symbol library, as installed.
        const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        const QDir cfg(Folders().GetRepCFG());
        for (const char* name : {"Pravelo.wpa", "Pravelo.sty", "Pravelo.bib"}) {
            QFile::remove(cfg.filePath(QLatin1String(name)));
            ASSERT_TRUE(QFile::copy(stage.filePath(QLatin1String(name)), cfg.filePath(QLatin1String(name)))) << name;
        }
        // The supply dialog of a new project, answered as a designer does: 400 kVA, OK.
        ExecGenForm = [](TGenForm& form) {
            form.Model().SetPuissance(400);
            return true;
        };
        doc = std::make_unique<TMDIChild>();
        doc->ShowSourceDialog = [](TSource& source, bool nouvelle) { return source.Show(nouvelle); };
        doc->SetFileName(QString());
        ExecGenForm = nullptr;
        ASSERT_TRUE(doc->FNormale);
        ASSERT_EQ(doc->FNormale->FData.PSource, 400);
    }
    void TearDown() override
    {
        ExecGenForm = nullptr;
        SampleSizingInProgram::TearDown();
    }
    // A circuit of the built-in style `kind` with its load and conductors, as typed on the sheet.
    QString Add(int kind, const char* conso, TContenu contenu)
    {
        const int no = CirNew(*doc, BuiltInStyleName(kind, false));
        EXPECT_GT(no, 0) << kind;
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(no, rec));
        rec.DataSais.Consommation.setText(QLatin1String(conso));
        rec.DataSais.CabContenu = contenu;
        // The cable and its laying come from the style, which takes the program's defaults.
        EXPECT_EQ(rec.DataSais.TypCable.text(), QStringLiteral("XLPE-1KV (90°C)"));
        EXPECT_EQ(rec.DataSais.Pose.text(), QStringLiteral("C"));
        rec.DataSais.Longueur = 20;
        rec.DataSais.Dist1erRecep = 20;
        rec.DataResult.EtatCir = 2;
        if (doc->PuisStd)
            doc->PuisStd->SetIB(rec, false);
        EXPECT_TRUE(doc->EcritCir(no, rec, false, nullptr));
        return rec.DataSais.RepCir.text();
    }
};

TEST_F(NewProject, TheCircuitsOfANewProjectAreAllCalculated)
{
    // The defaults name device files whose breaking capacities cover the main board's prospective current.
    EXPECT_EQ(doc->FOptCalc.NameCons.PdjFichier.text(), QStringLiteral("DiziModulaires25kA.dmi"));
    const QStringList marks = {
        Add(3, "1.5kW", TContenu::tcPNT), // lighting
        Add(2, "16A", TContenu::tcPNT),   // socket outlets
        Add(1, "11kW", TContenu::tc3PT),  // motor
        Add(4, "18kW", TContenu::tc3PNT), // heating
        Add(6, "10kW", TContenu::tc3PNT), // a board's feeder
    };
    CalculGlobalAffaire(*doc, false, false);
    for (const QString& mark : marks) {
        SCOPED_TRACE(qPrintable(mark));
        const TRecCir r = Read(mark);
        const uint8_t etat = doc->Circuits().GetIdx(doc->Circuits().IndexOf(mark))->Etat;
        EXPECT_TRUE(etat == 0 || etat == 4 || etat == 8) << int(etat) << " " << r.DataResult.Cable.text().toStdString();
        EXPECT_FALSE(r.DataResult.Cable.text().startsWith(QStringLiteral("Erreur")));
        // The trials of the searches (the longest protected length…) are not its reasons.
        EXPECT_TRUE(doc->RaisonsErreur(mark).isEmpty()) << doc->RaisonsErreur(mark).join(QLatin1Char('/')).toStdString();
        EXPECT_FALSE(r.DataForc.RefInterne.isEmpty()) << "a device chosen";
        EXPECT_GT(r.DataResult.ICCMaxAm, 10.0f) << "the main board of 400 kVA (kA)";
        // The cumulated factor shown is that of the factors the run settled on.
        EXPECT_FLOAT_EQ(r.CirCoefs.KCumule,
                        r.DataSais.KT * r.DataSais.KN * r.DataSais.KexP * r.DataHors.KDesequil * r.KNeuCharge);
    }
    // The new project's main board sums its circuits.
    TRecTab tgbt{};
    doc->Tableaux().GetItems(1, tgbt);
    EXPECT_FLOAT_EQ(tgbt.TabData.kFoistT, 1.0f);
    EXPECT_GT(tgbt.BilanData.SigmaITab, 0.0f);
}

// A new project with its supply, main board, a sub-board fed from it and a
// few circuits on each, calculated, then calculated again: the second
// calculation gives the figures of the first, record for record.
TEST_F(NewProject, ASecondCalculationOfANewProjectGivesItsFigures)
{
    Add(3, "1.5kW", TContenu::tcPNT);
    Add(1, "11kW", TContenu::tc3PT);
    const QString feeder = Add(6, "10kW", TContenu::tc3PNT);
    const QString board = Read(feeder).CtrlX2.RepAval.text();
    ASSERT_FALSE(board.isEmpty()) << "the feeder's board made with it";
    SetTabName(*doc, board);
    const QString onBoard[] = {Add(3, "1kW", TContenu::tcPNT), Add(2, "16A", TContenu::tcPNT)};
    for (const QString& mark : onBoard)
        EXPECT_EQ(Read(mark).DataSais.TabAmont.text(), board);
    CalculGlobalAffaire(*doc, false, false);
    ASSERT_FALSE(doc->FCalculEchoue);
    const QMap<QString, QByteArray> first = Results(*doc);
    AffaireArecalculer(*doc, true);
    CalculGlobalAffaire(*doc, false, false);
    const QStringList differing = Differences(first, Results(*doc));
    EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
}

// A designer's 2 kW lighting circuit of 35 m of XLPE on the new 400 kVA main
// board (some 14 kA): 8.7 A under a 10 A breaker of the 25 kA modular range,
// whose let-through energy at the board's current (log-log between the class 3
// ceiling of 84 kA²s at 10 kA and the model's 106 kA²s at 15 kA: 103 kA²s at
// 14.3 kA) a 2.5 mm² XLPE conductor withstands ((143 × 2.5)² = 128 kA²s); its
// 1.6 % drop leaves it there.
TEST_F(NewProject, ATwoKilowattLightingCircuitOf35MetresTakes3G2Point5)
{
    const QString mark = Add(3, "2kW", TContenu::tcPNT);
    TRecCir rec = Read(mark);
    rec.DataSais.Longueur = 35;
    rec.DataSais.Dist1erRecep = 35;
    ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(mark), rec, false, nullptr));
    CalculGlobalAffaire(*doc, false, false);
    const TRecCir r = Read(mark);
    EXPECT_EQ(r.DataResult.EtatCir, 0) << r.DataResult.Cable.text().toStdString();
    EXPECT_FLOAT_EQ(r.DataForc.ProtCalibre, 10);
    EXPECT_EQ(r.DataResult.Cable.text(), QStringLiteral("3G2.5")) << r.DataResult.Critere.text().toStdString();
    EXPECT_GE(r.CirConformite.KS2PH, r.CirConformite.I2LimPH) << "k²S² against the curve's I²t";
    EXPECT_LT(r.DataResult.DUTotal, r.DataSais.DUmax);
}

// The supply of a new project, its main board and every circuit under it
// come out of the run calculated, and so again once the project was saved
// and opened from its file.
TEST_F(NewProject, TheSupplyAndTheMainBoardCountAsCalculatedAlsoAfterTheProjectIsReopened)
{
    const QStringList marks = {Add(3, "1.5kW", TContenu::tcPNT), Add(1, "11kW", TContenu::tc3PT)};
    const auto expectCalculated = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(doc->FNormale);
        EXPECT_FALSE(doc->FNormale->FData.ARecalculer);
        const QString main = doc->RepereTGBTN();
        ASSERT_FALSE(main.isEmpty());
        const int n = doc->TableauxItems().NoItem(main);
        ASSERT_GT(n, 0);
        EXPECT_EQ(int(doc->TableauxItems().GetIdx(n)->Etat), 0);
        TRecTab tgbt{};
        doc->Tableaux().GetItems(n, tgbt);
        EXPECT_EQ(int(tgbt.HorsData.ErroneTab), 0) << "the board's own record";
        for (const QString& mark : marks) {
            const uint8_t etat = doc->Circuits().GetEtatCir(doc->Circuits().IndexOf(mark));
            EXPECT_TRUE(etat == 0 || etat == 4 || etat == 8) << qPrintable(mark) << " " << int(etat);
        }
    };
    CalculGlobalAffaire(*doc, false, false);
    expectCalculated("after the run");
    const QString path = dir.filePath(QStringLiteral("nouveau.afr"));
    ASSERT_TRUE(doc->WriteProjectCopy(path));
    OpenFile(path);
    CalculGlobalAffaire(*doc, false, false);
    expectCalculated("opened from its file");
}

// A new project made with no one to answer the supply dialog takes the
// default supply, which a calculation can calculate.
TEST_F(NewProject, TheDefaultSupplyIsCalculable)
{
    ExecGenForm = nullptr;
    auto fresh = std::make_unique<TMDIChild>();
    fresh->ShowSourceDialog = [](TSource& source, bool nouvelle) { return source.Show(nouvelle); };
    fresh->SetFileName(QString());
    ASSERT_TRUE(fresh->FNormale);
    EXPECT_GT(fresh->FNormale->FData.PSource, 0);
    CalculGlobalAffaire(*fresh, false, false);
    EXPECT_FALSE(fresh->FNormale->FData.ARecalculer);
    const int n = fresh->TableauxItems().NoItem(fresh->RepereTGBTN());
    ASSERT_GT(n, 0);
    EXPECT_EQ(int(fresh->TableauxItems().GetIdx(n)->Etat), 0);
}

// A power no catalogue row has is refused at OK with the reason; a supply
// that holds one all the same (a file made elsewhere) stops the run, which
// says so and calls nothing under it calculated.
TEST_F(NewProject, ASupplyNoCatalogueRowMatchesIsRefusedAndStopsTheRun)
{
    const QString mark = Add(3, "1.5kW", TContenu::tcPNT);
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    ExecGenForm = [](TGenForm& form) {
        form.Model().SetPuissance(450);
        return true;
    };
    EXPECT_FALSE(doc->FNormale->Show(false)) << "OK refused";
    ExecGenForm = nullptr;
    EXPECT_TRUE(shown.join(u'\n').contains(QStringLiteral("Aucun transformateur de 450 kVA"))) << qPrintable(shown.join(u'\n'));
    EXPECT_EQ(doc->FNormale->FData.PSource, 400) << "the record keeps its row";

    doc->FNormale->FData.PSource = 450;
    doc->EcritSource(true);
    shown.clear();
    RunShownCalculation(*doc);
    const QString all = shown.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("Calcul interrompu : la source SOURCE n'a pas pu être calculée"))) << qPrintable(all);
    EXPECT_FALSE(all.contains(QStringLiteral("Calcul achevé"))) << qPrintable(all);
    EXPECT_TRUE(doc->FNormale->FData.ARecalculer);
    EXPECT_EQ(int(doc->TableauxItems().GetIdx(doc->TableauxItems().NoItem(doc->RepereTGBTN()))->Etat), 2);
    const int n = doc->Circuits().IndexOf(mark);
    EXPECT_EQ(int(doc->Circuits().GetIdx(n)->Etat), 2) << "not sized under a supply never calculated";
    EXPECT_EQ(int(doc->Circuits().GetEtatCir(n)), 2);
}

// A load no transformer of the catalogue can carry: the run says that the
// main board's load is beyond every transformer of the supply's catalogue
// (3150 kVA at 400 V give 3150 / (0.4 × √3) = 4547 A), not that a criterion
// matched nothing; the supply itself stays calculated.
TEST_F(NewProject, ALoadBeyondEveryTransformerOfTheCatalogueIsToldSo)
{
    Add(4, "50000kW", TContenu::tc3PNT);
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    RunShownCalculation(*doc);
    const QString all = shown.join(u'\n');
    EXPECT_TRUE(all.contains(QStringLiteral("dépasse le courant de tous les transformateurs du catalogue Standard : le "
                                            "plus puissant (3150 kVA) donne 4547 A.")))
        << qPrintable(all);
    EXPECT_FALSE(all.contains(QStringLiteral("aucun élément correspondant"))) << qPrintable(all);
    EXPECT_FALSE(doc->FNormale->FData.ARecalculer);
    const TSource::TPlusGrande plus = doc->FNormale->PlusGrandePuissanceCatalogue();
    EXPECT_EQ(plus.kva, 3150);
    EXPECT_NEAR(plus.courant, 4546.6, 0.1);
}

// A circuit the calculation cannot size names its own reason, as the log
// holds it, under its line on the page "Erreurs", in the list and in the
// results window.
TEST_F(NewProject, AFailedCircuitShowsItsOwnReason)
{
    // A modular breaker file of 6 kA on a main board of about 14 kA.
    const QString mark = Add(3, "1.5kW", TContenu::tcPNT);
    TRecCir rec = Read(mark);
    rec.CtrlX1.FicConst.setText(QStringLiteral("DiziModulaires.dmi"));
    rec.DataSais.ProtBase = 2;
    ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(mark), rec, false, nullptr));
    TFCalcGlobal dialog(*doc, nullptr);
    dialog.LitOptions(dialog.Options());
    dialog.FIsShowed = true; // the pages are written as when the dialog is shown
    TOptCalcAuto o = dialog.Options();
    o.ArretCirc = TCalcAutoArret::caa_Jamais; // no stop on the failure
    dialog.SetOptions(o);
    dialog.FBilanFait = dialog.PremLancement = dialog.Inited = true;
    dialog.acCalculerExecute();
    const QStringList reasons = doc->RaisonsErreur(mark);
    ASSERT_FALSE(reasons.isEmpty()) << "the reason the log holds";
    const QString errors = dialog.meErreurs->toPlainText();
    EXPECT_TRUE(errors.contains(QStringLiteral("Circuit: %1").arg(mark))) << qPrintable(errors);
    for (const QString& reason : reasons)
        EXPECT_TRUE(errors.contains(reason)) << qPrintable(errors);
    EXPECT_TRUE(dialog.meResults->toPlainText().contains(QStringLiteral("Erreur: ") + reasons.first()));
    // The results window's error row tells it too.
    EXPECT_TRUE(ResultContextOf(*doc, Read(mark)).errorText.contains(reasons.first()));
}

// A run that stops on a failed circuit says why in the message it stops with.
TEST_F(NewProject, TheStopOnAFailedCircuitNamesItsReason)
{
    const QString mark = Add(3, "1.5kW", TContenu::tcPNT);
    TRecCir rec = Read(mark);
    rec.CtrlX1.FicConst.setText(QStringLiteral("DiziModulaires.dmi"));
    rec.DataSais.ProtBase = 2;
    ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(mark), rec, false, nullptr));
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TFCalcGlobal dialog(*doc, nullptr);
    dialog.LitOptions(dialog.Options());
    dialog.FIsShowed = true;
    TOptCalcAuto o = dialog.Options();
    o.ArretCirc = TCalcAutoArret::caa_SurErreur;
    o.ValiderAlertes = true;
    dialog.SetOptions(o);
    dialog.FBilanFait = dialog.PremLancement = dialog.Inited = true;
    // The user answers the stop with "Continuer".
    QTimer continuer;
    QObject::connect(&continuer, &QTimer::timeout, &dialog, [&] {
        if (dialog.Button1->text() == QLatin1String("C&ontinuer"))
            dialog.acCalculerExecute();
    });
    continuer.start(10);
    dialog.acCalculerExecute();
    continuer.stop();
    const QStringList reasons = doc->RaisonsErreur(mark);
    ASSERT_FALSE(reasons.isEmpty());
    const QStringList stops = shown.filter(QStringLiteral("Vérifier les données de ce circuit"));
    ASSERT_FALSE(stops.isEmpty()) << qPrintable(shown.join(u'\n'));
    EXPECT_TRUE(stops.first().contains(reasons.first())) << qPrintable(stops.first());
}

// Motors of a new project made from the style "Moteur", single-phase (P+N+PE)
// and three-phase, on the 400 kVA main board, each opened on its sheet before
// the run as a designer does: each gets a motor breaker of the project's file,
// whose devices have no short-time delay, and a cable. The style's cos φ of
// 0.86; a motor of the standard receivers draws its table's electric power
// (its power over its efficiency): 0.75 kW single-phase 1071.43 W /
// (230.9 × 0.86) = 5.39 A, 4 kW three-phase 4545.45 / (√3 × 400 × 0.86) =
// 7.63 A; 2 kW single-phase, which the table has not, 2000 / (230.9 × 0.86) = 10.1 A.
TEST_F(NewProject, MotorsOpenedOnTheirSheetGetAMotorBreaker)
{
    struct Case {
        const char* conso;
        TContenu contenu;
        double ib; // A
    };
    const Case cases[] = {
        {"0.75kW", TContenu::tcPNT, 5.39}, {"2kW", TContenu::tcPNT, 10.07}, {"3kW", TContenu::tcPNT, 19.37},
        {"4kW", TContenu::tc3PT, 7.63},    {"11kW", TContenu::tc3PT, 20.29},
    };
    QStringList marks;
    for (const Case& c : cases) {
        const QString mark = Add(1, c.conso, c.contenu);
        marks << mark;
        TCirFormModel sheet(*doc);
        sheet.FirstInit(Read(mark), 3, false);
        TSettingEditors editors(sheet);
        editors.Update();
        EXPECT_FALSE(sheet.RecCir.CtrlX1.IsCCRetarde) << c.conso << ": no delayed device is asked of a motor breaker";
        ASSERT_TRUE(doc->EcritCir(doc->Circuits().IndexOf(mark), sheet.RecCir, false, nullptr));
    }
    CalculGlobalAffaire(*doc, false, false);
    for (int i = 0; i < marks.size(); ++i) {
        SCOPED_TRACE(cases[i].conso);
        const TRecCir r = Read(marks[i]);
        EXPECT_EQ(r.DataResult.EtatCir, 0) << r.DataResult.Cable.text().toStdString() << " "
                                           << doc->RaisonsErreur(marks[i]).join(QLatin1Char('/')).toStdString();
        EXPECT_NEAR(r.DataResult.IBC, cases[i].ib, 0.01);
        EXPECT_TRUE(r.DataForc.RefInterne.text().startsWith(QStringLiteral("DZT"))) << "a motor breaker chosen";
        EXPECT_GE(r.DataForc.ProtCalibre, r.DataResult.IBC);
    }
}

} // namespace

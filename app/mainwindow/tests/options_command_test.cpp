// "Options de calcul..." from the main window: on a copy of the sample a
// criterion turned off asks the carry-over question, becomes the project's
// option in one undo step and stays once the project is saved and opened
// again; without a project the defaults of the settings file take it; the
// DC adjustment of the power unit acts on the stored value both ways.
#include "calcrules/allowed_poles.h"
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/poles_option_dialog.h"
#include "globalcalc/calc_global.h"
#include "document/record_store.h"
#include "document/settings_file.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "mainwindow/options_command.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/work_views.h"
#include "records/fixed_part.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"
#include "calculation_driver.h"
#include "sample_projects_fixture.h"
#include "settings/calc_options_dialog.h"
#include "studies/routes/forms/cheminements.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <cstring>

using namespace fer;
using fer::test_support::CalculateWithF8;

namespace {

// Runs the calculation options command on copies of the sample project, with hooks standing in for
// the user at the options form and the message boxes. A test sets `clicks` and `answer`, or
// installs its own form hook, before it runs the command, then reads the result from the project's
// options, its circuit records, its log or the settings file. Some tests go straight to
// `ApplyCalculationOptions` and give the carry-over answer through a lambda, so no form is
// involved. Tests that loop over several cases drop the window at the end of each pass and open a
// separately named copy in the next.
class OptionsCommand : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // Each message box is recorded before it is answered. `answer` is read through `this` when
        // the box appears, so a test may change it at any point before the command runs.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shownDialogs << s;
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        // Boxes are found by object name and clicked, which toggles them: the resulting option
        // depends on the value the form was loaded with. An unknown name fails the test without a
        // null dereference. Returning true stands for accepting the form, false for leaving it.
        ExecOptCalcForm = [this](TOptCalcForm& form) {
            for (const char* name : clicks) {
                QCheckBox* box = form.findChild<QCheckBox*>(QLatin1String(name));
                EXPECT_NE(box, nullptr) << name;
                if (box)
                    box->click();
            }
            return true;
        };
    }
    void TearDown() override
    {
        // The hook outlives the test object while its lambda holds `this`, so it is cleared here;
        // otherwise a form opened later would call into a destroyed fixture.
        ExecOptCalcForm = nullptr;
        SampleProjectsFixture::TearDown();
    }
    int answer = kAffecterNouveaux;
    std::vector<const char*> clicks{"IsCalcDU"};
    QList<platform::DialogSnapshot> shownDialogs;
};

TEST_F(OptionsCommand, AVoltageDropTurnedOffIsAskedAboutAndKeptOnceSaved)
{
    TMainFerlan5& w = shown();
    const QString path = sampleCopy(QStringLiteral("options.afr"));
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    // The hook toggles the box, so the option has to start on for the command to turn it off.
    ASSERT_TRUE(child->FOptCalc.OptCalc.IsCalcDU);
    // Taken by value, because the command replaces the project's options and the comparisons below
    // need the earlier ones.
    const TOptCalcul before = child->FOptCalc;

    w.RunCommand(QStringLiteral("ActOutilOptions"), nullptr);
    EXPECT_FALSE(child->FOptCalc.OptCalc.IsCalcDU);
    // The seven fields counted from 0 in the dialog came back counted from 1.
    const TOptCalcul& after = child->FOptCalc;
    EXPECT_EQ(after.OptCalcProt.AvecSel, before.OptCalcProt.AvecSel);
    EXPECT_EQ(after.OptCalc.OptUC, before.OptCalc.OptUC);
    EXPECT_EQ(after.OptCalc.UConsom, before.OptCalc.UConsom);
    EXPECT_EQ(after.OptCalc.OptMagBas, before.OptCalc.OptMagBas);
    EXPECT_EQ(after.OptCalcCab.PECondT, before.OptCalcCab.PECondT);
    EXPECT_EQ(after.OptCalcCab.NbCabPE, before.OptCalcCab.NbCabPE);
    EXPECT_EQ(after.OptCalc.ReglageTh, before.OptCalc.ReglageTh);
    // The file name inside the options has to survive the trip through the dialog as well, not
    // just the numeric fields.
    EXPECT_EQ(after.NameCons.DisFichier.text(), before.NameCons.DisFichier.text());
    ASSERT_FALSE(shownDialogs.isEmpty());
    EXPECT_EQ(shownDialogs.last().instruction, "Des options de calcul ont changé");
    EXPECT_EQ(shownDialogs.last().customButtons.size(), 3);
    EXPECT_EQ(child->FProjectUndo->Journal().ListeUndo().last(), "Paramètres de calcul");

    child->SetAffModified(true);
    w.RunCommand(QStringLiteral("ActFileSave"), nullptr);
    child->SetAffModified(false);
    // The project is closed before the same path is opened again, so that the options checked
    // below come from the saved file and not from the copy still in memory.
    ASSERT_TRUE(w.SubWindowOf(child)->close());
    QCoreApplication::processEvents();
    TMDIChild* again = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->FOptCalc.OptCalc.IsCalcDU);
    // An option the test never clicked is still on after the reload, so the saved block did not
    // simply come back blank.
    EXPECT_TRUE(again->FOptCalc.OptCalc.IsCalcSI);
}

// The log's lines of the last section, as one text per line.
QStringList LogTexts(TMDIChild& child)
{
    QStringList texts;
    // A project without a log gives an empty list, so a test looking for a line fails on its
    // expectation instead of crashing.
    if (child.LogDial())
        for (const TLogLine& line : child.LogDial()->Entries())
            texts << line.text;
    return texts;
}

TEST_F(OptionsCommand, EveryParameterAgainReachesTheCircuitsAndTheChangesOnlyTheBoards)
{
    struct Case {
        int answer;
        bool circuitsOff; // the circuits' voltage drop is turned off
        const char* circuitsLine;
        const char* boardsLine;
    };
    // The two answers differ by one letter but not in a small way. `kAffecterTout` pushes every
    // parameter down again, so the circuits lose their voltage drop too; `kAffecterTous` carries
    // only the changes, which here modify the boards and leave every circuit as it was.
    for (const Case& c : {Case{kAffecterTout, true, "circuits modifiés", "distributions modifiées"},
                          Case{kAffecterTous, false, "Aucun circuit modifié", "distributions modifiées"}}) {
        TMainFerlan5& w = shown();
        // The answer is part of the file name, so the two passes work on different copies.
        TMDIChild* child = openedCopy(QStringLiteral("passes%1.afr").arg(c.answer));
        ASSERT_NE(child, nullptr);
        answer = c.answer;
        w.RunCommand(QStringLiteral("ActOutilOptions"), nullptr);
        const QString log = LogTexts(*child).join(QLatin1Char('\n'));
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.circuitsLine))) << log.toStdString();
        EXPECT_TRUE(log.contains(QString::fromUtf8(c.boardsLine))) << log.toStdString();
        int off = 0, toRecalculate = 0;
        // Circuits are numbered from 1, so the loop includes `Count()` itself.
        for (int i = 1; i <= child->Circuits().Count(); ++i) {
            TRecCir rec{};
            ASSERT_TRUE(child->LitCir(i, rec));
            // Adding the negated flag counts the circuits whose voltage drop is off; the next line
            // counts those in state 2 in the same way.
            off += !rec.IsCalcDU;
            toRecalculate += rec.DataResult.EtatCir == 2;
        }
        if (c.circuitsOff) {
            EXPECT_EQ(off, child->Circuits().Count());
            EXPECT_EQ(toRecalculate, child->Circuits().Count());
            EXPECT_TRUE(log.contains("Chute de tension  (Calculé -> Non calculé)")) << log.toStdString();
        } else {
            EXPECT_EQ(off, 0);
        }
        // `w` and `child` refer to objects of this window and must not be used past this point;
        // the next pass asks for them again.
        window.reset();
    }
}


TEST_F(OptionsCommand, AnArrangementForbiddenInAdvancedIsNoLongerChosenByTheCalculation)
{
    // The shipped standard's tables and the catalogues the calculation sizes with.
    const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
    // The tables are copied before the window is first shown. `QFile::copy` does not overwrite, so
    // a file already present in the install folder stays as it is.
    for (const QString& f : stage.entryList({QStringLiteral("C1510002.*")}, QDir::Files))
        QFile::copy(stage.filePath(f), install + QStringLiteral("Config/") + f);
    TMainFerlan5& w = shown();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    SetCatalogueDatabasesFolder(stage.path());
    InstallUpstream();
    TMDIChild* child = openedCopy(QStringLiteral("poles.afr"));
    ASSERT_NE(child, nullptr);
    // C5's receivers of no known harmonic class, as a project written before
    // the classes were given: its neutral is broken too (4P4D).
    {
        TRecCir feeder{};
        const int no = child->Circuits().NoItem(QStringLiteral("C5"));
        ASSERT_TRUE(child->LitCir(no, feeder));
        const TRecCir old = feeder;
        feeder.DataSais.TypeHarmoniq = 0;
        ASSERT_TRUE(child->EcritCir(no, feeder, false, &old));
    }
    // This first calculation gives the arrangement C5 gets while nothing is forbidden; that is the
    // one the test then forbids.
    CalculateWithF8(w);
    TRecCir c5{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C5"), c5));
    const uint8_t before = c5.CtrlX1.ProtNeutre;
    const int arrangement = PoleArrangementOfCode(before);
    // The index also selects the box to untick later, so the test stops here if C5 did not come
    // out with a four-pole arrangement.
    ASSERT_GE(arrangement, 4) << "C5, three phases and neutral under TN-S, has four poles: " << int(before);
    // "Avancé..." on the protection page: C5's arrangement unticked for TN-S.
    int opened = 0;
    // Replaces the fixture's hook for this test. It captures local variables by reference, so it
    // may only run while the test body is active.
    ExecOptCalcForm = [&](TOptCalcForm& form) {
        auto* avance = form.findChild<QPushButton*>(QStringLiteral("BtnPolesAutorises"));
        EXPECT_NE(avance, nullptr);
        if (!avance)
            return false;
        // The timer has to be queued before the click: `click()` does not return until the modal
        // dialog closes, and the queued call runs inside that dialog's own event loop. Queued
        // afterwards, it would come too late to accept the dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TPolesAutorises*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Counted so that the test can tell, once the command has returned, that the dialog
            // was really reached and exactly once.
            ++opened;
            QCheckBox* box = dialog->Box(QStringLiteral("TNS"), arrangement);
            EXPECT_TRUE(box->isChecked()) << "every arrangement allowed at first";
            box->click();
            dialog->accept();
        });
        avance->click();
        // Accepting the inner dialog must mark the outer form as changed, even though none of the
        // form's own boxes was clicked.
        EXPECT_TRUE(form.ParamChanged());
        return true;
    };
    w.RunCommand(QStringLiteral("ActOutilOptions"), nullptr);
    EXPECT_EQ(opened, 1);
    // The stored option is unpacked into one list of flags per earthing system, indexed by
    // arrangement, so the same index can be checked under TN-S and under TT.
    const TPolesBooleans allowed = PolesAutorises2Booleans(child->FOptCalc.OptCalcProt.PolesAutorises);
    EXPECT_FALSE(allowed.PolesTNS[size_t(arrangement)]);
    EXPECT_TRUE(allowed.PolesTT[size_t(arrangement)]) << "the other systems keep theirs";
    // F8: C5 takes another arrangement, one the option allows.
    CalculateWithF8(w);
    ASSERT_TRUE(child->LitCir(QStringLiteral("C5"), c5));
    // A different code alone would prove little: the circuit must also end in state 0, and the new
    // code must itself pass the filter.
    EXPECT_NE(c5.CtrlX1.ProtNeutre, before);
    EXPECT_EQ(c5.DataResult.EtatCir, 0) << int(before) << " -> " << int(c5.CtrlX1.ProtNeutre);
    EXPECT_TRUE(IsPoleFiltreAutorise(child->FOptCalc.OptCalcProt.PolesAutorises, 3, c5.CtrlX1.ProtNeutre))
        << int(c5.CtrlX1.ProtNeutre);
    // The modular breakers of C4 come in 4P4D alone: the calculation says why none suits.
    bool c4Told = false;
    // One pass checks both sides: no line about C5 may mention the pole filter, while at least one
    // about C4 must. `c4Told` stays true once such a line is found.
    for (const QString& line : LogTexts(*child)) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("C5")) && line.contains(QStringLiteral("filtrage des pôles")))
            << line.toStdString();
        c4Told = c4Told || (line.startsWith(QStringLiteral("C4")) && line.contains(QStringLiteral("filtrage des pôles")));
    }
    EXPECT_TRUE(c4Told);
}

TEST_F(OptionsCommand, UnchangedOptionsAskWhetherToApplyEverythingAgain)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = openedCopy(QStringLiteral("inchange.afr"));
    ASSERT_NE(child, nullptr);
    // With nothing to click, the form is accepted exactly as it was loaded, which is the case
    // under test.
    clicks.clear();
    const TOptCalcul before = child->FOptCalc;
    w.RunCommand(QStringLiteral("ActOutilOptions"), nullptr);
    ASSERT_FALSE(shownDialogs.isEmpty());
    // Instruction and content are joined, so the check does not depend on which of them carries
    // the question.
    EXPECT_TRUE((shownDialogs.last().instruction + shownDialogs.last().content)
                    .contains("Réappliquer tous les paramètres à tous les circuits et distributions ? (C77)"));
    EXPECT_EQ(child->FOptCalc.OptCalc.IsCalcDU, before.OptCalc.IsCalcDU);
}

TEST_F(OptionsCommand, WithoutAProjectTheDefaultsTakeTheChange)
{
    TMainFerlan5& w = shown();
    // The shipped defaults are copied only when the file is missing, since the command needs an
    // existing file to change.
    if (!QFile::exists(TSettingsFile::DefaultFileName())) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.wpa"),
                                TSettingsFile::DefaultFileName()));
    }
    // `QFile::copy` carries the source's permissions over, and a staged file may be read-only. The
    // owner's write bit is added to the existing permissions, leaving the others alone.
    QFile::setPermissions(TSettingsFile::DefaultFileName(),
                          QFile::permissions(TSettingsFile::DefaultFileName()) | QFileDevice::WriteOwner);
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    TOptCalcul stored{};
    // The options are read as raw bytes from a fixed offset straight into the structure, so its
    // size and layout must match what the file holds.
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof stored), &stored));
    // Kept apart because `stored` is overwritten by the second load. The click toggles the option,
    // so the test expects the opposite of this value whichever way the file started.
    const bool was = stored.OptCalc.IsCalcDU;
    w.RunCommand(QStringLiteral("ActOutilOptions"), nullptr);
    ASSERT_TRUE(settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof stored), &stored));
    EXPECT_EQ(bool(stored.OptCalc.IsCalcDU), !was);
    // Other messages may appear; only the carry-over question is ruled out, since there is no
    // project whose circuits could take the change.
    for (const platform::DialogSnapshot& s : shownDialogs)
        EXPECT_NE(s.instruction, "Des options de calcul ont changé") << "no carry-over question without a project";
}

TEST(OptionsCounting, TheDcAdjustmentActsOnTheStoredValueBothWays)
{
    struct Case {
        uint8_t shown; // counted from 0, as the dialog shows it
        bool battery;
        uint8_t stored;
    };
    // Shown 3 and 5 stand for the stored 4 and 6, which a battery supply maps to 2.
    for (const Case& c : {Case{3, true, 2}, Case{5, true, 2}, Case{4, true, 3}, Case{1, true, 2}, Case{3, false, 4},
                          Case{5, false, 6}}) {
        TOptCalcul shown;
        // The whole structure is cleared because the conversion takes all of it, while the test
        // sets a single field.
        std::memset(&shown, 0, sizeof shown);
        shown.OptCalc.UConsom = c.shown;
        // The shift to counting from 1 comes first, then the battery adjustment. Shown 4 becomes
        // 5, which a battery maps to 3; shown 1 becomes 2 and stays 2; without a battery, shown 3
        // is simply stored as 4.
        EXPECT_EQ(OptionsFromDialog(shown, c.battery).OptCalc.UConsom, c.stored) << int(c.shown) << c.battery;
    }
    TOptCalcul stored;
    std::memset(&stored, 0, sizeof stored);
    stored.OptCalc.UConsom = 5;
    stored.OptCalc.ReglageTh = 2;
    // The adjustment comes before the shift here: stored 5 becomes 3 for a battery and is shown as
    // 2. `ReglageTh` only shifts, from 2 to 1. Converting the result back gives 3 and not the
    // original 5, because the battery adjustment is not undone.
    const TOptCalcul shown = OptionsForDialog(stored, true);
    EXPECT_EQ(shown.OptCalc.UConsom, 2);
    EXPECT_EQ(shown.OptCalc.ReglageTh, 1);
    EXPECT_EQ(OptionsFromDialog(shown, true).OptCalc.UConsom, 3);
}

TEST_F(OptionsCommand, ChangedRouteOptionsReachingEveryCircuitHaveTheRoutesComputedAgain)
{
    struct Case {
        int answer;
        bool routeOptions;
        bool recomputed;
    };
    // The routes are computed again only when the route options changed and the answer reaches
    // every circuit; the second and third cases each lack one of the two conditions.
    for (const Case& c : {Case{kAffecterTous, true, true}, Case{kAffecterNouveaux, true, false},
                          Case{kAffecterTous, false, false}}) {
        shown();
        // Both values go into the name because `kAffecterTous` occurs in two cases, and the answer
        // alone would give them the same file.
        TMDIChild* child = openedCopy(QStringLiteral("routes%1%2.afr").arg(c.answer).arg(c.routeOptions));
        ASSERT_NE(child, nullptr);
        auto* routes = dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins));
        ASSERT_NE(routes, nullptr);
        // Cleared first, so that a flag found set afterwards can only come from applying the
        // options.
        routes->FRecalcArbre = routes->FRecalcTable = false;
        TOptCalcul chosen = child->FOptCalc;
        // Flipping an unrelated option gives every pass a real change to apply, including the one
        // where the route options are reported unchanged.
        chosen.OptCalc.IsCalcDU = !chosen.OptCalc.IsCalcDU;
        const TOptionsApplication applied =
            ApplyCalculationOptions(*child, chosen, true, [&c](bool) { return c.answer; }, c.routeOptions);
        // "Only new ones" may have been promoted to all by the change set.
        const bool recomputed = c.recomputed || (c.routeOptions && applied.answer == kAffecterTous);
        // The expectation uses the answer that was finally applied, not just the one given, so a
        // promoted answer counts as reaching every circuit.
        EXPECT_EQ(routes->FRecalcArbre, recomputed) << c.answer << " " << c.routeOptions;
        EXPECT_EQ(routes->FRecalcTable, recomputed) << c.answer << " " << c.routeOptions;
        window.reset();
    }
}

} // namespace

namespace {

TEST_F(OptionsCommand, SimultaneityByConsumptionClassesChecksTheClassesOnce)
{
    // Whatever the answer, the classes are analysed when the simultaneity
    // comes to follow them, and not when it leaves them.
    for (const int chosenAnswer : {kAffecterNouveaux, kAffecterTous}) {
        shown();
        TMDIChild* child = openedCopy(QStringLiteral("classes%1.afr").arg(chosenAnswer));
        ASSERT_NE(child, nullptr);
        ASSERT_NE(child->LogDial(), nullptr);
        // Counts the analysis lines in the log at the moment of each call, so calls before and
        // after a change can be compared.
        const auto analyses = [child] {
            int n = 0;
            for (const QString& line : child->LogDial()->Lines())
                n += line.contains(QStringLiteral("Analyse des classes de consommation des circuits"));
            return n;
        };
        TOptCalcul chosen = child->FOptCalc;
        // Moves to the other side of the setting: 1 becomes 0, and anything else becomes 1. The
        // test therefore works whichever way the sample is stored.
        chosen.OptBilanPuis.TypeCoefSimult = chosen.OptBilanPuis.TypeCoefSimult == 1 ? 0 : 1;
        const bool toClasses = chosen.OptBilanPuis.TypeCoefSimult == 1;
        const int before = analyses();
        ApplyCalculationOptions(*child, chosen, true, [chosenAnswer](bool) { return chosenAnswer; });
        EXPECT_EQ(analyses(), before + (toClasses ? 1 : 0)) << chosenAnswer;
        chosen.OptBilanPuis.TypeCoefSimult = toClasses ? 0 : 1;
        ApplyCalculationOptions(*child, chosen, true, [chosenAnswer](bool) { return chosenAnswer; });
        // The second change goes the opposite way, so exactly one of the two moves leads to the
        // classes. Starting from 0 the counts are +1 then +0; starting from 1 they are +0 then +1.
        // The total is one either way.
        EXPECT_EQ(analyses(), before + 1) << chosenAnswer;
        window.reset();
    }
}

} // namespace

TEST_F(OptionsCommand, SimultaneityByClassChosenGivesTheCircuitsOfAClassTheirRanksFactors)
{
    shown();
    TMDIChild* child = openedCopy(QStringLiteral("classes.afr"));
    ASSERT_NE(child, nullptr);
    // Were the sample already on classes, setting 1 further down would change nothing and the test
    // would show nothing.
    ASSERT_NE(child->FOptCalc.OptBilanPuis.TypeCoefSimult, 1);
    // C1 and C2 of TGBT in class 1 of the shipped set (1.0, 0.8, 0.5), C2 the larger current.
    TListCircuits& cirs = child->Circuits();
    for (const auto& [mark, ib] : {std::pair{"C1", 10.0f}, std::pair{"C2", 32.0f}}) {
        const int i = cirs.NoItem(QString::fromLatin1(mark));
        ASSERT_GT(i, 0);
        TRecCir r;
        cirs.GetItems(i, r);
        r.DataSais.ClasseConso = 1;
        // 0.3 is none of the set's factors, so a circuit that was left alone cannot be mistaken
        // for one that was given a factor.
        r.DataSais.KSimult = 0.3f;
        r.DataResult.IBC = ib;
        ASSERT_TRUE(TRecordStore(*child).WriteRecord(cirs, i, &r));
    }
    const auto factors = [child] {
        TRecCir c1, c2;
        EXPECT_TRUE(child->LitCir(QStringLiteral("C1"), c1));
        EXPECT_TRUE(child->LitCir(QStringLiteral("C2"), c2));
        // The fields are converted to plain floats, so the pair holds copies and can be compared
        // with the literal pairs below.
        return std::pair{float(c1.DataSais.KSimult), float(c2.DataSais.KSimult)};
    };
    // Another option changed: the classes are not looked at.
    TOptCalcul chosen = child->FOptCalc;
    chosen.OptCalc.IsCalcDU = !chosen.OptCalc.IsCalcDU;
    ApplyCalculationOptions(*child, chosen, true, [](bool) { return kAffecterNouveaux; });
    EXPECT_EQ(factors(), (std::pair{0.3f, 0.3f}));

    chosen.OptBilanPuis.TypeCoefSimult = 1;
    // The factors follow the rank by current: C2 with 32 A comes first and takes 1.0, C1 with 10 A
    // comes second and takes 0.8. This happens even though the answer is "only new ones", and both
    // circuits already exist.
    ApplyCalculationOptions(*child, chosen, true, [](bool) { return kAffecterNouveaux; });
    EXPECT_EQ(factors(), (std::pair{0.8f, 1.0f}));
}

namespace {

TEST_F(OptionsCommand, FromTheSheetThatOffersTheCableChoiceTheOptionsAreOnlyShown)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sampleCopy(QStringLiteral("sheet.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    struct Seen {
        // All three start true, so the checks for false after the first call can pass only if the
        // hook ran and found the controls hidden or disabled.
        bool ok = true, page = true, defaults = true;
    } seen;
    ExecOptCalcForm = [&seen](TOptCalcForm& form) {
        seen.ok = form.findChild<QWidget*>(QStringLiteral("BtnOK"))->isVisible();
        seen.page = form.findChild<QCheckBox*>(QStringLiteral("IsCalcDU"))->isEnabled();
        seen.defaults = form.findChild<QCheckBox*>(QStringLiteral("CHKDefaultOpts"))->isVisible();
        // The form is left without accepting, so looking at its state applies nothing to the
        // project.
        return false;
    };
    // The setting is shared by the whole window, so its value is kept here and put back at the end
    // of the test.
    const bool stored = w.Settings().AffChoixCables;
    w.Settings().AffChoixCables = true;
    w.ShowCalcOptionsFromSheet(*child);
    EXPECT_FALSE(seen.ok);
    EXPECT_FALSE(seen.page);
    EXPECT_FALSE(seen.defaults);
    // Without the cable choice, and from the command itself, the options are editable.
    for (const bool fromSheet : {true, false}) {
        // The first pass comes from the sheet with the cable choice off. The second uses the
        // command with the choice on, showing that the setting restricts only the way in from the
        // sheet.
        seen = Seen{};
        w.Settings().AffChoixCables = !fromSheet;
        if (fromSheet)
            w.ShowCalcOptionsFromSheet(*child);
        else
            w.ActOutilOptionsExecute(child);
        EXPECT_TRUE(seen.ok) << fromSheet;
        EXPECT_TRUE(seen.page) << fromSheet;
    }
    w.Settings().AffChoixCables = stored;
    child->SetAffModified(false);
}

} // namespace

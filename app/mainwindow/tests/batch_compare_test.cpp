// Switches of the batch comparison and the order of its run.
#include "mainwindow/batch_compare.h"
#include "helpers/fer_exceptions.h"
#include "mainwindow/command_line.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks the switch helpers on literal argument lists, then drives RunBatchCompare with a table of
// lambdas that record what the run asks for instead of doing it. BatchRun holds the recorded steps
// and reports beside the values a case can set beforehand. A test changes that object, or the
// TBatchCommands made from it, runs once, then reads back the steps, the reports and the
// TBatchOutcome. The recording lambdas point into the BatchRun, so it has to outlive the run.
platform::TStringList params(const QStringList& l) { return platform::TStringList(l); }

TEST(CommandLineSwitches, ComparisonModeAndValues)
{
    // The switch name and its value are matched whatever their case.
    EXPECT_TRUE(IsModeCompare(params({QStringLiteral("/bin/Pravelo"), QStringLiteral("/c=y")})));
    // The value has to be Y alone; a longer word that begins with Y does not turn the mode on.
    EXPECT_FALSE(IsModeCompare(params({QStringLiteral("/bin/Pravelo"), QStringLiteral("/C=YES")})));
    // On a system whose paths begin with a slash, a file name may contain "c=y"; only an argument
    // that is the switch as a whole counts.
    EXPECT_FALSE(IsModeCompare(params({QStringLiteral("/bin/Pravelo"), QStringLiteral("/home/c=y.afr")})));
    // The name is found whatever its case and the quotes round the value are dropped. The comma
    // stays, since turning "0,5" into a number is left to ReadTolerance.
    EXPECT_EQ(SwitchValue(params({QStringLiteral("/TOL=\"0,5\"")}), QStringLiteral("/tol")), QStringLiteral("0,5"));
    // An absent switch gives an empty text. QString() also equals an empty non-null string, so
    // this check does not tell the two apart.
    EXPECT_EQ(SwitchValue(params({QStringLiteral("a.afr")}), QStringLiteral("/TOL")), QString());
}

TEST(CommandLineSwitches, ToleranceReadsEitherSeparator)
{
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("0.5")), 0.5);
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("0,5")), 0.5);
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("2")), 2.0);
    // Text that is no number reads as 0 without an exception, so the result cannot be told from a
    // tolerance of 0.
    EXPECT_DOUBLE_EQ(ReadTolerance(QStringLiteral("cinq")), 0.0);
}

TEST(CommandLineSwitches, DifferencesFileLiesNextToTheProject)
{
    // The extension is recognised in capitals too, but the new name ends in a lower-case one:
    // Projet.AFR gives Projet~2.afr.
    EXPECT_EQ(DifferencesFileName(QStringLiteral("/p/Projet.AFR")), QStringLiteral("/p/Projet~2.afr"));
    // Another extension gives an empty name rather than one built from it.
    EXPECT_EQ(DifferencesFileName(QStringLiteral("/p/Projet.afz")), QString());
}

TEST(CommandLineSwitches, RelativeNamesBecomeAbsolute)
{
    // The second argument is the folder that relative names are joined to. The program's own name
    // stays as it is though it is relative, the value of /AFR= is resolved behind its equals sign,
    // /C=Y holds no file name, and /x/y.afr is already absolute.
    const QStringList out =
        AbsoluteCommandLine({QStringLiteral("Pravelo"), QStringLiteral("a/b.afr"), QStringLiteral("/AFR=m.afr"),
                             QStringLiteral("/C=Y"), QStringLiteral("/x/y.afr")},
                            QStringLiteral("/work/here"));
    EXPECT_EQ(out, (QStringList{QStringLiteral("Pravelo"), QStringLiteral("/work/here/a/b.afr"),
                                QStringLiteral("/AFR=/work/here/m.afr"), QStringLiteral("/C=Y"),
                                QStringLiteral("/x/y.afr")}));
}

struct BatchRun {
    QStringList steps;
    // The texts handed to the report command, in order; they are kept apart from the steps so that
    // the expected step lists do not have to mention them.
    QStringList reports;
    // Cleared by a case to mean that no project is open.
    QString project = QStringLiteral("/p/Projet.afr");
    // Returned by the overtime callback the tests pass; the callback reads it at each call, so it
    // may be set after the commands are made.
    bool late = false;
    // A calculation with nothing to complain of: no failure text, empty lists, and 7 circuits, the
    // total that the reasons quote as "sur 7".
    TBatchCalcResult calc{QString(), 7, {}, {}, {}, {}};
    // Empty lets the save succeed; otherwise it is the message of the exception the save throws.
    QString saveError;
    // The lambdas capture this object, not its values, so a change to project, calc or saveError
    // made after this call is still seen by the run. The commands readingLosses, importProblems,
    // settingsRefusals and logFailure are left unset here; a run has to get through without them,
    // and a case sets the one it needs.
    TBatchCommands commands()
    {
        TBatchCommands c;
        c.activeProjectFile = [this] { return project; };
        c.enableSaveHistory = [this] { steps << QStringLiteral("history"); };
        c.unlock = [this] { steps << QStringLiteral("unlock"); };
        c.calculate = [this] { steps << QStringLiteral("calculate"); };
        c.compare = [this] { steps << QStringLiteral("compare"); };
        c.setThreshold = [this](double t) { steps << QStringLiteral("threshold %1").arg(t); };
        c.writeDifferences = [this](const QString& d, const QString& p) {
            steps << QStringLiteral("diff ") + d + QLatin1Char(' ') + p;
        };
        c.closeComparison = [this] { steps << QStringLiteral("close"); };
        c.setReadOnly = [this] { steps << QStringLiteral("read-only"); };
        // The step is recorded before the throw, so a failed save still counts as attempted: the
        // "save fails" case expects both the step and bsNotSaved.
        c.saveLogAndProject = [this] {
            steps << QStringLiteral("save");
            if (!saveError.isEmpty())
                throw EFerError(saveError);
        };
        c.saveLog = [this] { steps << QStringLiteral("log"); };
        c.quit = [this] { steps << QStringLiteral("quit"); };
        c.calculationResult = [this] { return calc; };
        c.report = [this](const QString& reason) { reports << reason; };
        return c;
    }
};

// The calculation log beside the project, on a disk that refuses it.
std::function<void()> LogThatThrows(BatchRun& r)
{
    // Captures the caller's BatchRun through the reference parameter, so the returned function
    // stays usable after this call for as long as that object lives.
    return [&r] {
        // Recorded before the throw, so the tests can see that the log was attempted.
        r.steps << QStringLiteral("log");
        throw EFerFile(QStringLiteral("No space left on device"));
    };
}

TEST(BatchCompare, RunsEveryStepInOrder)
{
    BatchRun r;
    EXPECT_TRUE(RunBatchCompare(params({QStringLiteral("/C=Y"), QStringLiteral("/TOL=0.5"), QStringLiteral("/save=y")}),
                                r.commands(), [&] { return r.late; }));
    // The comparison runs twice, before and after the threshold of /TOL is set. The differences
    // are written while the comparison is still open, and the project is made read-only before it
    // is saved.
    EXPECT_EQ(r.steps,
              (QStringList{QStringLiteral("history"), QStringLiteral("unlock"), QStringLiteral("calculate"),
                           QStringLiteral("compare"), QStringLiteral("threshold 0.5"), QStringLiteral("compare"),
                           QStringLiteral("diff /p/Projet~2.afr /p/Projet.afr"), QStringLiteral("close"),
                           QStringLiteral("read-only"), QStringLiteral("save"), QStringLiteral("quit")}));
}

TEST(BatchCompare, OvertimeSkipsTheDifferencesAndTheSave)
{
    BatchRun r;
    // Late from the first time the run asks, with /SAVE=Y given: the missing save comes from the
    // overtime, not from the switches.
    r.late = true;
    EXPECT_TRUE(RunBatchCompare(params({QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y")}), r.commands(),
                                [&] { return r.late; }));
    // The differences step carries its two file names, so it is searched for in the joined text;
    // QStringList::contains would match only a whole entry.
    EXPECT_FALSE(r.steps.join(QLatin1Char(',')).contains(QStringLiteral("diff")));
    EXPECT_FALSE(r.steps.contains(QStringLiteral("save")));
    EXPECT_EQ(r.steps.last(), QStringLiteral("quit"));
}

TEST(BatchCompare, NoProjectQuitsAtOnce)
{
    BatchRun r;
    r.project.clear();
    // The overtime callback is empty here, so this path must work without one. The result is
    // false, where the overtime run above still returns true.
    EXPECT_FALSE(RunBatchCompare(params({QStringLiteral("/C=Y")}), r.commands(), {}));
    EXPECT_EQ(r.steps, QStringList{QStringLiteral("quit")});
}

TEST(BatchCompare, AFailingStepStillQuits)
{
    BatchRun r;
    TBatchCommands c = r.commands();
    // A plain standard exception, not one of the program's own: it too must be caught and lead to
    // the quit.
    c.calculate = [] { throw std::runtime_error("calcul"); };
    EXPECT_FALSE(RunBatchCompare(params({QStringLiteral("/C=Y")}), c, {}));
    EXPECT_EQ(r.steps.last(), QStringLiteral("quit"));
    EXPECT_FALSE(r.steps.contains(QStringLiteral("compare")));
}

TEST(BatchCompare, TheStatusAndTheReasonTellHowTheRunEnded)
{
    struct Case {
        const char* name;
        // Applied after the commands are made. It may change the BatchRun, whose values are read
        // during the run, or replace a command in the table.
        std::function<void(BatchRun&, TBatchCommands&)> damage;
        int status;
        // The whole text, compared exactly: the problems in the order they are met, then why the
        // project was not saved, joined by " ; ".
        QString reason;
        // Whether the save was attempted, not whether it succeeded.
        bool saved;
    } cases[] = {
        {"done", [](BatchRun&, TBatchCommands&) {}, bsDone, QString(), true},
        {"no project", [](BatchRun& r, TBatchCommands&) { r.project.clear(); }, bsNotOpened,
         QStringLiteral("l'affaire n'a pas été ouverte"), false},
        {"calculation throws",
         [](BatchRun&, TBatchCommands& c) { c.calculate = [] { throw EFerFile(QStringLiteral("C1510002.cof vide")); }; },
         bsFailed,
         QStringLiteral("calcul interrompu : C1510002.cof vide ; l'affaire n'a pas été enregistrée (le calcul s'est "
                        "arrêté avant la fin) : le fichier reste tel qu'il était"),
         false},
        {"comparison throws",
         [](BatchRun&, TBatchCommands& c) { c.compare = [] { throw EFerError(QStringLiteral("no such column: X")); }; },
         bsFailed,
         QStringLiteral("comparaison impossible : no such column: X ; l'affaire n'a pas été enregistrée (le traitement "
                        "s'est arrêté avant la fin) : le fichier reste tel qu'il était"),
         false},
        {"calculation stopped", [](BatchRun& r, TBatchCommands&) { r.calc.failure = QStringLiteral("source S1"); },
         bsFailed,
         QStringLiteral("calcul interrompu : source S1 ; l'affaire n'a pas été enregistrée (le calcul s'est arrêté "
                        "avant la fin) : le fichier reste tel qu'il était"),
         false},
        {"impossible supply value",
         [](BatchRun& r, TBatchCommands&) { r.calc.supplyFaults = {QStringLiteral("S1 : PccHTMin = NaN")}; },
         bsNotCalculated,
         QStringLiteral("S1 : PccHTMin = NaN ; l'affaire n'a pas été enregistrée (rien n'a été calculé) : le fichier "
                        "reste tel qu'il était"),
         false},
        {"records lost at the reading",
         [](BatchRun&, TBatchCommands& c) { c.readingLosses = [] { return QStringList{QStringLiteral("C3 : écarté")}; }; },
         bsReadWithLoss,
         QStringLiteral("affaire endommagée, réparée à la lecture avec des pertes : C3 : écarté ; l'affaire n'a pas été "
                        "enregistrée (ce qui a été perdu à la lecture serait perdu dans le fichier aussi) : le fichier "
                        "reste tel qu'il était"),
         false},
        {"import at the opening incomplete",
         [](BatchRun&, TBatchCommands& c) {
             // The calculation itself is fine in this case; an incomplete import is enough to make
             // the run fail and to hold back the save.
             c.importProblems = [] { return QStringList{QStringLiteral("C5 : écriture impossible")}; };
         },
         bsFailed,
         QStringLiteral("importation incomplète : C5 : écriture impossible ; l'affaire n'a pas été enregistrée "
                        "(l'importation n'a pas pris tout son fichier) : le fichier reste tel qu'il était"),
         false},
        {"import incomplete, then a circuit in error: the import's status",
         [](BatchRun& r, TBatchCommands& c) {
             // Both problems are told, but the import decides the status. A circuit in error does
             // not hold back the save by itself, as "circuits left" shows, so the refusal here
             // comes from the import.
             c.importProblems = [] { return QStringList{QStringLiteral("Ligne 4 : 1e40kW ramenée à 999999kW")}; };
             r.calc.inError = {QStringLiteral("C3")};
         },
         bsFailed,
         QStringLiteral("importation incomplète : Ligne 4 : 1e40kW ramenée à 999999kW ; 1 circuit(s) en erreur sur 7 : C3 "
                        "; l'affaire n'a pas été enregistrée (l'importation n'a pas pris tout son fichier) : le fichier "
                        "reste tel qu'il était"),
         false},
        {"import incomplete, then program data refused: the import's status",
         [](BatchRun& r, TBatchCommands& c) {
             // Here the two problems share the outcome: the status is the import's, while the
             // closing text gives the refused program data as the cause of the missing save.
             c.importProblems = [] { return QStringList{QStringLiteral("C5 : écriture impossible")}; };
             r.calc.dataFaults = {QStringLiteral("Normes.nrm : KIMAGPDJ = 5.6e-17")};
         },
         bsFailed,
         QStringLiteral("importation incomplète : C5 : écriture impossible ; données du programme refusées : Normes.nrm : "
                        "KIMAGPDJ = 5.6e-17 ; l'affaire n'a pas été enregistrée (des données du programme ont été "
                        "refusées) : le fichier reste tel qu'il était"),
         false},
        {"program data refused",
         [](BatchRun& r, TBatchCommands&) { r.calc.dataFaults = {QStringLiteral("Normes.nrm : KIMAGPDJ = 5.6e-17")}; },
         bsDataRefused,
         QStringLiteral("données du programme refusées : Normes.nrm : KIMAGPDJ = 5.6e-17 ; l'affaire n'a pas été "
                        "enregistrée (des données du programme ont été refusées) : le fichier reste tel qu'il était"),
         false},
        {"circuits left",
         [](BatchRun& r, TBatchCommands&) {
             // Each list is counted by itself against the 7 circuits, those not calculated first:
             // 2 of 7, then 1 of 7. The project is still saved, with the status bsNotCalculated.
             r.calc.notCalculated = {QStringLiteral("C2"), QStringLiteral("C3")};
             r.calc.inError = {QStringLiteral("C1")};
         },
         bsNotCalculated,
         QStringLiteral("2 circuit(s) non calculé(s) sur 7 : C2, C3 ; 1 circuit(s) en erreur sur 7 : C1"), true},
        {"save fails", [](BatchRun& r, TBatchCommands&) { r.saveError = QStringLiteral("No space left on device"); },
         bsNotSaved, QStringLiteral("enregistrement impossible : No space left on device"), true},
        {"late", [](BatchRun& r, TBatchCommands&) { r.late = true; }, bsOvertime,
         QStringLiteral("délai de traitement dépassé : l'affaire n'a pas été enregistrée"), false},
        // A log that cannot be written beside a file left as it was changes
        // neither the status nor the reason.
        {"records lost, the log not written",
         [](BatchRun& r, TBatchCommands& c) {
             c.readingLosses = [] { return QStringList{QStringLiteral("C3 : écarté")}; };
             c.saveLog = LogThatThrows(r);
         },
         bsReadWithLoss,
         QStringLiteral("affaire endommagée, réparée à la lecture avec des pertes : C3 : écarté ; l'affaire n'a pas été "
                        "enregistrée (ce qui a été perdu à la lecture serait perdu dans le fichier aussi) : le fichier "
                        "reste tel qu'il était"),
         false},
        {"program data refused, the log not written",
         [](BatchRun& r, TBatchCommands& c) {
             r.calc.dataFaults = {QStringLiteral("Normes.nrm : KIMAGPDJ = 5.6e-17")};
             c.saveLog = LogThatThrows(r);
         },
         bsDataRefused,
         QStringLiteral("données du programme refusées : Normes.nrm : KIMAGPDJ = 5.6e-17 ; l'affaire n'a pas été "
                        "enregistrée (des données du programme ont été refusées) : le fichier reste tel qu'il était"),
         false},
        // The user's settings could not be read: the defaults served, which
        // may not be the user's data: the project is left as it was.
        {"settings refused",
         [](BatchRun&, TBatchCommands& c) {
             // Shares its status with refused program data; only the reason tells the two apart.
             c.settingsRefusals = [] {
                 return QStringList{QStringLiteral("Le fichier de réglages /h/registry.ini ne peut pas être lu (fichier "
                                                   "spécial (tube nommé))")};
             };
         },
         bsDataRefused,
         QStringLiteral("réglages refusés : Le fichier de réglages /h/registry.ini ne peut pas être lu (fichier spécial "
                        "(tube nommé)) ; l'affaire n'a pas été enregistrée (les réglages n'ont pas été lus, ceux par "
                        "défaut ont servi) : le fichier reste tel qu'il était"),
         false},
        // A log told as not written beside a file left as it was joins the reason.
        {"records lost, the log refused",
         [](BatchRun& r, TBatchCommands& c) {
             c.readingLosses = [] { return QStringList{QStringLiteral("C3 : écarté")}; };
             // Unlike a saveLog that throws, a failure told through this command is added at the
             // end of the reason; the status stays that of the lost records.
             c.logFailure = [] { return QStringLiteral("le rapport de calcul /p/Projet.rap n'a pas pu être écrit (disque plein)"); };
         },
         bsReadWithLoss,
         QStringLiteral("affaire endommagée, réparée à la lecture avec des pertes : C3 : écarté ; l'affaire n'a pas été "
                        "enregistrée (ce qui a été perdu à la lecture serait perdu dans le fichier aussi) : le fichier "
                        "reste tel qu'il était ; le rapport de calcul /p/Projet.rap n'a pas pu être écrit (disque plein)"),
         false},
        {"calculation throws, the log not written",
         [](BatchRun& r, TBatchCommands& c) {
             // Two exceptions in one run: the log is still attempted after the calculation has
             // thrown, and the first exception alone gives the reason.
             c.calculate = [] { throw EFerFile(QStringLiteral("C1510002.cof vide")); };
             c.saveLog = LogThatThrows(r);
         },
         bsFailed,
         QStringLiteral("calcul interrompu : C1510002.cof vide ; l'affaire n'a pas été enregistrée (le calcul s'est "
                        "arrêté avant la fin) : le fichier reste tel qu'il était"),
         false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        BatchRun r;
        TBatchCommands c = r.commands();
        // Must follow commands(), because a case may replace entries of the table just made.
        k.damage(r, c);
        TBatchOutcome out;
        // /SAVE=Y is given in every case, so a missing save is due to the case alone.
        RunBatchCompare(params({QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y")}), c, [&] { return r.late; }, &out);
        EXPECT_EQ(out.status, k.status);
        EXPECT_EQ(out.reason, k.reason);
        EXPECT_EQ(r.steps.contains(QStringLiteral("save")), k.saved);
        // A project left as it was keeps the log of why beside it.
        EXPECT_EQ(r.steps.contains(QStringLiteral("log")), !k.saved && k.status != bsNotOpened && k.status != bsOvertime);
        EXPECT_EQ(r.steps.last(), QStringLiteral("quit"));
        // Each problem is told as it is met (into the project's log).
        EXPECT_EQ(r.reports.join(QStringLiteral(" ; ")), k.reason);
    }
}

// A report that cannot be made (the project's log refusing its line) ends
// the run as it would have ended: its status, its reason, and the program quits.
TEST(BatchCompare, AReportThatThrowsChangesNothingOfTheRunsEnd)
{
    const struct {
        const char* name;
        std::function<void(BatchRun&, TBatchCommands&)> damage;
        int status;
    } cases[] = {
        {"no project", [](BatchRun& r, TBatchCommands&) { r.project.clear(); }, bsNotOpened},
        {"calculation throws",
         [](BatchRun&, TBatchCommands& c) { c.calculate = [] { throw EFerFile(QStringLiteral("vide")); }; }, bsFailed},
        {"records lost",
         [](BatchRun&, TBatchCommands& c) { c.readingLosses = [] { return QStringList{QStringLiteral("C3")}; }; },
         bsReadWithLoss},
        {"save fails", [](BatchRun& r, TBatchCommands&) { r.saveError = QStringLiteral("disque plein"); }, bsNotSaved},
        {"late", [](BatchRun& r, TBatchCommands&) { r.late = true; }, bsOvertime},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BatchRun r;
        TBatchCommands c = r.commands();
        k.damage(r, c);
        // Set after the damage so that it replaces the recording report; r.reports therefore stays
        // empty and only the outcome can be checked.
        c.report = [](const QString&) { throw EFerFile(QStringLiteral("journal plein")); };
        TBatchOutcome out;
        EXPECT_NO_THROW(RunBatchCompare(params({QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y")}), c,
                                        [&] { return r.late; }, &out));
        EXPECT_EQ(out.status, k.status);
        EXPECT_FALSE(out.reason.isEmpty());
        // The reason stays that of the run's own problem; the report's failure must not replace it
        // or be added to it.
        EXPECT_FALSE(out.reason.contains(QStringLiteral("journal plein")));
        // value() gives an empty text for an index out of range, so a run that recorded no step
        // fails this check, whereas last() needs a list that is not empty.
        EXPECT_EQ(r.steps.value(r.steps.size() - 1), QStringLiteral("quit"));
    }
}

TEST(BatchCompare, ALongListOfCircuitsIsCut)
{
    TBatchCalcResult r;
    r.circuits = 40;
    for (int i = 1; i <= 12; ++i)
        r.notCalculated << QStringLiteral("C%1").arg(i);
    // Ten names are shown and the rest counted: 12 circuits leave "2 de plus". The count in front
    // is still the full 12.
    EXPECT_EQ(CalcResultReason(r),
              QStringLiteral("12 circuit(s) non calculé(s) sur 40 : C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, ... (2 de plus)"));
    EXPECT_TRUE(CalcResultReason(TBatchCalcResult{}).isEmpty());
}

} // namespace

// The main window's "Compare" command: the active project's test dump beside
// its file, compared with its reference dump in the comparison window; and
// the commands the batch comparison run drives.
#include "compare/dump_comparison.h"
#include "compare/export_rec.h"
#include "compare/forms/compare_window.h"
#include "projectwindow/mdi_child.h"
#include "mainwindow/batch_compare.h"
#include "mainwindow/main_window.h"

#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "document/backup_names.h"
#include "document/idx.h"
#include "document/source_data.h"
#include "sources/source.h"
#include "sources/source_values_check.h"
#include "helpers/data_file_faults.h"
#include "helpers/message_dialogs.h"
#include "helpers/fer_exceptions.h"
#include "platform/dialogs/unattended.h"
#include "platform/files/durable_file.h"
#include "platform/registry/registry.h"
#include "projectwindow/log_dial.h"

#include <QAction>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QFileInfo>
#include <QTimer>

#include <memory>

namespace fer {

namespace {
QString projectFileOf(const TMDIChild* child)
{
    if (!child)
        return {};
    if (!child->FileName().isEmpty())
        return child->FileName();
    return child->TmpFileName();
}

QString testDumpOf(const QString& projectFile)
{
    const QFileInfo fi(projectFile);
    return fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".Tst");
}

// The comparison window, made and tied to the main window at its first use.
TCompareWindow* compareWindowOf(TMainFerlan5& main)
{
    const bool made = CompareWindow(false) == nullptr;
    TCompareWindow* shown = CompareWindow();
    if (made) {
        shown->InitDebugOrvo(main.GetRepCFG());
        shown->Recompare = [&main] { main.ActCompareExecute(); };
        // A row of another section than CIR makes its board the project's current one.
        shown->SetTabName = [](TProjectDocument& doc, const QString& name) { fer::SetTabName(doc, name); };
    }
    return shown;
}
} // namespace

void TMainFerlan5::installCompareCommand()
{
    // A command of the surfaces runs through RunCommand; one made here, at once.
    m_commandHandlers.insert(QStringLiteral("ActCompare"), [this](TMDIChild*) { ActCompareExecute(); });
    QAction*& compare = m_surfaces.actions[QStringLiteral("ActCompare")];
    if (!compare) {
        compare = new QAction(QStringLiteral("Compare"), this);
        compare->setObjectName(QStringLiteral("ActCompare"));
        connect(compare, &QAction::triggered, this, [this] { ActCompareExecute(); });
    }
    // The comparison window follows the dumps the command writes.
    CompareWindowHooks().show = [this](QObject*) {
        TMDIChild* child = ActiveChild();
        if (!child)
            return;
        TFenFerlanComp& window = FenFerlanComp();
        window.CurDoc = child;
        m_compareVisible = true;
        // The batch run keeps the grid only: its dumps are compared as they are read.
        window.KeepLines = !IsModeCompare();
        const bool compared = window.CompareVersions(testDumpOf(projectFileOf(child)));
        // The window itself, except in the batch run, which only writes the
        // differences; a pair that could not be compared has said why and
        // opens no empty window.
        if (IsModeCompare() || !compared)
            return;
        TCompareWindow* shown = compareWindowOf(*this);
        shown->Refill();
        shown->Find();
        shown->show();
        shown->raise();
        shown->activateWindow();
    };
    CompareWindowHooks().visible = [this] { return m_compareVisible; };
    CompareWindowHooks().showElement = [this](int type, const QString& name) {
        TMDIChild* child = ActiveChild();
        TCompareWindow* shown = CompareWindow(false);
        if (!child || !shown || !shown->isVisible() || !CompareVersion() || IsModeCompare())
            return;
        FenFerlanComp().CurDoc = child;
        shown->TypeElement = type;
        shown->NameElement = name;
        shown->Find();
        shown->show();
        shown->raise();
        shown->activateWindow();
    };
    ActCompareUpdate();
}

void TMainFerlan5::uninstallCompareCommand()
{
    CompareWindowHooks() = {};
    if (FenFerlanComp().CurDoc && FenFerlanComp().CurDoc == ActiveChild())
        FenFerlanComp().CurDoc = nullptr;
}

void TMainFerlan5::ActCompareExecute()
{
    TMDIChild* child = ActiveChild();
    if (!child)
        return;
    // Only a project saved under its ".afr" has dumps to compare.
    const QString file = projectFileOf(child);
    if (child->FileName().isEmpty() || !QFileInfo::exists(file) ||
        QFileInfo(file).suffix().compare(QLatin1String("afr"), Qt::CaseInsensitive) != 0) {
        ShowMessageEx(UnsavedProjectCompareText(), this);
        return;
    }
    ExportTestDump(this, file, child);
}

void TMainFerlan5::ActCompareUpdate()
{
    // A command of the version-comparison mode: shown only while it is on
    // (the openings then write the references it compares with).
    if (QAction* compare = m_surfaces.action(QStringLiteral("ActCompare"))) {
        compare->setVisible(CompareVersion());
        compare->setEnabled(ActiveChild() != nullptr);
    }
}

namespace {
// The states the calculation left on the project's circuits.
TBatchCalcResult CalculationResultOf(TMDIChild* child)
{
    TBatchCalcResult r;
    if (!child)
        return r;
    // A supply left to recalculate: nothing under it could be calculated;
    // one with an impossible value says which.
    QStringList supplies;
    for (const bool normale : {true, false}) {
        const TSourceData* s = child->Source(normale);
        if (!s || !(normale || child->SecoursExiste()))
            continue;
        if (const auto fault = SourceInputFault(s->FData))
            r.supplyFaults << SourceInputFaultText(s->FData.Repere.text(), *fault);
        else if (s->ARecalculerSrc())
            supplies << s->FData.Repere.text();
    }
    // What the calculation reported against each supply it could not calculate.
    QStringList reasons;
    for (const QString& supply : std::as_const(supplies))
        for (const QString& reason : child->RaisonsErreur(supply))
            reasons << QString(reason).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed();
    r.dataFaults = DataFileFaults();
    // A supply's impossible value says why nothing was calculated.
    if (r.supplyFaults.isEmpty()) {
        if (!supplies.isEmpty())
            r.failure =
                QStringLiteral("la source %1 n'a pas pu être calculée").arg(supplies.join(QStringLiteral(", "))) +
                (reasons.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reasons.join(QStringLiteral(" ; "))));
        else if (child->FCalculEchoue)
            // The run stopped on an error its log holds (a distribution it could not calculate).
            r.failure = QStringLiteral("le calcul s'est arrêté avant la fin (voir le journal)");
    }
    TListCircuits& circuits = child->Circuits();
    r.circuits = circuits.Count();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e)
            continue;
        // The mark is read only for a circuit that is listed.
        const uint8_t etat = circuits.GetEtatCir(i);
        if (etat == 16)
            r.inError << e->Repere.text();
        else if (etat != 0 && etat != 4 && etat != 8)
            r.notCalculated << e->Repere.text();
    }
    return r;
}
} // namespace

TBatchCommands TMainFerlan5::BatchCommands()
{
    TBatchCommands c;
    c.activeProjectFile = [this] { return projectFileOf(ActiveChild()); };
    c.enableSaveHistory = [this] {
        if (TMDIChild* child = ActiveChild()) {
            TPreferencesAfr prefs = child->FOptGen;
            prefs.OptEnregAfr.SaveHistoryActive = true;
            child->SetOptGen(prefs);
        }
    };
    // "Déverrouille": the project's locks go before the calculation, as the
    // command of the Outils menu takes them.
    c.unlock = [this] {
        TMDIChild* child = ActiveChild();
        if (const auto hook = ProjectCommandHooks.value(QStringLiteral("ActOutilDeverrouille")); child && hook)
            hook(*child);
    };
    c.calculate = [this] { ActCirCalculExecute(ActiveChild()); };
    c.calculationResult = [this] { return CalculationResultOf(ActiveChild()); };
    c.readingLosses = [this] {
        QStringList lost;
        if (const TMDIChild* child = ActiveChild())
            for (const QString& line : child->RecordLosses())
                lost << (line.startsWith(QLatin1Char('\t')) ? line.mid(1)
                                                            : QString(line).replace(QLatin1Char('\t'), QStringLiteral(" : ")));
        return lost;
    };
    c.importProblems = [this] { return m_importAutoProblems; };
    c.settingsRefusals = [] {
        QStringList refused = platform::RegistryRefusals();
        for (QString& text : refused)
            if (text.endsWith(QLatin1Char('.')))
                text.chop(1);
        return refused;
    };
    c.saveLogAndProject = [this] {
        TMDIChild* child = ActiveChild();
        if (!child)
            return;
        const QScopedValueRollback saving(child->SaveBeforeClose, true);
        if (TLogDial* log = child->LogDial()) {
            try {
                if (log->FLogName.isEmpty())
                    log->FLogName = child->FWork.rap;
                log->SaveToFile();
            } catch (...) {
                // a log that cannot be saved does not stop the run
            }
        }
        // A project that must take a new name (damaged, of another version) is
        // not saved: nobody chooses the name.
        if (NeedsSaveAs(*child))
            throw EFerError(QStringLiteral("l'affaire doit être enregistrée sous un autre nom (fichier réparé ou d'une "
                                           "autre version), ce qu'un traitement sans utilisateur ne fait pas : le "
                                           "fichier reste tel qu'il était"));
        // A failed save has told its reason (on stderr, unattended): it is the run's.
        const QString before = platform::Unattended::lastText();
        if (!ActFileSaveExecute(*child)) {
            const QString told = platform::Unattended::lastText();
            throw EFerError(told != before ? told : QStringLiteral("l'affaire n'a pas été écrite"));
        }
    };
    const auto logFailure = std::make_shared<QString>();
    c.saveLog = [this, logFailure] {
        logFailure->clear();
        TMDIChild* child = ActiveChild();
        TLogDial* log = child ? child->LogDial() : nullptr;
        const QString file = runFileName();
        if (!log || file.isEmpty())
            return;
        try {
            if (log->FLogName.isEmpty())
                log->FLogName = child->FWork.rap;
            log->SaveToFile();
            *logFailure = child->WriteProjectLogBeside(file);
        } catch (...) {
            // a log that cannot be written does not change the run's end
        }
    };
    c.logFailure = [logFailure] { return *logFailure; };
    c.compare = [this] { ActCompareExecute(); };
    c.setThreshold = [](double percent) { FenFerlanComp().SetSeuilComp(percent); };
    c.writeDifferences = [](const QString& differencesFile, const QString& projectFile) {
        FenFerlanComp().SaveToFileDiff(differencesFile, false, projectFile);
    };
    c.closeComparison = [this] {
        m_compareVisible = false;
        FenFerlanComp().CurDoc = nullptr;
    };
    c.setReadOnly = [this] {
        if (TMDIChild* child = ActiveChild())
            child->FLectureSeule = true;
    };
    // The program ends with the run's status (0 when it succeeded).
    c.quit = [this] {
        QTimer::singleShot(0, this, [this] {
            close();
            QCoreApplication::exit(m_batchStatus);
        });
    };
    return c;
}

} // namespace fer

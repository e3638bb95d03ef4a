#include "mainwindow/batch_compare.h"

#include "document/backup_names.h"
#include "helpers/fer_exceptions.h"
#include "mainwindow/command_line.h"
#include "platform/files/durable_file.h"

#include <QDir>
#include <QFileInfo>

namespace fer {

namespace {
template <typename F, typename... A>
void run(const F& f, A&&... a)
{
    if (f)
        f(std::forward<A>(a)...);
}

QString ErrorText(const std::exception& e)
{
    if (const auto* fer = dynamic_cast<const EFerError*>(&e))
        return fer->message();
    return QString::fromUtf8(e.what());
}

// A problem told as it is met; a report that cannot be made changes
// nothing of how the run ends.
void Tell(const TBatchCommands& c, const QString& reason)
{
    try {
        run(c.report, reason);
    } catch (...) {
        // the reason still ends the run, on stderr
    }
}

// The reasons add up.
void AddReason(TBatchOutcome& out, const QString& reason)
{
    out.reason = out.reason.isEmpty() ? reason : out.reason + QStringLiteral(" ; ") + reason;
}

// A later problem gives the status.
void Problem(const TBatchCommands& c, TBatchOutcome& out, int status, const QString& reason)
{
    Tell(c, reason);
    out.status = status;
    AddReason(out, reason);
}

// The log beside the project file that is left as it was: a log that
// cannot be written changes nothing of the status the run already has; one
// told as not written joins its reason.
void SaveLogBesideTheFile(const TBatchCommands& c, TBatchOutcome& out)
{
    try {
        run(c.saveLog);
    } catch (...) {
        // the run's reason is told already
        return;
    }
    if (!c.logFailure)
        return;
    if (const QString why = c.logFailure(); !why.isEmpty()) {
        Tell(c, why);
        AddReason(out, why);
    }
}

QString Listed(const QStringList& refs, const QString& separator = QStringLiteral(", "))
{
    constexpr int kShown = 10;
    QString text = refs.mid(0, kShown).join(separator);
    if (refs.size() > kShown)
        text += QStringLiteral(", ... (%1 de plus)").arg(refs.size() - kShown);
    return text;
}
} // namespace

QString CalcResultReason(const TBatchCalcResult& r)
{
    QStringList parts;
    if (!r.notCalculated.isEmpty())
        parts << QStringLiteral("%1 circuit(s) non calculé(s) sur %2 : %3")
                     .arg(r.notCalculated.size())
                     .arg(r.circuits)
                     .arg(Listed(r.notCalculated));
    if (!r.inError.isEmpty())
        parts << QStringLiteral("%1 circuit(s) en erreur sur %2 : %3")
                     .arg(r.inError.size())
                     .arg(r.circuits)
                     .arg(Listed(r.inError));
    return parts.join(QStringLiteral(" ; "));
}

QString BatchFolderRefusal(const QString& projectFile)
{
    if (projectFile.isEmpty() || !QFileInfo(projectFile).isFile())
        return {};
    // The project and its log go beside the file a link leads to; the dumps
    // and the differences beside the name the run was given.
    for (const QString& beside : {SavedFileName(projectFile), QFileInfo(projectFile).absoluteFilePath()}) {
        QString why;
        if (!platform::CanWriteBeside(beside, &why))
            return QStringLiteral("le dossier %1 ne peut pas être écrit (%2)")
                .arg(QDir::toNativeSeparators(QFileInfo(beside).absolutePath()), why);
    }
    return {};
}

bool RunBatchCompare(const platform::TStringList& params, const TBatchCommands& c,
                     const std::function<bool()>& overtime, TBatchOutcome* outcome)
{
    TBatchOutcome local;
    TBatchOutcome& out = outcome ? *outcome : local;
    out = TBatchOutcome{};
    const auto late = [&] { return overtime && overtime(); };
    const QString project = c.activeProjectFile ? c.activeProjectFile() : QString();
    if (project.isEmpty()) {
        Problem(c, out, bsNotOpened, QStringLiteral("l'affaire n'a pas été ouverte"));
        run(c.quit);
        return false;
    }
    const bool save =
        QString::compare(SwitchValue(params, QStringLiteral("/SAVE")), QLatin1String("Y"), Qt::CaseInsensitive) == 0;
    bool ok = true;
    // Why the project's file must stay as it is (empty: it may be saved).
    QString keepFile;
    if (c.readingLosses) {
        if (const QStringList lost = c.readingLosses(); !lost.isEmpty()) {
            Problem(c, out, bsReadWithLoss,
                    QStringLiteral("affaire endommagée, réparée à la lecture avec des pertes : %1").arg(Listed(lost, QStringLiteral(" ; "))));
            keepFile = QStringLiteral("ce qui a été perdu à la lecture serait perdu dans le fichier aussi");
        }
    }
    // An import that left part of its file aside: the project is not what the
    // file asked, and the run ends with that status whatever the calculation
    // then finds.
    bool importIncomplete = false;
    if (c.importProblems) {
        if (const QStringList refused = c.importProblems(); !refused.isEmpty()) {
            importIncomplete = true;
            Problem(c, out, bsFailed,
                    QStringLiteral("importation incomplète : %1").arg(Listed(refused, QStringLiteral(" ; "))));
            keepFile = QStringLiteral("l'importation n'a pas pris tout son fichier");
        }
    }
    // What the step under way is called in a failure's reason, and the status it gives.
    const QString calculating = QStringLiteral("calcul interrompu");
    QString step = QStringLiteral("préparation");
    int failure = bsFailed;
    // Why the file stays as it was: said once, after the run's steps
    // (empty: it was saved, or no save was asked).
    QString keptBecause;
    try {
        run(c.enableSaveHistory);
        run(c.unlock);
        step = calculating;
        run(c.calculate);
        if (c.calculationResult) {
            const TBatchCalcResult r = c.calculationResult();
            // What the calculation finds adds its reason; an incomplete import keeps its status.
            const auto found = [&](int status, const QString& reason) {
                Problem(c, out, importIncomplete ? int(bsFailed) : status, reason);
            };
            if (!r.supplyFaults.isEmpty()) {
                found(bsNotCalculated, Listed(r.supplyFaults, QStringLiteral(" ; ")));
                keepFile = QStringLiteral("rien n'a été calculé");
            } else if (!r.failure.isEmpty()) {
                found(bsFailed, calculating + QStringLiteral(" : ") + r.failure);
                keepFile = QStringLiteral("le calcul s'est arrêté avant la fin");
            }
            if (const QString why = CalcResultReason(r); !why.isEmpty() && r.failure.isEmpty())
                found(bsNotCalculated, why);
            if (!r.dataFaults.isEmpty()) {
                found(bsDataRefused,
                        QStringLiteral("données du programme refusées : %1").arg(Listed(r.dataFaults, QStringLiteral(" ; "))));
                keepFile = QStringLiteral("des données du programme ont été refusées");
            }
        }
        // Settings that could not be read: the run went on with the defaults,
        // which may not be the user's data folders or catalogues.
        if (c.settingsRefusals) {
            if (const QStringList refused = c.settingsRefusals(); !refused.isEmpty()) {
                Problem(c, out, importIncomplete ? int(bsFailed) : int(bsDataRefused),
                        QStringLiteral("réglages refusés : %1").arg(Listed(refused, QStringLiteral(" ; "))));
                keepFile = QStringLiteral("les réglages n'ont pas été lus, ceux par défaut ont servi");
            }
        }
        step = QStringLiteral("comparaison impossible");
        run(c.compare);
        const QString tol = SwitchValue(params, QStringLiteral("/TOL"));
        if (!tol.isEmpty()) {
            run(c.setThreshold, ReadTolerance(tol));
            run(c.compare);
        }
        // Every local path begins with "/": only a switch is passed over here.
        if (!late() && !IsProgramSwitch(project)) {
            const QString diff = DifferencesFileName(project);
            if (!diff.isEmpty()) {
                try {
                    run(c.writeDifferences, diff, project);
                } catch (...) {
                    // errors while writing the differences are ignored
                }
            }
        }
        run(c.closeComparison);
        run(c.setReadOnly);
        if (late()) {
            Problem(c, out, bsOvertime,
                    save ? QStringLiteral("délai de traitement dépassé : l'affaire n'a pas été enregistrée")
                         : QStringLiteral("délai de traitement dépassé"));
        } else if (save && !keepFile.isEmpty()) {
            // The status stays the one of the problem; the file is as it was.
            keptBecause = keepFile;
        } else if (save) {
            step = QStringLiteral("enregistrement impossible");
            failure = bsNotSaved;
            run(c.saveLogAndProject);
        }
    } catch (const std::exception& e) {
        ok = false;
        const QString text = ErrorText(e);
        Problem(c, out, failure, text.isEmpty() ? step : step + QStringLiteral(" : ") + text);
    } catch (...) {
        ok = false;
        Problem(c, out, failure, step);
    }
    // A step that threw before the save: the file was not written. A save
    // that failed says so itself.
    if (!ok && save && failure != bsNotSaved)
        keptBecause = step == calculating ? QStringLiteral("le calcul s'est arrêté avant la fin")
                                          : QStringLiteral("le traitement s'est arrêté avant la fin");
    if (!keptBecause.isEmpty()) {
        const QString kept =
            QStringLiteral("l'affaire n'a pas été enregistrée (%1) : le fichier reste tel qu'il était").arg(keptBecause);
        Tell(c, kept);
        AddReason(out, kept);
        // The log says why, beside the file.
        SaveLogBesideTheFile(c, out);
    }
    run(c.quit);
    return ok;
}

} // namespace fer

#include "exchange/import_by_model.h"

#include "exchange/exchange_history.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/import_kind_fields.h"
#include "exchange/import_matching.h"
#include "exchange/import_read_files.h"
#include "exchange/import_run_checks.h"
#include "exchange/import_run_names.h"
#include "exchange/import_write_runs.h"

#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"

namespace fer {

TImportByModel::TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage)
    : FProject(project), FModels(models), FLanguage(std::move(dataLanguage))
{
    ShowMessage = [](const QString& msg) { ShowMessageEx(msg); };
}

TImportByModel::~TImportByModel() = default;

void TImportByModel::refuseWhole(const QStringList& lines)
{
    for (const QString& line : lines) {
        FProject.Log(QString(), line, 1);
        Problems << line;
    }
    DataOk = false;
    // Nothing of the run stands: nothing is said imported.
    Updated = Created = Deleted = 0;
    for (TMajRepere& e : FMarks)
        e.Written = false;
    FAsks.Renamed.clear();
}

void TImportByModel::Execute(const TImpExpModel& model)
{
    DataOk = true;
    TreeOk = true;
    Updated = Created = Deleted = 0;
    Problems.clear();
    FMarks.clear();
    FAsks = {};
    FRan = false;
    TProjectDocument* doc = FProject.Document();
    const QStringList kinds = ExportKinds(model, false);
    if (kinds.isEmpty()) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("Aucun nom de fichier de sortie !"));
        FProject.EndLog();
        return;
    }
    const QStringList receivers =
        kinds.contains(QStringLiteral("CI")) ? importfields::receiverTexts(FLanguage) : QStringList();
    TImportMatches matches;
    // 1, 2. Every file read, and its rows matched with copies of the project's records.
    try {
        TImportMatcher matcher(FProject, model, FLanguage, matches);
        QStringList missing;
        for (const QString& code : kinds) {
            TImportedFile file;
            const TImportedFileRead read = ReadImportedFile(model, code, FProject, FModels, file);
            FRan = FRan || read.Existed;
            if (!read.Missing.isEmpty())
                missing << read.Missing;
            Problems << read.Problems;
            DataOk = DataOk && !read.DataFault;
            if (read.State == TImportedFileState::Rows)
                matcher.Match(std::move(file));
        }
        // A run that read some of its model's files left the others out.
        if (FRan)
            Problems = missing + Problems;
    } catch (...) {
        FProject.Progress(QString(), 0, 0);
        FProject.EndLog();
        throw;
    }
    // 3. The names of other records taken, the rows checked.
    TakeNamedRecords(matches, doc);
    FProject.Progress(QStringLiteral("Recherche des incohérences"), 0, 0);
    CheckImportRuns(matches, doc);
    SayRefusedRows(matches);
    // The project as it stands before anything is written, which the import's
    // result is held against before it stands.
    const TProjectRecords before = doc ? ProjectRecordsOf(*doc) : TProjectRecords{};
    QStringList refusal;
    TImportWrites writes;
    FProject.BeginUndo(QStringLiteral("Import"));
    {
        struct TEnd {
            TExchangeProject& p;
            TProjectDocument* doc;
            bool keep;
            ~TEnd()
            {
                if (doc)
                    doc->FConserverRepere = keep;
                p.EndUndo();
            }
        } end{FProject, doc, doc && doc->FConserverRepere};
        if (doc)
            doc->FConserverRepere = true;
        // 4. The rows written back, the unmatched deleted.
        FProject.Progress(QStringLiteral("Mise à jour des éléments importés"), 0, 0);
        TImportWriter writer(FProject, model, receivers);
        writes = writer.Write(matches);
        if (doc)
            doc->FConserverRepere = end.keep;
        if (model.Suppression && writes.Failures.isEmpty())
            writer.DeleteUnmatched(matches, writes);
        Problems << writes.Report << writes.Problems;
        FMarks = matches.marks;
        FAsks = ImportAsksOf(matches, model.Suppression);
        // 5. The project held against itself as it stood.
        if (!writes.Failures.isEmpty()) {
            refusal << QStringLiteral("L'importation est refusée et rien n'en est gardé : un élément n'a pu être écrit")
                    << writes.Failures;
        } else if (doc) {
            std::vector<TRecordBreak> breaks = CheckImportedProject(before, ProjectRecordsOf(*doc), FAsks);
            if (breaks.empty()) {
                WriteImportReport(FMarks, model.Suppression, [this](const QString& ref, const QString& text, int kind) {
                    FProject.Log(ref, text, kind);
                });
                TreeOk = FProject.AfterImport();
                // The tree's check after the import repairs what it finds: a
                // record it would take away is the import's to answer for.
                breaks = CheckImportedProject(before, ProjectRecordsOf(*doc), FAsks);
                // A value a row gave that the project works out again is said at its row.
                if (breaks.empty())
                    for (const QString& line : writer.FieldsNotKept(matches)) {
                        FProject.Log(QString(), line, 0);
                        Problems << line;
                    }
            }
            refusal = ImportRefusalLines(breaks);
        }
        // A circuit whose imported style the project does not know takes the
        // built-in style of its kind; inside the step, so that undo gives the
        // imported circuits back whole.
        if (doc && refusal.isEmpty()) {
            TStyleDef styles(doc);
            doc->Circuits().CtrlStyleNames(styles);
            doc->CircuitsAsso().CtrlStyleNames(styles);
        }
    }
    FProject.Progress(QString(), 0, 0);
    Updated = writes.Updated;
    Created = writes.Created;
    Deleted = writes.Deleted;
    if (!refusal.isEmpty())
        refuseWhole(refusal);
    FProject.EndLog();
    if (FRan)
        AddExchangeEntry(FProject, model, int(TIOType::ioImportText), true, DataOk, TreeOk, false);
    // Undone after its journal entry is written, which the undo marks cancelled.
    if (!refusal.isEmpty() && !FProject.UndoImport()) {
        const QString line = QStringLiteral("L'importation refusée n'a pu être annulée : fermez l'affaire sans "
                                            "l'enregistrer");
        FProject.Log(QString(), line, 1);
        Problems << line;
    }
}

} // namespace fer

#include "exchange/import_by_model.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_history.h"
#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/export_field_text.h"
#include "exchange/import_backup_supply.h"
#include "exchange/import_checks.h"
#include "exchange/import_circuit_mode.h"
#include "exchange/import_file_rows.h"
#include "exchange/import_kind_fields.h"
#include "exchange/import_kind_run.h"
#include "exchange/import_marks.h"
#include "exchange/import_project_check.h"
#include "exchange/import_value_checks.h"
#include "exchange/import_write_back.h"
#include "exchange/record_names.h"

#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/source_data.h"
#include "records/rec_asi.h"
#include "records/rec_chem.h"
#include "records/rec_kan.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "helpers/message_dialogs.h"
#include "platform/files/path_kind.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <limits>

namespace fer {

using namespace importfields;

namespace {

// The values the storage of a field holds (its list's size given apart).
TImportFieldLimits storageLimits(const platform::TField& f, int listCount)
{
    using platform::TFieldType;
    TImportFieldLimits l;
    l.ListCount = listCount;
    switch (f.DataType()) {
    case TFieldType::ftByte: l.Min = 0; l.Max = 255; break;
    case TFieldType::ftShortint: l.Min = -128; l.Max = 127; break;
    case TFieldType::ftSmallint: l.Min = -32768; l.Max = 32767; break;
    case TFieldType::ftWord: l.Min = 0; l.Max = 65535; break;
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc: l.Min = -2147483648.0; l.Max = 2147483647.0; break;
    case TFieldType::ftLongWord: l.Min = 0; l.Max = 4294967295.0; break;
    // The records keep most of their numbers in single precision.
    case TFieldType::ftFloat:
    case TFieldType::ftSingle: l.Min = -double(std::numeric_limits<float>::max()); l.Max = double(std::numeric_limits<float>::max()); break;
    case TFieldType::ftString:
    case TFieldType::ftWideString: l.MaxLength = std::max(f.Size(), 0); break;
    default: break;
    }
    return l;
}

bool isByteArray(const platform::TField& f)
{
    return f.DataType() == platform::TFieldType::ftBytes || f.DataType() == platform::TFieldType::ftVarBytes ||
           f.DataType() == platform::TFieldType::ftArray;
}

} // namespace

TImportByModel::TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage)
    : FProject(project), FModels(models), FLanguage(std::move(dataLanguage))
{
    ShowMessage = [](const QString& msg) { ShowMessageEx(msg); };
}

TImportByModel::~TImportByModel() = default;

bool TImportByModel::applyRow(const TImpExpModel& model, TKindRun& run, const QStringList& cells, int target,
                              bool isNew, int line)
{
    // The reader gave the cells without the quotes the model puts around its texts.
    TExchOptions options = ExchOptionsOf(model);
    options.Guillemets = false;
    const QString language = model.ExpLangue >= 1 && model.ListsAsTexts() ? FLanguage : QString();
    run.merged->SetRecNo(target);
    if (run.conf && run.conf->RecordCount() >= target)
        run.conf->SetRecNo(target);
    TChampsFiltres& filters = ChampsFiltres();
    // The number of codes of a field's list, read once per field, in the
    // program's language whatever the model's.
    const auto listCount = [this](TKindRun& r, const platform::TField& f, const QString& signature) {
        const QString key = signature + QLatin1Char('.') + f.FieldName;
        if (auto it = r.listCounts.constFind(key); it != r.listCounts.constEnd())
            return it.value();
        int n = 0;
        if (f.DataType() != platform::TFieldType::ftBoolean && !FLanguage.isEmpty()) {
            const QString list = ExchFieldListsOf(f, signature, FLanguage).PickList;
            // A list of name=value lines gives no codes by position.
            if (!list.contains(QLatin1Char('=')))
                n = int(list.count(QStringLiteral("\r\n")));
        }
        r.listCounts.insert(key, n);
        return n;
    };
    bool recalc = false;
    // By column: the field changed in the first pass and its change asks for
    // a recalculation (a field with a printed form decides in the second).
    std::vector<bool> changedFirst(size_t(run.fields.size()), false);
    // The first pass takes the file's texts; the second reads the fields
    // with a printed form back from the text the merged record prints.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int c = 0; c < run.fields.size() && c < cells.size(); ++c) {
            TJvKprFerDataset* owner = run.merged.get();
            TJvKprFerDataset* other = run.conf.get();
            platform::TField* f = run.merged->FindField(run.fields[c]);
            if (!f && run.conf) {
                owner = run.conf.get();
                other = run.merged.get();
                f = run.conf->FindField(run.fields[c]);
            }
            if (!f || isByteArray(*f) || neverImported(owner->Signature, f->FieldName))
                continue;
            // A cell the file could not give leaves the record's value, and says so.
            if (cells[c] == UnreadableCellText()) {
                if (const QString why = run.faults.Cell(line - 1, c); !why.isEmpty()) {
                    if (pass == 1)
                        run.report << QStringLiteral("Ligne %1 : la valeur du champ %2 est illisible (%3), la valeur de "
                                                     "l'affaire est conservée")
                                          .arg(line + (model.ExpTitre ? 1 : 0))
                                          .arg(f->FieldName, why);
                    continue;
                }
            }
            // A new record keeps the project's default where the file says nothing.
            if (isNew && cells[c].trimmed().isEmpty())
                continue;
            const bool filtered = filters.NecessiteFiltrage(f->FieldName);
            if (pass == 2 && !filtered)
                continue;
            const QString signature = owner == run.conf.get() ? QStringLiteral("CONF") : run.code;
            auto& positions =
                owner == run.conf.get() ? run.changedConf[size_t(target - 1)] : run.changed[size_t(target - 1)];
            const auto markChanged = [&] { NoteChangedField(positions, *f); };
            try {
                TExchFieldTexts texts = ExchFieldTextsOf(*f, signature, language);
                const TExchField field = ExchFieldOf(*f, run.code);
                const QString oldText = f->AsString();
                if (pass == 2) {
                    const std::optional<QString> printed = FProject.PrintedText(*owner, *f, other);
                    const bool blank = printed && printed->trimmed().isEmpty();
                    bool changed = false;
                    if (printed && PrintedTextReadsBack(field, texts, *printed, options)) {
                        const QString value = GetExportFieldText(0, field, texts, printed->trimmed(), options);
                        owner->Edit();
                        f->SetText(value);
                        if (f->AsString() == oldText) {
                            owner->Cancel();
                        } else {
                            owner->Post();
                            markChanged();
                            changed = true;
                        }
                    }
                    // A field left blank for the record asks for no recalculation.
                    if ((changed || changedFirst[size_t(c)]) && !blank && !noRecalc(signature, f->FieldName))
                        recalc = true;
                    continue;
                }
                // The cell read as the field's value: one that does not read
                // (not a number, out of its list or of its storage, no
                // consumption) leaves the record's and is said; the record's
                // own, as the export writes it, is taken as it is.
                TImportCellContext context;
                context.IsNew = isNew;
                context.WorkbookBoolean = run.faults.Boolean(line - 1, c);
                context.Exported = [&] {
                    TExchFieldTexts exported = texts;
                    if (filtered)
                        exported.Printed = FProject.PrintedText(*owner, *f, other);
                    TChampsFiltres exportFilters = filters;
                    return GetExportFieldText(1, field, exported, texts.FieldText, options, exportFilters);
                };
                const TImportCellValue read = ReadImportCell(field, storageLimits(*f, listCount(run, *f, signature)),
                                                             options, texts, cells[c], context);
                if (read.Own)
                    continue;
                if (!read.Refusal.isEmpty()) {
                    run.report << ImportRefusalLine(line + (model.ExpTitre ? 1 : 0), cells[c], f->FieldName, read.Refusal);
                    continue;
                }
                QString value = read.Value;
                // A consumption beyond the largest the calculation takes is
                // brought back to it, as the circuit sheets do, and said.
                if (read.Limited)
                    run.report << ImportLimitedLine(line + (model.ExpTitre ? 1 : 0), cells[c], f->FieldName, value);
                const bool circuitField = run.kind == 4 && owner == run.merged.get();
                // A supply mode the circuit's distribution does not allow would not stand.
                if (circuitField && FDoc && value != oldText &&
                    f->FieldName.compare(QLatin1String("ModeCir"), Qt::CaseInsensitive) == 0)
                    if (const QString refusal = ImportCircuitModeRefusal(
                            *FDoc, run.value(target, QStringLiteral("TabAmont")), run.value(target, QStringLiteral("RepCir")),
                            std::uint8_t(run.value(target, QStringLiteral("TypRecepteur")).toInt()), value.toInt());
                        !refusal.isEmpty()) {
                        run.report << ImportRefusalLine(line + (model.ExpTitre ? 1 : 0), cells[c], f->FieldName, refusal);
                        continue;
                    }
                // A board's supply mode is the one its feeders give it when
                // it is written: held against them once every name is taken.
                if (run.kind == 2 && owner == run.merged.get() &&
                    f->FieldName.compare(QLatin1String("ModeTab"), Qt::CaseInsensitive) == 0) {
                    run.modesGiven.push_back(
                        {target, line + (model.ExpTitre ? 1 : 0), cells[c], value, f->FieldName, isNew});
                    continue;
                }
                // A name of another record: the upstream busbar, the board,
                // the distribution fed, the busbar made; a distribution's
                // feeders, a UPS's board, a route's ends. The one the record
                // holds is kept; another is taken once every kind's rows are
                // in (a later row may make the record it names), as the
                // record it names holds it, or refused at its row.
                if (owner == run.merged.get() && namesAnotherRecord(run.kind, f->FieldName)) {
                    const auto is = [&f](const char* name) {
                        return f->FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
                    };
                    const bool busbar = circuitField && is("JdbAmont");
                    const bool board = circuitField && is("TabAmont");
                    // The distribution a circuit feeds is not left without its feeder.
                    const bool fed = circuitField && is("RepAval") && !oldText.trimmed().isEmpty();
                    if (!isNew && SameRecordName(value, oldText))
                        continue;
                    const bool own = f->FieldName.compare(referenceField(run.kind), Qt::CaseInsensitive) == 0;
                    if (!value.trimmed().isEmpty() || board || fed || (!circuitField && !own)) {
                        (busbar ? run.busbarsGiven : run.namesGiven)
                            .push_back({target, line + (model.ExpTitre ? 1 : 0), cells[c], value.trimmed(), f->FieldName,
                                        isNew});
                        continue;
                    }
                }
                // A record's own reference is its name without the spaces
                // around it, and it always has one.
                if (f->FieldName.compare(referenceField(run.kind), Qt::CaseInsensitive) == 0 && owner == run.merged.get()) {
                    value = value.trimmed();
                    if (value.isEmpty()) {
                        run.report << ImportRefusalLine(line + (model.ExpTitre ? 1 : 0), cells[c], f->FieldName,
                                                        QStringLiteral("est vide"));
                        continue;
                    }
                }
                owner->Edit();
                f->SetText(value);
                if (!isNew && f->AsString() == oldText) {
                    owner->Cancel();
                    continue;
                }
                owner->Post();
                markChanged();
                if (filtered)
                    changedFirst[size_t(c)] = true;
                else if (!noRecalc(signature, f->FieldName))
                    recalc = true;
            } catch (const std::exception&) {
                owner->Cancel();
            }
        }
    }
    if (recalc)
        run.recalc[size_t(target - 1)] = true;
    return recalc;
}

void TImportByModel::Execute(const TImpExpModel& model)
{
    DataOk = true;
    TreeOk = true;
    Updated = Created = Deleted = 0;
    Problems.clear();
    FMarks.clear();
    FDuplicateMarks.clear();
    FSaidMarks.clear();
    FLineOfMark.clear();
    FNamedMarks.clear();
    FUnreadLine.fill(0);
    FRan = false;
    FDoc = FProject.Document();
    FCreate = model.Creation;
    FDeletion = model.Suppression;
    const QStringList kinds = ExportKinds(model, false);
    if (kinds.isEmpty()) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("Aucun nom de fichier de sortie !"));
        FProject.EndLog();
        return;
    }
    FReceiverTexts.clear();
    if (kinds.contains(QStringLiteral("CI")))
        FReceiverTexts = receiverTexts(FLanguage);
    std::vector<TKindRun> runs;
    bool anyFile = false;
    // Phase one: every file read and merged into copies of the project's records.
    try {
        for (const QString& code : kinds) {
            TKindRun run;
            run.kind = ExchangeKindOf(code);
            run.file = ExchangeKindFileName(model, run.kind, FProject.ProjectFolder());
            // A link that leads nowhere is no absent file: its reading says why.
            if (const platform::TPathLook look = platform::LookAtPath(run.file);
                look.kind == platform::TPathKind::Missing && !look.IsLink()) {
                FProject.Log(QString(), QStringLiteral("Fichier %1 inexistant !").arg(run.file), 2);
                continue;
            }
            anyFile = true;
            FRan = true;
            run.fields = FModels.Fields(model.ID, code);
            FProject.Progress(QStringLiteral("Ouverture du fichier \"%1\"").arg(run.file), 0, 0);
            FProject.Log(QString(), QStringLiteral("Rapport d'importation du fichier '%1' d'après le modèle: %2").arg(run.file, model.Name), 5);
            QString error;
            // A file with nothing in it is no import: said, never taken as one that changes nothing.
            if (QFileInfo(run.file).isFile() && QFileInfo(run.file).size() == 0) {
                error = QStringLiteral("Le fichier %1 est vide : rien n'est importé").arg(run.file);
                FProject.Log(QString(), error, 0);
                Problems << error;
                DataOk = false;
                continue;
            }
            if (!ReadExchangeFile(model, run.file, run.rows, &error, &run.faults)) {
                if (error.isEmpty())
                    error = QStringLiteral("Impossible d'ouvrir le fichier %1").arg(run.file);
                // Said once: by the box that ends the run, which names the problems.
                FProject.Log(QString(), error, 0);
                Problems << error;
                DataOk = false;
                continue;
            }
            // What the file could not give: a part left out is a problem of
            // the run, a remark only a line of its log.
            for (const QString& remark : run.faults.Remarks)
                FProject.Log(QString(), remark, 0);
            for (const QString& left : run.faults.LeftOut) {
                FProject.Log(QString(), left, 0);
                Problems << left;
            }
            const int count = TrimEmptyGridRows(run.rows);
            if (count < int(run.rows.size())) {
                for (int r = count; r < run.rows.size(); ++r) {
                    bool filled = false;
                    for (const QString& c : run.rows[r])
                        filled = filled || !c.trimmed().isEmpty();
                    if (filled) {
                        const QString stopped = QStringLiteral("Lecture du fichier %1 arrêtée à la ligne %2 : une ligne vide "
                                                               "la suit, les lignes suivantes ne sont pas lues")
                                                    .arg(run.file)
                                                    .arg(count + (model.ExpTitre ? 1 : 0));
                        FProject.Log(QString(), stopped, 0);
                        Problems << stopped;
                        break;
                    }
                }
                run.rows = run.rows.mid(0, count);
            }
            if (run.rows.isEmpty()) {
                FProject.Log(QString(), QStringLiteral("Fichier %1 vide !").arg(run.file), 2);
                continue;
            }
            if (run.kind >= 8)
                continue; // read, never applied
            run.lines.resize(size_t(run.rows.size()));
            for (size_t r = 0; r < run.lines.size(); ++r)
                run.lines[r] = int(r) + 1;
            FProject.Progress(QStringLiteral("Lecture des éléments importés"), 0, 0);
            if (run.kind == 4 && model.CircAsso) {
                MoveAssociatedCircuitRows(run.rows, run.fields, &run.lines);
            } else if (run.kind == 4) {
                const bool byGuid = !ImportRowCell(run.rows.first(), run.fields, QStringLiteral("GUID")).isEmpty();
                TProjectDocument* doc = FDoc;
                const TExchangeRows rows = run.rows;
                const std::vector<int> lines = run.lines;
                const int dropped = DropAssociatedCircuitRows(
                    run.rows, run.fields, byGuid,
                    [doc](const QString& guid) { return doc && doc->CircuitsAsso().NoItemByGUID(guid) > 0; },
                    &run.lines);
                if (dropped > 0) {
                    // Each row left out named by its line, and kept for the
                    // record it may name.
                    QStringList left;
                    for (size_t r = 0; r < lines.size() && r < size_t(rows.size()); ++r)
                        if (std::find(run.lines.begin(), run.lines.end(), lines[r]) == run.lines.end()) {
                            left << QString::number(lines[r] + (model.ExpTitre ? 1 : 0));
                            run.leftOut << rows[int(r)];
                        }
                    const QString line = QStringLiteral("%1 ligne(s) de circuits associés non importée(s) (%2 %3) : le "
                                                        "modèle n'importe pas les circuits associés")
                                             .arg(dropped)
                                             .arg(left.size() > 1 ? QStringLiteral("lignes") : QStringLiteral("ligne"),
                                                  left.join(QStringLiteral(", ")));
                    FProject.Log(QString(), line, 0);
                    Problems << line;
                }
                if (run.rows.isEmpty())
                    continue;
            }
            if (mergeKind(model, code, run))
                runs.push_back(std::move(run));
        }
    } catch (...) {
        FProject.Progress(QString(), 0, 0);
        FProject.EndLog();
        throw;
    }
    // Phase two: the checks, then the records written back in one undoable step.
    takeNamedRecords(runs);
    FProject.Progress(QStringLiteral("Recherche des incohérences"), 0, 0);
    checkRuns(runs);
    sayRefusedRows(runs);
    // The project as it stands before anything is written, which the import's
    // result is held against before it stands.
    const TProjectRecords before = FDoc ? ProjectRecordsOf(*FDoc) : TProjectRecords{};
    std::vector<TRecordBreak> breaks;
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
        } end{FProject, FDoc, FDoc && FDoc->FConserverRepere};
        if (FDoc)
            FDoc->FConserverRepere = true;
        FProject.Progress(QStringLiteral("Mise à jour des éléments importés"), 0, 0);
        const QString mainN = FDoc ? FDoc->RepereTGBTN() : QString(), mainS = FDoc ? FDoc->RepereTGBTS() : QString();
        writeRuns(runs, model);
        // A backup supply the import created takes its main board, or goes again.
        if (FDoc)
            for (TMajRepere& e : FMarks)
                if (e.TypeEntity == 1 && !e.Existant && e.ATraiter && !e.ToDelete && !LinkNewBackupMainBoard(*FDoc)) {
                    FProject.Log(QString(),
                                 QStringLiteral("La source de secours %1 n'alimente aucun tableau : elle est supprimée")
                                     .arg(e.NewRep),
                                 0);
                    e.ATraiter = false;
                }
        QStringList boards, busbars;
        for (const TMajRepere& e : FMarks)
            if ((e.TypeEntity == 2 || e.TypeEntity == 3) && e.ATraiter && !e.ToDelete)
                (e.TypeEntity == 2 ? boards : busbars) << e.NewRep;
        FProject.CompleteUpstreamData(boards, busbars);
        if (FDoc && std::any_of(FMarks.begin(), FMarks.end(), [](const TMajRepere& e) {
                return e.TypeEntity == 1 && e.Existant && e.ATraiter && !SameRecordName(e.OldRep, e.NewRep);
            }))
            RenumberSourceBoards(*FDoc, FMarks);
        // A supply whose main board took another reference is calculated again.
        if (FDoc)
            for (bool normal : {true, false}) {
                TSourceData* data = normal ? FDoc->SourceNormale() : FDoc->SourceSecours();
                if (!data || data->ARecalculerSrc() || (!normal && !FDoc->SecoursExiste()))
                    continue;
                const QString now = normal ? FDoc->RepereTGBTN() : FDoc->RepereTGBTS();
                if (!SameRecordName(now, normal ? mainN : mainS)) {
                    data->SetRecalculerSource(true);
                    FDoc->EcritSource(normal);
                }
            }
        if (FDoc)
            FDoc->FConserverRepere = end.keep;
        if (model.Suppression) {
            // A kind with a row that could not be read deletes nothing: that row may name any record.
            for (int kind = 0; kind < 8; ++kind)
                if (FUnreadLine[size_t(kind)] > 0) {
                    const QString line = QStringLiteral("Les %1 que le fichier ne nomme pas ne sont pas supprimés : la ligne "
                                                        "%2 n'a pu être lue")
                                             .arg(KindDisplayName(kind))
                                             .arg(FUnreadLine[size_t(kind)]);
                    FProject.Log(QString(), line, 0);
                    Problems << line;
                    for (TMajRepere& e : FMarks)
                        if (e.TypeEntity == kind)
                            e.ToDelete = false;
                }
            deleteUnmatched();
        }
        breaks = projectBreaks(before);
        if (breaks.empty()) {
            WriteImportReport(FMarks, model.Suppression, [this](const QString& ref, const QString& text, int kind) {
                FProject.Log(ref, text, kind);
            });
            TreeOk = FProject.AfterImport();
            // The tree's check after the import repairs what it finds: a
            // record it would take away is the import's to answer for.
            breaks = projectBreaks(before);
        }
        // A circuit whose imported style the project does not know takes the
        // built-in style of its kind; inside the step, so that undo gives the
        // imported circuits back whole.
        if (FDoc && breaks.empty()) {
            TStyleDef styles(FDoc);
            FDoc->Circuits().CtrlStyleNames(styles);
            FDoc->CircuitsAsso().CtrlStyleNames(styles);
        }
    }
    FProject.Progress(QString(), 0, 0);
    if (!breaks.empty())
        sayRefusedWhole(breaks);
    FProject.EndLog();
    if (anyFile)
        AddExchangeEntry(FProject, model, int(TIOType::ioImportText), true, DataOk, TreeOk, false);
    // Undone after its journal entry is written, which the undo marks cancelled.
    if (!breaks.empty() && !FProject.UndoImport()) {
        const QString line = QStringLiteral("L'importation refusée n'a pu être annulée : fermez l'affaire sans "
                                            "l'enregistrer");
        FProject.Log(QString(), line, 1);
        Problems << line;
    }
}

} // namespace fer

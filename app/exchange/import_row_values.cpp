#include "exchange/import_row_values.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_project.h"
#include "exchange/import_circuit_mode.h"
#include "exchange/import_value_checks.h"

#include "controls/record_dataset.h"
#include "controls/record_declarations.h"
#include "platform/dataset/field.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace fer {

using namespace importfields;

namespace {

// The values the storage of a field holds (its list's size given apart).
// The values the record itself stores for the dataset's field `f` (a
// byte, a word ... of the record, which may be narrower than the field).
void recordLimits(const TJvKprFerDataset& ds, const platform::TField& f, TImportFieldLimits& l)
{
    const TListChamps* members = ds.RecordPas();
    const int i = members ? members->IndexOf(f.FieldName) : -1;
    if (i < 0)
        return;
    double lo = 0, hi = 0;
    switch (members->at(i).PascalType) {
    case TTypePascal::toByte: lo = 0; hi = 255; break;
    case TTypePascal::toShortInt: lo = -128; hi = 127; break;
    case TTypePascal::toWord: lo = 0; hi = 65535; break;
    case TTypePascal::toSmallInt: lo = -32768; hi = 32767; break;
    case TTypePascal::toInteger: lo = -2147483648.0; hi = 2147483647.0; break;
    default: return;
    }
    l.Min = l.Min ? std::max(*l.Min, lo) : lo;
    l.Max = l.Max ? std::min(*l.Max, hi) : hi;
}

TImportFieldLimits storageLimits(const TJvKprFerDataset& ds, const platform::TField& f, int listCount)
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
    recordLimits(ds, f, l);
    return l;
}

bool isByteArray(const platform::TField& f)
{
    return f.DataType() == platform::TFieldType::ftBytes || f.DataType() == platform::TFieldType::ftVarBytes ||
           f.DataType() == platform::TFieldType::ftArray;
}

} // namespace

bool ApplyRowValues(const TRowValuesContext& context, TImportKindRun& run, const QStringList& cells, int target,
                    bool isNew, int line)
{
    const TExchOptions& options = context.Options;
    const QString& language = context.ListLanguage;
    TExchangeProject& project = context.Project;
    const int shown = line + context.TitleLines;
    run.merged->SetRecNo(target);
    if (run.conf && run.conf->RecordCount() >= target)
        run.conf->SetRecNo(target);
    TChampsFiltres& filters = ChampsFiltres();
    // The number of codes of a field's list, read once per field, in the
    // program's language whatever the model's.
    const auto listCount = [&context](TImportKindRun& r, const platform::TField& f, const QString& signature) {
        const QString key = signature + QLatin1Char('.') + f.FieldName;
        if (auto it = r.listCounts.constFind(key); it != r.listCounts.constEnd())
            return it.value();
        int n = 0;
        if (f.DataType() != platform::TFieldType::ftBoolean && !context.ProgramLanguage.isEmpty()) {
            const QString list = ExchFieldListsOf(f, signature, context.ProgramLanguage).PickList;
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
    std::vector<bool> changedFirst(size_t(run.in.fields.size()), false);
    // The first pass takes the file's texts; the second reads the fields
    // with a printed form back from the text the merged record prints.
    for (int pass = 1; pass <= 2; ++pass) {
        for (int c = 0; c < run.in.fields.size() && c < cells.size(); ++c) {
            TJvKprFerDataset* owner = run.merged.get();
            TJvKprFerDataset* other = run.conf.get();
            platform::TField* f = run.merged->FindField(run.in.fields[c]);
            if (!f && run.conf) {
                owner = run.conf.get();
                other = run.merged.get();
                f = run.conf->FindField(run.in.fields[c]);
            }
            if (!f || isByteArray(*f))
                continue;
            // A field the project works out itself is only read, in the first
            // pass, to say that a value other than the record's is not kept.
            const bool workedOut = workedOutByTheProject(owner->Signature, f->FieldName);
            if ((neverImported(owner->Signature, f->FieldName) && !workedOut) || (workedOut && pass != 1))
                continue;
            // A cell the file could not give leaves the record's value, and says so.
            if (cells[c] == UnreadableCellText()) {
                if (const QString why = run.in.faults.Cell(line - 1, c); !why.isEmpty()) {
                    if (pass == 1)
                        run.report << QStringLiteral("Ligne %1 : la valeur du champ %2 est illisible (%3), la valeur de "
                                                     "l'affaire est conservée")
                                          .arg(shown)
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
                    const std::optional<QString> printed = project.PrintedText(*owner, *f, other);
                    const bool blank = printed && printed->trimmed().isEmpty();
                    bool changed = false;
                    // A blank print of a value the row left as it was says nothing of it: kept.
                    if (printed && !(blank && !changedFirst[size_t(c)]) &&
                        PrintedTextReadsBack(field, texts, *printed, options)) {
                        const QString value = GetExportFieldText(0, field, texts, printed->trimmed(), options);
                        owner->Edit();
                        f->SetText(value);
                        if (f->AsString() == oldText) {
                            owner->Cancel();
                        } else {
                            owner->Post();
                            markChanged();
                            changed = true;
                            // The value the file gave, taken by the first pass, is not
                            // what the record prints: the project works it out.
                            if (changedFirst[size_t(c)])
                                run.report << ImportNotKeptLine(shown, cells[c], f->FieldName, *printed);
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
                TImportCellContext cellContext;
                cellContext.IsNew = isNew;
                cellContext.WorkbookBoolean = run.in.faults.Boolean(line - 1, c);
                cellContext.Exported = [&] {
                    TExchFieldTexts exported = texts;
                    if (filtered)
                        exported.Printed = project.PrintedText(*owner, *f, other);
                    TChampsFiltres exportFilters = filters;
                    return GetExportFieldText(1, field, exported, texts.FieldText, options, exportFilters);
                };
                TImportFieldLimits limits = storageLimits(*owner, *f, listCount(run, *f, signature));
                limits.HeldUpperCase = heldUpperCase(signature, f->FieldName);
                if (f->DataType() == platform::TFieldType::ftString || f->DataType() == platform::TFieldType::ftWideString) {
                    const QString key = signature + QLatin1Char('.') + f->FieldName;
                    if (!run.fieldValues.contains(key))
                        run.fieldValues.insert(key, project.FieldValues(signature, f->FieldName));
                    limits.Values = run.fieldValues.value(key);
                }
                const TImportCellValue read = ReadImportCell(field, limits, options, texts, cells[c], cellContext);
                if (read.Own)
                    continue;
                if (!read.Refusal.isEmpty()) {
                    run.report << ImportRefusalLine(shown, cells[c], f->FieldName, read.Refusal);
                    continue;
                }
                QString value = read.Value;
                if (workedOut) {
                    owner->Edit();
                    f->SetText(value);
                    const QString taken = f->AsString();
                    owner->Cancel();
                    if (taken.trimmed() != oldText.trimmed())
                        run.report << ImportNotKeptLine(shown, cells[c], f->FieldName, oldText);
                    continue;
                }
                // A consumption beyond the largest the calculation takes is
                // brought back to it, as the circuit sheets do, and said.
                if (read.Limited)
                    run.report << ImportLimitedLine(shown, cells[c], f->FieldName, value);
                const bool circuitField = run.kind == 4 && owner == run.merged.get();
                // A supply mode the circuit's distribution does not allow would not stand.
                if (circuitField && context.Doc && value != oldText &&
                    f->FieldName.compare(QLatin1String("ModeCir"), Qt::CaseInsensitive) == 0)
                    if (const QString refusal = ImportCircuitModeRefusal(
                            *context.Doc, run.value(target, QStringLiteral("TabAmont")), run.value(target, QStringLiteral("RepCir")),
                            std::uint8_t(run.value(target, QStringLiteral("TypRecepteur")).toInt()), value.toInt());
                        !refusal.isEmpty()) {
                        run.report << ImportRefusalLine(shown, cells[c], f->FieldName, refusal);
                        continue;
                    }
                // A busbar circuit names the busbar it makes, a feeder the
                // distribution it feeds: a circuit made one without that name
                // (in the row, else its own) would not stand.
                if (circuitField && value != oldText &&
                    f->FieldName.compare(QLatin1String("TypRecepteur"), Qt::CaseInsensitive) == 0) {
                    const int receiver = value.trimmed().toInt();
                    const bool busbar = receiver == 10, feeder = receiver == 6 || receiver == 7 || receiver == 9;
                    const QString named = busbar ? QStringLiteral("JdBAval") : QStringLiteral("RepAval");
                    const QString given = run.hasColumn(named) ? run.cell(cells, named) : run.value(target, named);
                    if ((busbar || feeder) && given.trimmed().isEmpty()) {
                        run.report << ImportRefusalLine(
                            shown, cells[c], f->FieldName,
                            busbar ? QStringLiteral("ferait du circuit un jeu de barres sans le nom de son jeu de "
                                                    "barres (JdBAval)")
                                   : QStringLiteral("ferait du circuit l'alimentation d'une distribution qu'il ne nomme "
                                                    "pas (RepAval)"));
                        continue;
                    }
                }
                // A board's supply mode is the one its feeders give it when
                // it is written: held against them once every name is taken.
                if (run.kind == 2 && owner == run.merged.get() &&
                    f->FieldName.compare(QLatin1String("ModeTab"), Qt::CaseInsensitive) == 0) {
                    run.modesGiven.push_back(
                        {target, shown, cells[c], value, f->FieldName, isNew});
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
                            .push_back({target, shown, cells[c], value.trimmed(), f->FieldName,
                                        isNew});
                        continue;
                    }
                }
                // A record's own reference is its name without the spaces
                // around it, and it always has one.
                if (f->FieldName.compare(referenceField(run.kind), Qt::CaseInsensitive) == 0 && owner == run.merged.get()) {
                    value = value.trimmed();
                    if (value.isEmpty()) {
                        run.report << ImportRefusalLine(shown, cells[c], f->FieldName,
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

} // namespace fer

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
#include "exchange/import_marks.h"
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
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace fer {

namespace {

// The fields an import never takes from a file, by the merged dataset's signature.
bool neverImported(const QString& signature, const QString& field)
{
    static const struct {
        const char* signature;
        const char* fields;
    } lists[] = {
        {"GEN", "GUID"}, {"ETD", "GUID"}, {"TAB", "GUID"}, {"KAN", "GUID"},
        {"CI", "GUID;Cable;Neutre;PE;NBCPHforce;NBCNforce;SNforce;NBCPEforce;SPEforce"},
        {"CONF", "GUID"}, {"CHE", "GUID"}, {"PAR", "GUID"}, {"PRE", "GUID"}, {"ASI", "ErroneTab"},
    };
    for (const auto& l : lists)
        if (signature.compare(QLatin1String(l.signature), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(l.fields).split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
    return false;
}

// Notes the field `f` among the changed fields `positions` of a row (once).
void NoteChangedField(std::vector<std::uint16_t>& positions, const platform::TField& f)
{
    if (std::find(positions.begin(), positions.end(), std::uint16_t(f.Index())) == positions.end())
        positions.push_back(std::uint16_t(f.Index()));
}

// Writes `taken` into `field` of the merged row `row1`; true when that
// changed the field, which is then noted among the row's changed fields.
bool WriteTakenField(TJvKprFerDataset& merged, std::vector<std::uint16_t>& changed, int row1, platform::TField& field,
                     const QString& taken)
{
    merged.SetRecNo(row1);
    const QString before = field.AsString();
    merged.Edit();
    field.SetText(taken);
    if (field.AsString() == before) {
        merged.Cancel();
        return false;
    }
    merged.Post();
    NoteChangedField(changed, field);
    return true;
}

// The fields whose change needs no recalculation, by the merged dataset's signature.
bool noRecalc(const QString& signature, const QString& field)
{
    static const char* const conf =
        "RepereProt;RepereContact;RepereRelaisTh;NumBornier;BorneNum;NbBornesSup;CablageBorne;ForceBorne;TypeBorne;"
        "Contacteur;TypeAppareil2;Appareil2Present;CalibreAppareil2;NbPolesAppareil2;x0;y0;Proportion;FileName;Height;"
        "Width;NbPolesSerieDCPlus;NbPolesSerieDCMoins;IcuDC;BlocAcadMoteur;IsDiagSelMasq";
    static const struct {
        const char* signature;
        const char* fields;
    } lists[] = {
        {"GEN", "Repere"},
        {"TAB", "RepTab;DesiTab;ASI_Nom;NumeroPlan;RepereProtN;RepereProtS;BornesSectionMax;NbPolesSerieDCPlusN;"
                "NbPolesSerieDCMoinsN;IcuDCN;NbPolesSerieDCPlusS;NbPolesSerieDCMoinsS;IcuDCS;IsCalcSI;IsCalcDU;IsCalcCI;"
                "IsCalcCC"},
        {"KAN", "RepKan;DesiKan;NumeroPlan;BornesSectionMax;IsCalcSI;IsCalcDU;IsCalcCI;IsCalcCC"},
        {"CI", "RepCir;JdbAval;RepAval;Indice;PtRecepteur;zDesiCir;RepRecept;RepereCable;Texte36;Texte1;Texte2;Texte3;"
               "Texte4;Texte5;Texte6;Texte7;Texte8;Cable;Neutre;PE;Style;KSimult;ClasseConso"},
        {"ASI", "RepTab;GUIDTab;ErroneTab;HorsCataLogue;ASI_Catalogue;IDFabricant;ASI_Reference;CodeTKR;ASI_Repere"},
    };
    QString names;
    if (signature.compare(QLatin1String("CONF"), Qt::CaseInsensitive) == 0)
        names = QString::fromLatin1(conf);
    for (const auto& l : lists)
        if (signature.compare(QLatin1String(l.signature), Qt::CaseInsensitive) == 0)
            names = QString::fromLatin1(l.fields) + (qstrcmp(l.signature, "CI") == 0 ? QLatin1Char(';') + QString::fromLatin1(conf) : QString());
    return !names.isEmpty() && names.split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
}

// The reference field of a kind's records (the item text of its entries).
QString referenceField(int kind)
{
    switch (kind) {
    case 1: return QStringLiteral("Repere");
    case 2:
    case 7: return QStringLiteral("RepTab");
    case 3: return QStringLiteral("RepKan");
    case 4: return QStringLiteral("RepCir");
    case 5: return QStringLiteral("Tenant");
    default: return QString();
    }
}

// The fields of a kind's records that name another record: for a circuit
// the board or busbar trunking it is on, its upstream busbar, the
// distribution it feeds and the busbar it makes; for a board or a busbar
// trunking its feeders; for a cable route its ends; for a UPS its board.
bool namesAnotherRecord(int kind, const QString& field)
{
    static const char* const names[] = {"", "", "CircAmontN;CircAmontS", "CircAmontKan", "TabAmont;JdbAmont;RepAval;JdBAval",
                                        "Tenant;Aboutissant", "", "RepTab"};
    return kind >= 0 && kind < 8 &&
           QString::fromLatin1(names[kind]).split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
}

// The distributions above `board` in the project, by their normal feeders,
// nearest first: each distribution's name and its feeding circuit's mark.
void walkUpstream(TProjectDocument& doc, const QString& board,
                  const std::function<bool(const QString& distribution, const QString& feeder)>& step)
{
    QString at = board;
    QStringList seen;
    while (!at.isEmpty() && RecordNamed(seen, at).isEmpty() && seen.size() < 10000) {
        seen << at;
        const QStringList feeders = DistributionFeeders(doc, at);
        if (feeders.isEmpty())
            return;
        for (const QString& feeder : feeders)
            if (step(at, feeder))
                return;
        TRecCir feeder{};
        if (!doc.LitCir(feeders.first(), feeder))
            return;
        at = feeder.DataSais.TabAmont.text();
    }
}

// Whether the circuit `mark` feeds `board` or a distribution above it.
bool feedsUpstreamOf(TProjectDocument& doc, const QString& mark, const QString& board)
{
    bool found = false;
    walkUpstream(doc, board, [&](const QString&, const QString& feeder) { return found = SameRecordName(feeder, mark); });
    return found;
}

// Whether `distribution` is above `board` in the project.
bool distributionAbove(TProjectDocument& doc, const QString& board, const QString& distribution)
{
    bool found = false;
    walkUpstream(doc, board, [&](const QString& at, const QString&) {
        return found = !SameRecordName(at, board) && SameRecordName(at, distribution);
    });
    return found;
}

QString newGuidText() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

// The key fields of a kind: by identifier, or by reference (joined by ";").
QStringList keyFields(const QString& code, bool byGuid)
{
    if (code == QLatin1String("ASI"))
        return {byGuid ? QStringLiteral("GUIDTab") : QStringLiteral("RepTab")};
    if (code == QLatin1String("ETD") || code == QLatin1String("PAR"))
        return {};
    if (byGuid)
        return {QStringLiteral("GUID")};
    if (code == QLatin1String("GEN"))
        return {QStringLiteral("Repere")};
    if (code == QLatin1String("TAB"))
        return {QStringLiteral("RepTab")};
    if (code == QLatin1String("KAN"))
        return {QStringLiteral("RepKan")};
    if (code == QLatin1String("CI"))
        return {QStringLiteral("RepCir"), QStringLiteral("TabAmont")};
    if (code == QLatin1String("CHE"))
        return {QStringLiteral("Tenant"), QStringLiteral("Aboutissant")};
    return {};
}

// The names of the receiver kinds 1 to 10: the texts of the circuit field
// "TypRecepteur"'s list in `language`, and the built-in style names.
QStringList receiverTexts(const QString& language)
{
    QStringList texts;
    for (int k = 1; k <= 10; ++k)
        texts << BuiltInStyleName(k, false) << BuiltInStyleName(k, true);
    if (language.isEmpty())
        return texts;
    std::unique_ptr<TJvKprFerDataset> ds = NewKindDataset(QStringLiteral("CI"));
    platform::TField* f = ds ? ds->FindField(QStringLiteral("TypRecepteur")) : nullptr;
    if (!f)
        return texts;
    const bool baseZero = ExchFieldOf(*f, QStringLiteral("CI")).BaseZero;
    const QStringList lines = ExchFieldTextsOf(*f, QStringLiteral("CI"), language).PickList.split(QStringLiteral("\r\n"));
    for (int i = 0; i < lines.size(); ++i) {
        const int code = baseZero ? i : i + 1;
        if (code >= 1 && code <= 10 && !lines[i].trimmed().isEmpty())
            texts << lines[i].trimmed();
    }
    return texts;
}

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

int TrimEmptyGridRows(const TExchangeRows& rows)
{
    auto empty = [&rows](int row1) {
        for (const QString& c : rows[row1 - 1])
            if (!c.trimmed().isEmpty())
                return false;
        return true;
    };
    const int last = int(rows.size());
    if (last == 0)
        return 0;
    if (!empty(last))
        return last;
    if (last == 1)
        return 0;
    int low = 1, high = last;
    while (high > low + 1) {
        const int probe = low + std::max((high - low) / 2, 1);
        if (empty(probe))
            high = probe;
        else
            low = probe;
    }
    return low == 1 && empty(1) ? 0 : low;
}

namespace {

// The model's column of field `name` (letter case ignored), -1 when none.
int columnOf(const QStringList& fields, const QString& name)
{
    for (int c = 0; c < fields.size(); ++c)
        if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QString cellAt(const QStringList& row, int column)
{
    return column >= 0 && column < row.size() ? row[column].trimmed() : QString();
}

QString cellOf(const QStringList& row, const QStringList& fields, const QString& name)
{
    return cellAt(row, columnOf(fields, name));
}

} // namespace

void MoveAssociatedCircuitRows(TExchangeRows& rows, const QStringList& fields, std::vector<int>* lines)
{
    if (!fields.contains(QStringLiteral("Style"), Qt::CaseInsensitive) ||
        !fields.contains(QStringLiteral("TypRecepteur"), Qt::CaseInsensitive))
        return;
    TExchangeRows main, associated;
    std::vector<int> mainLines, associatedLines;
    const int style = columnOf(fields, QStringLiteral("Style")), kind = columnOf(fields, QStringLiteral("TypRecepteur"));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const bool isAssociated = cellAt(row, style).isEmpty() || cellAt(row, kind) == QLatin1String("11");
        (isAssociated ? associated : main) << row;
        if (lines && size_t(r) < lines->size())
            (isAssociated ? associatedLines : mainLines).push_back((*lines)[size_t(r)]);
    }
    rows = main + associated;
    if (lines) {
        *lines = mainLines;
        lines->insert(lines->end(), associatedLines.begin(), associatedLines.end());
    }
}

int DropAssociatedCircuitRows(TExchangeRows& rows, const QStringList& fields, bool byGuid,
                              const std::function<bool(const QString&)>& associatedGuid, std::vector<int>* lines)
{
    int removed = 0;
    const int style = columnOf(fields, QStringLiteral("Style")), kind = columnOf(fields, QStringLiteral("TypRecepteur")),
              id = columnOf(fields, QStringLiteral("GUID"));
    for (int r = int(rows.size()) - 1; r >= 0; --r) {
        const QStringList& row = rows[r];
        if (!cellAt(row, style).isEmpty())
            continue;
        const int type = cellAt(row, kind).toInt();
        const QString guid = cellAt(row, id);
        if (type == 11 || (type == 0 && byGuid && !guid.isEmpty() && associatedGuid && associatedGuid(guid))) {
            rows.removeAt(r);
            if (lines && size_t(r) < lines->size())
                lines->erase(lines->begin() + r);
            ++removed;
        }
    }
    return removed;
}

std::unique_ptr<TJvKprFerDataset> NewKindDataset(const QString& code)
{
    for (const TRecordDatasetDefinition& def : RecordDatasetDefinitions())
        if (code.compare(QLatin1String(def.signature), Qt::CaseInsensitive) == 0)
            return CreateRecordDataset(QLatin1String(def.name));
    return nullptr;
}

QString KindDisplayName(int kind)
{
    static const char* const names[] = {"informations", "sources", "tableaux", "canalisations préfabriquées",
                                        "circuits", "chemins de câbles", "paramètres", "ASI"};
    return kind >= 0 && kind < 8 ? QString::fromUtf8(names[kind]) : QString();
}


struct TImportByModel::TKindRun {
    int kind = -1;
    QString code;
    QString file;
    QStringList fields;
    TExchangeRows rows;
    // Each row's data line in the file (from 1), and what the file could not give.
    std::vector<int> lines;
    TExchangeFaults faults;
    std::unique_ptr<TJvKprFerDataset> merged, conf;
    // The rows filled from the project; those after them are new records.
    int projectRows = 0;
    bool byGuid = false;
    // By merged row: its marking entry, the positions of its changed fields
    // (in the dataset and in the CONF dataset), whether one needs recalculation.
    std::vector<int> mark;
    std::vector<std::vector<std::uint16_t>> changed, changedConf;
    std::vector<bool> recalc;
    // Merged rows by identifier, by reference key, by reference alone (by RecordNameKey).
    QHash<QString, int> byId, byKey, byRef;
    QStringList report;
    // The number of codes of each field's list, by field name (0: none).
    QHash<QString, int> listCounts;
    // The names of other records rows give their circuits (the upstream
    // busbar, the board, the distribution fed, the busbar made), taken once
    // every kind's rows are in: the merged row, the line shown, the cell, the
    // text it becomes, the field, and whether the row made the circuit.
    struct TBusbarGiven {
        int row1 = 0;
        int line = 0;
        QString cell;
        QString value;
        QString field;
        bool isNew = false;
    };
    std::vector<TBusbarGiven> busbarsGiven, namesGiven;

    // The text of the model's column `name` in a file row, "" when the model
    // has none or the file's cell could not be read.
    QString cell(const QStringList& cells, const QString& name) const
    {
        for (int c = 0; c < fields.size() && c < cells.size(); ++c)
            if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
                return cells[c] == UnreadableCellText() ? QString() : cells[c].trimmed();
        return QString();
    }
    // Where and why the cell of column `name` of data line `line` could not
    // be read; empty when it was.
    QString unreadable(int line, const QString& name) const
    {
        for (int c = 0; c < fields.size(); ++c)
            if (fields[c].compare(name, Qt::CaseInsensitive) == 0)
                return faults.Cell(line - 1, c);
        return QString();
    }
    bool hasColumn(const QString& name) const { return fields.contains(name, Qt::CaseInsensitive); }
    // The field `name` of the merged row `row1` (for CI, of its CONF row when the circuit has none).
    QString value(int row1, const QString& name) const
    {
        merged->SetRecNo(row1);
        platform::TField* f = merged->FindField(name);
        if (!f && conf && conf->RecordCount() >= row1) {
            conf->SetRecNo(row1);
            f = conf->FindField(name);
        }
        return f ? f->AsString().trimmed() : QString();
    }
    bool flag(int row1, const QString& name) const
    {
        merged->SetRecNo(row1);
        platform::TField* f = merged->FindField(name);
        return f && f->DataType() == platform::TFieldType::ftBoolean && !f->IsNull() && f->AsBoolean();
    }
    QString guidOf(int row1) const
    {
        if (kind == 7)
            return value(row1, QStringLiteral("GUIDTab"));
        if (kind == 4) {
            if (!conf || conf->RecordCount() < row1)
                return QString();
            conf->SetRecNo(row1);
            platform::TField* f = conf->FindField(QStringLiteral("GUID"));
            return f ? f->AsString().trimmed() : QString();
        }
        return value(row1, QStringLiteral("GUID"));
    }
    // The reference key of a merged row, and of a file row.
    QString keyOf(int row1) const
    {
        const QStringList names = keyFields(code, false);
        QStringList parts;
        for (const QString& n : names)
            parts << value(row1, n);
        return parts.join(QLatin1Char(';'));
    }
    QString keyOf(const QStringList& cells) const
    {
        const QStringList names = keyFields(code, false);
        QStringList parts;
        for (const QString& n : names)
            parts << cell(cells, n);
        return parts.join(QLatin1Char(';'));
    }
    void indexRow(int row1)
    {
        const QString id = kind == 0 || kind == 6 ? QString() : RecordNameKey(guidOf(row1));
        if (!id.isEmpty() && !byId.contains(id))
            byId.insert(id, row1);
        const QString key = RecordNameKey(keyOf(row1));
        if (!byKey.contains(key))
            byKey.insert(key, row1);
        const QString ref = RecordNameKey(value(row1, referenceField(kind)));
        if (!ref.isEmpty() && !byRef.contains(ref))
            byRef.insert(ref, row1);
    }
    void grow()
    {
        const size_t n = size_t(merged->RecordCount());
        mark.resize(n, -1);
        changed.resize(n);
        changedConf.resize(n);
        recalc.resize(n, false);
        dropped.resize(n, false);
    }
    // Merged rows another row's write took the place of (not written).
    std::vector<bool> dropped;

    // The circuits (receiver kinds 1 to 10) by their mark as it now stands
    // (by RecordNameKey): a circuit's mark is the project's, whatever its board.
    QHash<QString, QList<int>> circuitMarks;
    static bool isCircuitKind(int receiver) { return receiver >= 1 && receiver <= 10; }
    void noteCircuitMark(int row1)
    {
        if (kind != 4 || !isCircuitKind(value(row1, QStringLiteral("TypRecepteur")).toInt()))
            return;
        const QString ref = RecordNameKey(value(row1, QStringLiteral("RepCir")));
        if (!ref.isEmpty() && !circuitMarks[ref].contains(row1))
            circuitMarks[ref] << row1;
    }
    void forgetCircuitMark(int row1, const QString& ref)
    {
        const auto it = circuitMarks.find(RecordNameKey(ref));
        if (it != circuitMarks.end()) {
            it->removeAll(row1);
            if (it->isEmpty())
                circuitMarks.erase(it);
        }
    }
    // The first circuit other than `row1` whose mark is `ref`, 0 when none.
    int circuitHolding(const QString& ref, int row1) const
    {
        for (int r : circuitMarks.value(RecordNameKey(ref)))
            if (r != row1)
                return r;
        return 0;
    }
};

TImportByModel::TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage)
    : FProject(project), FModels(models), FLanguage(std::move(dataLanguage))
{
    ShowMessage = [](const QString& msg) { ShowMessageEx(msg); };
}

TImportByModel::~TImportByModel() = default;

int TImportByModel::addMark(TKindRun& run, int row1, bool existing)
{
    TMajRepere m;
    m.TypeEntity = run.kind;
    if (run.kind == 0 || run.kind == 6) {
        m.Text = QStringLiteral("Non Significatif");
        m.GUID = newGuidText();
    } else {
        m.Text = run.value(row1, referenceField(run.kind));
        m.GUID = run.guidOf(row1);
        if (m.GUID.isEmpty())
            m.GUID = newGuidText();
        m.KeyRep = run.keyOf(row1);
    }
    m.NewRep = m.OldRep = m.Text;
    m.ToDelete = true;
    m.Normal = run.kind != 1 || run.value(row1, QStringLiteral("TypeGen")) == QLatin1String("1");
    m.Existant = existing;
    FMarks.push_back(m);
    run.grow();
    run.mark[size_t(row1 - 1)] = int(FMarks.size()) - 1;
    return int(FMarks.size()) - 1;
}

int TImportByModel::createRow(const TImpExpModel& model, TKindRun& run, const QStringList& cells)
{
    if (!FDoc || !FCreate)
        return 0;
    bool appended = false;
    switch (run.kind) {
    case 1: {
        // The normal supply always exists: only a backup supply is created,
        // from the defaults of its nature.
        const int typeGen = run.cell(cells, QStringLiteral("TypeGen")).toInt();
        if (typeGen < 2 || FDoc->SecoursExiste())
            break;
        QString nature = run.cell(cells, QStringLiteral("NatSource"));
        if (platform::TField* f = run.merged->FindField(QStringLiteral("NatSource")); f && !nature.isEmpty()) {
            const TExchFieldTexts texts =
                ExchFieldTextsOf(*f, run.code, model.ExpLangue >= 1 && model.ListsAsTexts() ? FLanguage : QString());
            nature = GetExportFieldText(0, ExchFieldOf(*f, run.code), texts, nature, ExchOptionsOf(model));
        }
        TRecSource rec{};
        if (!FProject.DefaultBackupSupply(std::uint8_t(std::clamp(nature.toInt(), 0, 255)), rec))
            break;
        rec.TypeGen = std::uint8_t(std::min(typeGen, 255));
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 2: {
        TRecTab rec = NewImportedBoard(*FDoc);
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 3: {
        TRecKan rec = NewImportedBusbar(*FDoc);
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 4: {
        const TRecCir rec = NewImportedCircuit(*FDoc, run.cell(cells, QStringLiteral("Style")),
                                               std::uint8_t(run.cell(cells, QStringLiteral("TypRecepteur")).toInt()),
                                               run.cell(cells, QStringLiteral("TabAmont")));
        appended = SetCirRec(*run.merged, -1, rec) && (!run.conf || SetCirConfRec(*run.conf, -1, rec));
        break;
    }
    case 5: {
        TRecChem rec{};
        rec.DebR.tRec = kRecChem;
        rec.ChemData.Tenant.setText(run.cell(cells, QStringLiteral("Tenant")).left(25));
        rec.ChemData.Aboutissant.setText(run.cell(cells, QStringLiteral("Aboutissant")).left(25));
        appended = run.merged->SetRec(-1, rec);
        break;
    }
    case 7: {
        TRecASI rec{};
        if (NewImportedUPS(*FDoc, run.cell(cells, QStringLiteral("GUIDTab")), run.cell(cells, QStringLiteral("RepTab")),
                           rec))
            appended = run.merged->SetRec(-1, rec);
        break;
    }
    default: break;
    }
    if (!appended)
        return 0;
    const int row1 = run.merged->RecordCount();
    run.grow();
    return row1;
}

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
                // A name of another record: the upstream busbar, the board,
                // the distribution fed, the busbar made. The one the record
                // holds is kept; another is taken once every kind's rows are
                // in (a later row may make the record it names), as the
                // record it names holds it, or refused at its row.
                if (owner == run.merged.get() && namesAnotherRecord(run.kind, f->FieldName) && !circuitField) {
                    if (!isNew && SameRecordName(value, oldText))
                        continue;
                    value = value.trimmed();
                }
                if (circuitField && namesAnotherRecord(run.kind, f->FieldName)) {
                    const bool busbar = f->FieldName.compare(QLatin1String("JdbAmont"), Qt::CaseInsensitive) == 0;
                    const bool board = f->FieldName.compare(QLatin1String("TabAmont"), Qt::CaseInsensitive) == 0;
                    // The distribution a circuit feeds is not left without its feeder.
                    const bool fed = f->FieldName.compare(QLatin1String("RepAval"), Qt::CaseInsensitive) == 0 &&
                                     !oldText.trimmed().isEmpty();
                    if (!isNew && SameRecordName(value, oldText))
                        continue;
                    if (!value.trimmed().isEmpty() || board || fed) {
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

bool TImportByModel::mergeKind(const TImpExpModel& model, const QString& code, TKindRun& run)
{
    run.code = code;
    run.merged = NewKindDataset(code);
    if (!run.merged)
        return false;
    // The fields read back from their printed form; for circuits the sizing
    // criteria too.
    ChampsFiltres().InitNoFiltered(run.kind);
    if (run.kind == 4) {
        ChampsFiltres().Remove(QStringLiteral("Critere"));
        ChampsFiltres().Remove(QStringLiteral("LMaxProtegee"));
    }
    if (code == QLatin1String("CI"))
        run.conf = NewKindDataset(QStringLiteral("CONF"));
    FProject.FillRecordDataset(*run.merged, run.conf.get(), nullptr, run.kind, model.CircAsso);
    run.projectRows = run.merged->RecordCount();
    run.grow();
    for (int r = 1; r <= run.projectRows; ++r) {
        addMark(run, r, true);
        run.indexRow(r);
        run.noteCircuitMark(r);
    }
    // Matched by identifier when the first row has one.
    const QString idName = code == QLatin1String("ASI") ? QStringLiteral("GUIDTab") : QStringLiteral("GUID");
    run.byGuid = run.kind != 0 && run.kind != 6 && !run.rows.isEmpty() && !run.cell(run.rows.first(), idName).isEmpty();
    // The file line that matched each merged row.
    QHash<int, int> matchedBy;
    for (int i = 0; i < run.rows.size(); ++i) {
        const QStringList& cells = run.rows[i];
        const int line = size_t(i) < run.lines.size() ? run.lines[size_t(i)] : i + 1;
        // A row without any filled cell names nothing: it is passed over.
        if (std::all_of(cells.begin(), cells.end(), [](const QString& c) { return c.trimmed().isEmpty(); }))
            continue;
        // A row whose key the file cannot give is matched with nothing.
        {
            QStringList keys = keyFields(code, false);
            keys << idName;
            QString why;
            for (const QString& k : keys)
                if (why.isEmpty() && !(why = run.unreadable(line, k)).isEmpty())
                    why = QStringLiteral("%1 (%2)").arg(k, why);
            if (!why.isEmpty()) {
                run.report << QStringLiteral("Ligne %1 : la valeur du champ %2 est illisible, ligne non importée")
                                  .arg(line + (model.ExpTitre ? 1 : 0))
                                  .arg(why);
                // The record the row names by what it gives whole is kept
                // from the deletion of the unmatched; a row that names none
                // stops that deletion for its kind.
                int named = 0;
                if (run.byGuid && run.unreadable(line, idName).isEmpty() && !run.cell(cells, idName).isEmpty())
                    named = run.byId.value(RecordNameKey(run.cell(cells, idName)), 0);
                const QStringList parts = keyFields(code, false);
                if (!named && !parts.isEmpty() &&
                    std::all_of(parts.begin(), parts.end(), [&](const QString& k) { return run.unreadable(line, k).isEmpty(); }))
                    named = run.byKey.value(RecordNameKey(run.keyOf(cells)), 0);
                if (named > 0 && run.mark[size_t(named - 1)] >= 0)
                    FNamedMarks.push_back(run.mark[size_t(named - 1)]);
                else if (run.kind >= 0 && run.kind < 8 && FUnreadLine[size_t(run.kind)] == 0)
                    FUnreadLine[size_t(run.kind)] = line + (model.ExpTitre ? 1 : 0);
                continue;
            }
        }
        int target = 0;
        if (run.kind == 0 || run.kind == 6) {
            target = run.merged->RecordCount() > 0 ? 1 : 0;
        } else {
            if (run.byGuid && !run.cell(cells, idName).isEmpty())
                target = run.byId.value(RecordNameKey(run.cell(cells, idName)), 0);
            // A supply row is the project's supply of its kind (normal or
            // backup), whatever its reference says; a row that gives no kind
            // is found by its reference.
            const bool byKind = run.kind == 1 && !run.cell(cells, QStringLiteral("TypeGen")).isEmpty();
            if (!target && byKind)
                for (int r = 1; r <= run.merged->RecordCount() && !target; ++r)
                    if (run.value(r, QStringLiteral("TypeGen")) == run.cell(cells, QStringLiteral("TypeGen")))
                        target = r;
            if (!target && !byKind)
                target = run.byKey.value(RecordNameKey(run.keyOf(cells)), 0);
            if (!target && FDoc && run.kind == 2) {
                // The main board of the normal supply, under a new reference.
                const QString up = run.cell(cells, QStringLiteral("CircAmontN"));
                const TSourceData* normal = FDoc->SourceNormale();
                if (!up.isEmpty() && normal && SameRecordName(up, normal->FData.Repere.text()))
                    target = run.byRef.value(RecordNameKey(FDoc->RepereTGBTN()), 0);
            }
            if (!target && FDoc && run.kind == 4) {
                // A circuit feeding a distribution of the project is that distribution's feeder.
                const int receiver = run.cell(cells, QStringLiteral("TypRecepteur")).toInt();
                const QString aval = run.cell(cells, QStringLiteral("RepAval"));
                if ((receiver == 6 || receiver == 7 || receiver == 9) && !aval.isEmpty())
                    for (const QString& feeder : DistributionFeeders(*FDoc, aval))
                        if (!target)
                            target = run.byRef.value(RecordNameKey(feeder), 0);
            }
        }
        const int shownLine = line + (model.ExpTitre ? 1 : 0);
        // A circuit's mark is one of the project's, on whichever board: a row
        // that would give a circuit the mark of another is refused at its row.
        if (run.kind == 4) {
            const QString typed = run.cell(cells, QStringLiteral("RepCir"));
            const QString ref = !typed.isEmpty() ? typed : target ? run.value(target, QStringLiteral("RepCir")) : QString();
            // The receiver kind the row gives (a code), else the record's.
            bool coded = false;
            int receiver = run.cell(cells, QStringLiteral("TypRecepteur")).toInt(&coded);
            if (!coded)
                receiver = target ? run.value(target, QStringLiteral("TypRecepteur")).toInt() : 1;
            const int other = ref.isEmpty() || !TKindRun::isCircuitKind(receiver) ? 0 : run.circuitHolding(ref, target);
            if (other > 0) {
                run.report << QStringLiteral("Ligne %1 : le repère %2 est déjà celui d'un autre circuit de %3, ligne non "
                                             "importée")
                                  .arg(shownLine)
                                  .arg(ref, run.value(other, QStringLiteral("TabAmont")));
                // The circuit the row named stays as it is: neither written nor deleted as unmatched.
                if (target > 0 && target <= int(run.mark.size()) && run.mark[size_t(target - 1)] >= 0)
                    FDuplicateMarks.push_back(run.mark[size_t(target - 1)]);
                // Nor is the circuit whose mark it gives deleted.
                if (other <= int(run.mark.size()) && run.mark[size_t(other - 1)] >= 0)
                    FNamedMarks.push_back(run.mark[size_t(other - 1)]);
                continue;
            }
        }
        bool isNew = false;
        if (!target) {
            bool refused = false;
            if (FDoc && run.kind == 2)
                refused = ProjectHasCircuit(*FDoc, run.cell(cells, QStringLiteral("CircAmontN"))) ||
                          ProjectHasCircuit(*FDoc, run.cell(cells, QStringLiteral("CircAmontS")));
            if (FDoc && run.kind == 3)
                refused = ProjectHasCircuit(*FDoc, run.cell(cells, QStringLiteral("CircAmontKan")));
            if (!refused)
                target = createRow(model, run, cells);
            isNew = target > 0;
        }
        if (!target) {
            run.report << QStringLiteral("Ligne %1 : aucun élément de l'affaire ne correspond à '%2', ligne non importée")
                              .arg(line + (model.ExpTitre ? 1 : 0))
                              .arg(run.keyOf(cells));
            continue;
        }
        // One record named by two rows: the first is taken, the other said.
        if (const int earlier = matchedBy.value(target, 0); earlier > 0 && !isNew && run.kind != 0 && run.kind != 6) {
            run.report << QStringLiteral("Ligne %1 : '%2' est déjà importé par la ligne %3, ligne non importée")
                              .arg(shownLine)
                              .arg(run.value(target, referenceField(run.kind)))
                              .arg(earlier);
            continue;
        }
        matchedBy.insert(target, shownLine);
        try {
            const bool createdBefore = target > run.projectRows;
            const QString before = isNew ? QString() : run.value(target, referenceField(run.kind));
            bool locked = false;
            if (!isNew && !createdBefore && FDoc) {
                switch (run.kind) {
                case 1:
                case 4: locked = run.flag(target, QStringLiteral("Verrou")); break;
                case 2:
                case 7: locked = ProjectBoardLocked(*FDoc, before); break;
                case 3: locked = ProjectBusbarLocked(*FDoc, before); break;
                default: break;
                }
            }
            const QString markBefore = run.kind == 4 ? run.value(target, QStringLiteral("RepCir")) : QString();
            applyRow(model, run, cells, target, isNew, line);
            if (run.kind == 4) {
                run.forgetCircuitMark(target, markBefore);
                run.noteCircuitMark(target);
            }
            int m = run.mark[size_t(target - 1)];
            if (m < 0)
                m = addMark(run, target, false);
            FLineOfMark.insert(m, shownLine);
            TMajRepere& e = FMarks[size_t(m)];
            const QString ref = run.kind == 0 || run.kind == 6 ? QString() : run.value(target, referenceField(run.kind));
            if (!ref.isEmpty()) {
                e.Text = ref;
                e.NewRep = ref;
            }
            if (isNew || createdBefore) {
                e.Existant = false;
                e.ATraiter = true;
            } else {
                e.Existant = true;
                e.ATraiter = !locked;
            }
            e.ToDelete = false;
            e.KeyRep = run.kind == 0 || run.kind == 6 ? QString() : run.keyOf(target);
            e.ARecalculer = e.ARecalculer || run.recalc[size_t(target - 1)] || isNew;
            if (isNew)
                run.indexRow(target);
        } catch (const std::exception& ex) {
            run.report << QStringLiteral("Ligne %1 non importée : %2")
                              .arg(line + (model.ExpTitre ? 1 : 0))
                              .arg(QString::fromUtf8(ex.what()));
        }
    }
    return true;
}

void TImportByModel::takeNamedRecords(std::vector<TKindRun>& runs)
{
    // The distributions as the import leaves them: its own rows of boards
    // and busbar trunking when it reads them, and the project's.
    // By RecordNameKey, the first of a name.
    QHash<QString, QString> boards, trunkings;
    for (const TKindRun& r : runs)
        if (r.kind == 2 || r.kind == 3)
            for (int row1 = 1; row1 <= r.merged->RecordCount(); ++row1) {
                const QString name = r.value(row1, referenceField(r.kind));
                QHash<QString, QString>& names = r.kind == 2 ? boards : trunkings;
                if (!RecordNameKey(name).isEmpty() && !names.contains(RecordNameKey(name)))
                    names.insert(RecordNameKey(name), name);
            }
    const auto board = [&](const QString& name) {
        QString found = boards.value(RecordNameKey(name));
        if (found.isEmpty() && FDoc)
            found = ProjectBoardName(*FDoc, name);
        return found;
    };
    const auto trunking = [&](const QString& name) {
        QString found = trunkings.value(RecordNameKey(name));
        if (found.isEmpty() && FDoc)
            found = ProjectBusbarName(*FDoc, name);
        return found;
    };
    for (TKindRun& run : runs) {
        if (run.kind != 4)
            continue;
        for (const TKindRun::TBusbarGiven& given : run.namesGiven) {
            platform::TField* field = run.merged->FindField(given.field);
            if (!field)
                continue;
            const int receiver = run.value(given.row1, QStringLiteral("TypRecepteur")).toInt();
            const bool circuit = TKindRun::isCircuitKind(receiver);
            const QString mark = run.value(given.row1, QStringLiteral("RepCir"));
            QString taken, refusal;
            if (given.field.compare(QLatin1String("TabAmont"), Qt::CaseInsensitive) == 0) {
                taken = board(given.value);
                if (taken.isEmpty())
                    taken = trunking(given.value);
                refusal = QStringLiteral("ne nomme aucun tableau ni aucune canalisation préfabriquée de l'affaire");
                // A feeder is not put on the distribution it feeds, nor under it.
                if (!taken.isEmpty() && FDoc && !given.isNew && feedsUpstreamOf(*FDoc, mark, taken)) {
                    refusal = QStringLiteral("mettrait le circuit %1 sous la distribution qu'il alimente (bouclage)").arg(mark);
                    taken.clear();
                }
            } else if (given.value.isEmpty()) {
                refusal = QStringLiteral("est vide : le circuit alimente %1").arg(run.value(given.row1, given.field));
            } else if (!circuit) {
                // An associated circuit names its circuit and its busbar its own way.
                taken = given.value;
            } else if (given.field.compare(QLatin1String("RepAval"), Qt::CaseInsensitive) == 0) {
                if (receiver == 6 || receiver == 9) {
                    taken = board(given.value);
                    refusal = QStringLiteral("ne nomme aucun tableau de l'affaire");
                } else if (receiver == 7) {
                    taken = trunking(given.value);
                    refusal = QStringLiteral("ne nomme aucune canalisation préfabriquée de l'affaire");
                } else {
                    refusal = QStringLiteral("ne peut nommer une distribution : ce circuit n'en alimente aucune");
                }
                // A circuit does not feed its own distribution, nor one above it.
                const QString own = run.value(given.row1, QStringLiteral("TabAmont"));
                if (!taken.isEmpty() && FDoc && (SameRecordName(taken, own) || distributionAbove(*FDoc, own, taken))) {
                    refusal = QStringLiteral("est la distribution du circuit %1 ou l'une de celles qui l'alimentent "
                                             "(bouclage)")
                                  .arg(mark);
                    taken.clear();
                }
            } else if (receiver == 10) {
                // A busbar circuit's downstream busbar is the name it gives its busbar.
                taken = given.value;
            } else {
                refusal = QStringLiteral("ne nomme aucun jeu de barres : seul un circuit jeu de barres en crée un");
            }
            const int m = run.mark[size_t(given.row1 - 1)];
            if (taken.isEmpty()) {
                // A circuit the row would make on no distribution is not made.
                if (given.isNew && given.field.compare(QLatin1String("TabAmont"), Qt::CaseInsensitive) == 0) {
                    QString shown = given.cell.trimmed();
                    run.report << QStringLiteral("Ligne %1 : la valeur '%2' du champ %3 %4, ligne non importée")
                                      .arg(given.line)
                                      .arg(shown.left(40), field->FieldName, refusal);
                    if (m >= 0) {
                        FMarks[size_t(m)].ATraiter = false;
                        FSaidMarks.push_back(m);
                    }
                    run.dropped[size_t(given.row1 - 1)] = true;
                } else {
                    run.report << ImportRefusalLine(given.line, given.cell, field->FieldName, refusal);
                }
                continue;
            }
            if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, taken))
                continue;
            if (!noRecalc(run.code, field->FieldName)) {
                run.recalc[size_t(given.row1 - 1)] = true;
                if (m >= 0)
                    FMarks[size_t(m)].ARecalculer = true;
            }
            // The circuit's key follows its board.
            if (m >= 0)
                FMarks[size_t(m)].KeyRep = run.keyOf(given.row1);
        }
        takeUpstreamBusbars(run);
    }
}

void TImportByModel::takeUpstreamBusbars(TKindRun& run)
{
    if (run.busbarsGiven.empty())
        return;
    platform::TField* field = run.merged->FindField(QStringLiteral("JdbAmont"));
    if (!field)
        return;
    // The busbars of the distributions as the rows leave them: the busbar
    // circuits by distribution and busbar name (by RecordNameKey).
    const auto key = [](const QString& distribution, const QString& busbar) {
        return RecordNameKey(distribution) + QLatin1Char('\n') + RecordNameKey(busbar);
    };
    QHash<QString, QList<int>> busbars;
    for (int r = 1; r <= run.merged->RecordCount(); ++r) {
        const QString name = run.value(r, QStringLiteral("JdBAval"));
        if (run.value(r, QStringLiteral("TypRecepteur")).toInt() == 10 && !name.isEmpty())
            busbars[key(run.value(r, QStringLiteral("TabAmont")), name)] << r;
    }
    for (const TKindRun::TBusbarGiven& given : run.busbarsGiven) {
        const QString board = run.value(given.row1, QStringLiteral("TabAmont"));
        const QList<int> holders = busbars.value(key(board, given.value));
        const auto holder = std::find_if(holders.begin(), holders.end(), [&given](int r) { return r != given.row1; });
        // An associated circuit names its circuit's busbar its own way: it is taken as given.
        const bool circuit = TKindRun::isCircuitKind(run.value(given.row1, QStringLiteral("TypRecepteur")).toInt());
        if (circuit && holder == holders.end()) {
            run.report << ImportRefusalLine(given.line, given.cell, field->FieldName,
                                            QStringLiteral("ne nomme aucun jeu de barres de %1").arg(board));
            continue;
        }
        // The busbar as its busbar circuit names it.
        const QString taken = circuit ? run.value(*holder, QStringLiteral("JdBAval")) : given.value;
        if (!WriteTakenField(*run.merged, run.changed[size_t(given.row1 - 1)], given.row1, *field, taken))
            continue;
        run.recalc[size_t(given.row1 - 1)] = true;
        if (const int m = run.mark[size_t(given.row1 - 1)]; m >= 0)
            FMarks[size_t(m)].ARecalculer = true;
    }
}

void TImportByModel::checkRuns(std::vector<TKindRun>& runs)
{
    TImportCheckData data;
    for (TKindRun& run : runs) {
        if (run.kind < 0 || run.kind > 7)
            continue;
        data.Datasets[size_t(run.kind)] = run.merged.get();
        data.ByGuid[size_t(run.kind)] = run.byGuid;
        if (run.kind == 4)
            data.CircuitsConf = run.conf.get();
    }
    if (FDoc) {
        TProjectDocument& doc = *FDoc;
        if (const TSourceData* n = doc.SourceNormale())
            data.NormalSupply = n->FData.Repere.text();
        data.BackupExists = doc.SecoursExiste();
        if (const TSourceData* s = doc.SourceSecours(); s && data.BackupExists)
            data.BackupSupply = s->FData.Repere.text();
        data.ProjectCircuit = [&doc](const QString& ref) { return ProjectHasCircuit(doc, ref); };
        data.ProjectBoard = [&doc](const QString& ref) { return ProjectHasBoard(doc, ref); };
        data.ProjectBusbar = [&doc](const QString& ref) { return ProjectHasBusbar(doc, ref); };
        data.FedBy = [&doc](const QString& ref) { return doc.TabSuivCir(ref); };
    }
    CheckImportedData(data, FMarks);
    // A record a row would have given the mark of another stays as it is:
    // neither written nor deleted as unmatched, and reported so.
    for (int m : FDuplicateMarks) {
        TMajRepere& e = FMarks[size_t(m)];
        e.ToDelete = false;
        e.ATraiter = false;
        e.ResultImport = 3;
    }
    // A record a refused row named is not deleted as unmatched.
    for (int m : FNamedMarks)
        FMarks[size_t(m)].ToDelete = false;
}

void TImportByModel::sayRefusedRows(std::vector<TKindRun>& runs)
{
    for (TKindRun& run : runs)
        for (int r = 1; r <= int(run.mark.size()); ++r) {
            const int m = run.mark[size_t(r - 1)];
            const int line = m < 0 ? 0 : FLineOfMark.value(m, 0);
            if (line <= 0 || run.dropped[size_t(r - 1)])
                continue;
            const TMajRepere& e = FMarks[size_t(m)];
            if (e.ATraiter || e.ToDelete ||
                std::find(FSaidMarks.begin(), FSaidMarks.end(), m) != FSaidMarks.end() ||
                std::find(FDuplicateMarks.begin(), FDuplicateMarks.end(), m) != FDuplicateMarks.end())
                continue;
            // Refused by the checks with their reason, else locked against changes.
            const QString motif = e.ResultImport != 0 ? ImportMotif(run.kind, e.ResultImport, e.ResultImportEx)
                                                      : QStringLiteral("élément verrouillé");
            run.report << QStringLiteral("Ligne %1 : %2 non importé (%3), ligne non importée")
                              .arg(line)
                              .arg(e.Text.isEmpty() ? run.keyOf(r) : e.Text, motif.isEmpty() ? QStringLiteral("refusé") : motif);
        }
}

// A circuit feeding an LV/LV transformer carries its load into the
// transformer's imported row, which the boards write after the circuits; the
// circuit is calculated again.
void TImportByModel::carryTransformerLoad(std::vector<TKindRun>& runs, TKindRun& circuits, int row1)
{
    TJvKprFerDataset& ds = *circuits.merged;
    const platform::TField* type = ds.FindField(QStringLiteral("TypRecepteur"));
    if (!type || type->AsInteger() != 9)
        return;
    auto boards = std::find_if(runs.begin(), runs.end(), [](const TKindRun& b) { return b.kind == 2; });
    if (boards == runs.end())
        return;
    TRecCir cir{};
    if (!ds.GetRec(-1, &cir, kFerCirsSize))
        return;
    const int b = boards->byRef.value(RecordNameKey(cir.CtrlX2.RepAval.text()), 0);
    if (b < 1 || b > boards->merged->RecordCount())
        return;
    // A feeder without a consumption leaves the transformer's power as it is.
    const float load = FProject.TransformerFeederLoad(cir);
    if (!(load > 0))
        return;
    TJvKprFerDataset& tabs = *boards->merged;
    tabs.SetRecNo(b);
    platform::TField* tRec = tabs.FindField(QStringLiteral("tRec"));
    platform::TField* power = tabs.FindField(QStringLiteral("PTrBT"));
    platform::TField* erroneous = tabs.FindField(QStringLiteral("ErroneTab"));
    if (!tRec || !power || !erroneous)
        return;
    const bool samePower = float(power->AsFloat()) == load;
    if (tRec->AsInteger() != 28 || !samePower) {
        tabs.Edit();
        tRec->SetAsInteger(28);
        std::vector<platform::TField*> set{tRec};
        if (!samePower) {
            erroneous->SetAsInteger(2);
            power->SetAsFloat(double(load));
            set.push_back(erroneous);
            set.push_back(power);
        }
        tabs.Post();
        auto& positions = boards->changed[size_t(b - 1)];
        for (const platform::TField* f : set)
            NoteChangedField(positions, *f);
    }
    circuits.recalc[size_t(row1 - 1)] = true;
}

// A backup supply the project lacks is only made with a board to feed, and
// never under the normal supply's reference.
bool TImportByModel::writeNewBackupSupply(std::vector<TKindRun>& runs, TKindRun& supplies, TMajRepere& entry,
                                          QString& error)
{
    TRecSource rec{};
    if (!FDoc || !supplies.merged->GetRec(-1, rec))
        return false;
    const QString ref = rec.Repere.text().trimmed();
    const TSourceData* normal = FDoc->SourceNormale();
    if (ref.isEmpty() || (normal && SameRecordName(ref, normal->FData.Repere.text()))) {
        error = QStringLiteral(
                    "La source de secours '%1' doit avoir un repère autre que celui de la source normale : "
                    "elle n'est pas créée")
                    .arg(ref);
        return false;
    }
    auto boards = std::find_if(runs.begin(), runs.end(), [](const TKindRun& b) { return b.kind == 2; });
    const bool withBoards = boards != runs.end();
    const QString board = NewBackupMainBoard(
        *FDoc, withBoards ? boards->merged.get() : nullptr,
        [&](int row1) {
            const int m = boards->mark[size_t(row1 - 1)];
            return m >= 0 && FMarks[size_t(m)].ATraiter && !FMarks[size_t(m)].ToDelete;
        },
        ref);
    if (board.isEmpty()) {
        error = QStringLiteral("La source de secours %1 n'alimente aucun tableau : elle n'est pas créée").arg(ref);
        return false;
    }
    if (rec.GUID.isEmpty())
        rec.GUID.setText(entry.GUID);
    return FProject.CreateBackupSupply(rec);
}

bool TImportByModel::RebuildCircuitFromStyle(TKindRun& run, int row1, const TImportedRow& row)
{
    TRecCir rec{};
    run.merged->SetRecNo(row1);
    if (!run.merged->GetRec(-1, &rec, kFerCirsSize))
        return false;
    const QString style = rec.DataSais.Style.text().trimmed();
    if (style.isEmpty() || rec.DataSais.TypRecepteur == 11 || FReceiverTexts.contains(style, Qt::CaseInsensitive))
        return false;
    std::vector<int> positions;
    if (!WriteCircuitFromStyle(*FDoc, row, style, positions))
        return false;
    // An imported associated circuit of a place the style filled is not written again.
    const QString ref = rec.DataSais.RepCir.text().trimmed();
    for (int r = row1 + 1; r <= run.merged->RecordCount(); ++r) {
        TRecCir a{};
        run.merged->SetRecNo(r);
        if (!run.merged->GetRec(-1, &a, kFerCirsSize) || (a.DataSais.TypRecepteur >= 1 && a.DataSais.TypRecepteur <= 10))
            continue;
        if (SameRecordName(a.CtrlX2.RepAval.text(), ref) &&
            std::find(positions.begin(), positions.end(), int(a.DataUnif.PosCirAss)) != positions.end())
            run.dropped[size_t(r - 1)] = true;
    }
    run.merged->SetRecNo(row1);
    return true;
}

void TImportByModel::writeRuns(std::vector<TKindRun>& runs, const TImpExpModel& model)
{
    static const int writeOrder[] = {0, 1, 4, 2, 7, 3, 5, 6};
    for (int kind : writeOrder)
        for (TKindRun& run : runs) {
            if (run.kind != kind)
                continue;
            int written = 0;
            for (int r = 1; r <= run.merged->RecordCount(); ++r) {
                const int m = run.mark[size_t(r - 1)];
                if (m < 0)
                    continue;
                TMajRepere& e = FMarks[size_t(m)];
                if (!e.ATraiter || e.ToDelete || run.dropped[size_t(r - 1)])
                    continue;
                const bool isNew = r > run.projectRows;
                if (!isNew && run.changed[size_t(r - 1)].empty() && run.changedConf[size_t(r - 1)].empty()) {
                    e.Unchanged = true;
                    continue;
                }
                run.merged->SetRecNo(r);
                if (run.conf && run.conf->RecordCount() >= r)
                    run.conf->SetRecNo(r);
                if (kind == 4)
                    carryTransformerLoad(runs, run, r);
                TImportedRow row;
                row.Kind = kind;
                row.Dataset = run.merged.get();
                row.Conf = run.conf.get();
                row.ProjectRow = isNew ? 0 : r;
                row.WithAssociated = model.CircAsso;
                row.Fields = run.changed[size_t(r - 1)];
                row.ConfFields = run.changedConf[size_t(r - 1)];
                row.Recalculate = run.recalc[size_t(r - 1)];
                QString error;
                bool ok = false;
                try {
                    if (kind == 4 && isNew && FDoc && RebuildCircuitFromStyle(run, r, row)) {
                        ++written;
                        ++Created;
                        e.Written = true;
                        continue;
                    }
                    if (kind == 1 && isNew)
                        ok = writeNewBackupSupply(runs, run, e, error);
                    else
                        ok = FDoc && WriteImportedRow(*FDoc, row, error);
                    if (ok && kind == 0)
                        ok = FProject.WriteInfos();
                    if (ok && kind == 6)
                        ok = FProject.WriteOptions();
                } catch (const std::exception& ex) {
                    error = QString::fromUtf8(ex.what());
                }
                if (ok) {
                    ++written;
                    (isNew ? Created : Updated) += 1;
                    e.Written = true;
                } else {
                    e.ATraiter = false;
                    DataOk = false;
                    // Said at the row that asked it, when a row did.
                    const QString why = error.isEmpty() ? QStringLiteral("%1 : écriture impossible").arg(e.Text) : error;
                    const int line = FLineOfMark.value(m, 0);
                    run.report << (line > 0 ? QStringLiteral("Ligne %1 : %2").arg(line).arg(why) : why);
                }
            }
            for (const QString& line : run.report) {
                FProject.Log(QString(), line, 0);
                Problems << line;
            }
            FProject.Log(QString(), QStringLiteral("%1 %2 mis à jour").arg(written).arg(KindDisplayName(kind)), 2);
        }
}

void TImportByModel::deleteUnmatched()
{
    if (!FDoc)
        return;
    for (TMajRepere& e : FMarks) {
        if (!e.ToDelete || !e.Existant)
            continue;
        bool deleted = false;
        switch (e.TypeEntity) {
        case 2:
        case 3: {
            // A distribution goes with its feeding circuit (normal, then backup).
            for (const QString& feeder : DistributionFeeders(*FDoc, e.NewRep))
                if (ProjectHasBoard(*FDoc, e.NewRep) || ProjectHasBusbar(*FDoc, e.NewRep))
                    deleted = DeleteImportedCircuit(*FDoc, feeder) || deleted;
            break;
        }
        case 4: {
            const int no = FDoc->Circuits().NoItem(e.NewRep, e.KeyRep.section(QLatin1Char(';'), 1));
            deleted = no > 0 && FDoc->EffaceCir(std::uint16_t(no), false, true, true, false);
            break;
        }
        default: break; // supplies, routes, UPS, the information and the options stay
        }
        if (deleted)
            ++Deleted;
    }
}

void RenumberSourceBoards(TProjectDocument& doc, const TMarkList& marks)
{
    int supplies = 0;
    for (const TMajRepere& e : marks) {
        if (e.TypeEntity != 1 || !e.Existant || !e.ATraiter)
            continue;
        if (TSourceData* data = e.Normal ? doc.SourceNormale() : doc.SourceSecours()) {
            const QString board = doc.TabSuivCir(data->FData.Repere.text());
            data->FNumTableau = board.isEmpty() ? 0 : doc.Tableaux().NoItem(board);
        }
        if (++supplies == 2)
            break;
    }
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
            if (!QFileInfo::exists(run.file)) {
                FProject.Log(QString(), QStringLiteral("Fichier %1 inexistant !").arg(run.file), 2);
                continue;
            }
            anyFile = true;
            FRan = true;
            run.fields = FModels.Fields(model.ID, code);
            FProject.Progress(QStringLiteral("Ouverture du fichier \"%1\"").arg(run.file), 0, 0);
            FProject.Log(QString(), QStringLiteral("Rapport d'importation du fichier '%1' d'après le modèle: %2").arg(run.file, model.Name), 5);
            QString error;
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
                const bool byGuid = !cellOf(run.rows.first(), run.fields, QStringLiteral("GUID")).isEmpty();
                TProjectDocument* doc = FDoc;
                const int dropped = DropAssociatedCircuitRows(
                    run.rows, run.fields, byGuid,
                    [doc](const QString& guid) { return doc && doc->CircuitsAsso().NoItemByGUID(guid) > 0; },
                    &run.lines);
                if (dropped > 0) {
                    const QString line = QStringLiteral("%1 ligne(s) de circuits associés non importée(s) : le modèle "
                                                        "n'importe pas les circuits associés")
                                             .arg(dropped);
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
        WriteImportReport(FMarks, model.Suppression,
                          [this](const QString& ref, const QString& text, int kind) { FProject.Log(ref, text, kind); });
        TreeOk = FProject.AfterImport();
        // A circuit whose imported style the project does not know takes the
        // built-in style of its kind; inside the step, so that undo gives the
        // imported circuits back whole.
        if (FDoc) {
            TStyleDef styles(FDoc);
            FDoc->Circuits().CtrlStyleNames(styles);
            FDoc->CircuitsAsso().CtrlStyleNames(styles);
        }
    }
    FProject.Progress(QString(), 0, 0);
    FProject.EndLog();
    if (anyFile)
        AddExchangeEntry(FProject, model, int(TIOType::ioImportText), true, DataOk, TreeOk, false);
}

} // namespace fer

#pragma once
// What the import fuzz test draws from, taken from the program's own lists:
// the record kinds of the models' table (the kind columns of
// ModeleImportExport) that an import writes, and for each kind every field
// the model's dialog offers ("Tous les champs" of the kind, for circuits
// their compliance part too), so that a kind or a field added to them is
// drawn without the test knowing it. Each field comes with the domain its
// cells are read by, worked from its storage (a text's length, a number's
// type and range), its list (a code) and what the import's guide says of
// names: the oracle's own reading of a cell.
#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_kinds.h"
#include "exchange/export_options_model.h"
#include "exchange/impexp_models.h"

#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/sql/sql_connection.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

namespace fer::test::fuzz {

// How the oracle reads a field's cell.
enum class TDomain {
    Key,     // the record's identifier: names the record, never written
    OwnName, // the record's own reference (renamed through its identifier)
    Name,    // names another record (a distribution, a circuit or supply, a busbar, a board)
    Text,
    Power, // a circuit's consumption: a number above 0 and a unit
    Integer,
    Float,
    Code, // a code of the field's list
    Boolean,
    Fixed, // a value the test never changes (a date, bytes, an array): the row gives the record's own
};

// What a Name field names.
enum class TNamed { None, Distribution, Feeder, Busbar, Board, Place };

struct TFuzzField {
    QString name;
    // The dataset it belongs to: the kind's, or CONF for a circuit's compliance part.
    QString dataset;
    TDomain domain = TDomain::Fixed;
    TNamed named = TNamed::None;
    // Texts and names: the most characters the field holds.
    int maxLength = 0;
    // Integers and codes: the values the storage holds.
    double min = 0, max = 0;
    // Codes: the first and the number of its list's codes.
    int firstCode = 0, codes = 0;
    // The opening upper-cases it (a reference).
    bool upperAtOpening = false;
};

struct TFuzzKind {
    int kind = -1;
    QString code;
    std::vector<TFuzzField> fields;
    const TFuzzField* field(const QString& name) const
    {
        for (const TFuzzField& f : fields)
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }
    // The identifier's field, empty for a kind of one record.
    QString keyField() const
    {
        for (const TFuzzField& f : fields)
            if (f.domain == TDomain::Key)
                return f.name;
        return QString();
    }
    QString ownNameField() const
    {
        for (const TFuzzField& f : fields)
            if (f.domain == TDomain::OwnName)
                return f.name;
        return QString();
    }
};

// The kind `kind` among `kinds`, none when it is not there.
inline const TFuzzKind* FuzzKindOf(const std::vector<TFuzzKind>& kinds, int kind)
{
    for (const TFuzzKind& k : kinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

// The guide's names: a kind's identifier, its own reference, and the
// fields that name another record, with what they name.
inline TDomain NameDomainOf(const QString& code, const QString& field, TNamed* named)
{
    *named = TNamed::None;
    const auto is = [&](const char* c, const char* f) {
        return code == QLatin1String(c) && field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0;
    };
    if (field.compare(QLatin1String("GUID"), Qt::CaseInsensitive) == 0 && code != QLatin1String("ASI") &&
        code != QLatin1String("ETD") && code != QLatin1String("PAR"))
        return TDomain::Key;
    if (is("ASI", "GUIDTab"))
        return TDomain::Key;
    if (is("GEN", "Repere") || is("TAB", "RepTab") || is("KAN", "RepKan") || is("CI", "RepCir"))
        return TDomain::OwnName;
    const struct {
        const char* code;
        const char* field;
        TNamed named;
    } names[] = {
        {"CI", "TabAmont", TNamed::Distribution}, {"CI", "RepAval", TNamed::Distribution},
        {"CI", "JdbAmont", TNamed::Busbar},       {"CI", "JdBAval", TNamed::Busbar},
        {"TAB", "CircAmontN", TNamed::Feeder},    {"TAB", "CircAmontS", TNamed::Feeder},
        {"KAN", "CircAmontKan", TNamed::Feeder},  {"CHE", "Tenant", TNamed::Place},
        {"CHE", "Aboutissant", TNamed::Place},    {"ASI", "RepTab", TNamed::Board},
    };
    for (const auto& n : names)
        if (is(n.code, n.field)) {
            *named = n.named;
            return TDomain::Name;
        }
    return TDomain::Fixed;
}

// The marks the project keeps of its own on a record and sets as it writes
// or checks records (a record's calculation state, its import mark and error
// flag, the page of its diagram, its short-circuit check): a record's own
// value there is no value a row asks to keep.
inline bool ProjectMark(const QString& code, const QString& field)
{
    static const char* const fields[] = {"CI.EtatCir",   "CI.FlagImporte", "CI.WfStPage",  "TAB.FlagImporte",
                                         "TAB.ErroneTab", "TAB.IsVerifIcu", "KAN.ErroneKan", "KAN.FlagImporte",
                                         "ASI.ErroneTab", "TAB.ASI_Oui"};
    const QString key = code + QLatin1Char('.') + field;
    for (const char* f : fields)
        if (key.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The references the opening upper-cases.
inline bool UpperedAtOpening(const QString& code, const QString& field)
{
    static const char* const fields[] = {"CI.RepCir",      "CI.TabAmont",    "CI.JdbAmont",    "CI.RepAval",
                                         "CI.JdBAval",     "CI.RepRecept",   "CI.RepereCable", "TAB.RepTab",
                                         "TAB.CircAmontN", "TAB.CircAmontS", "KAN.RepKan",     "KAN.CircAmontKan",
                                         "ASI.RepTab",     "ASI.ASI_Repere"};
    const QString key = code + QLatin1Char('.') + field;
    for (const char* f : fields)
        if (key.compare(QLatin1String(f), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The field's domain from its storage and list.
inline TFuzzField FuzzFieldOf(const QString& code, const QString& dataset, platform::TField& f, const QString& language)
{
    using platform::TFieldType;
    TFuzzField out;
    out.name = f.FieldName;
    out.dataset = dataset;
    out.domain = NameDomainOf(code, f.FieldName, &out.named);
    out.upperAtOpening = UpperedAtOpening(code, f.FieldName);
    const TFieldType type = f.DataType();
    if (type == TFieldType::ftString || type == TFieldType::ftWideString)
        out.maxLength = f.Size();
    if (out.domain != TDomain::Fixed)
        return out;
    if (code == QLatin1String("CI") && f.FieldName.compare(QLatin1String("Consommation"), Qt::CaseInsensitive) == 0) {
        out.domain = TDomain::Power;
        return out;
    }
    // A list of codes by position (a list of name=value lines gives none).
    const QString list = ExchFieldListsOf(f, dataset, language).PickList;
    QStringList lines = list.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const bool coded = !lines.isEmpty() && !list.contains(QLatin1Char('='));
    switch (type) {
    case TFieldType::ftString:
    case TFieldType::ftWideString:
        // A text with a list is read through its printed form: kept as it is.
        out.domain = coded ? TDomain::Fixed : TDomain::Text;
        break;
    case TFieldType::ftBoolean: out.domain = TDomain::Boolean; break;
    case TFieldType::ftFloat:
    case TFieldType::ftSingle:
    case TFieldType::ftCurrency: out.domain = TDomain::Float; break;
    case TFieldType::ftByte: out.min = 0, out.max = 255; break;
    case TFieldType::ftShortint: out.min = -128, out.max = 127; break;
    case TFieldType::ftSmallint: out.min = -32768, out.max = 32767; break;
    case TFieldType::ftWord: out.min = 0, out.max = 65535; break;
    case TFieldType::ftInteger: out.min = -2147483648.0, out.max = 2147483647.0; break;
    case TFieldType::ftLongWord: out.min = 0, out.max = 4294967295.0; break;
    default: break;
    }
    if (out.max > out.min) {
        out.domain = coded ? TDomain::Code : TDomain::Integer;
        if (coded) {
            out.firstCode = ExchFieldOf(f, code).BaseZero ? 0 : 1;
            out.codes = int(lines.size());
        }
    }
    return out;
}

// Every kind of the models' table that an import writes, with every field
// the model's dialog offers it, in the dialog's order.
inline std::vector<TFuzzKind> FuzzKinds(TImpExpModels& models, const QString& language)
{
    QSet<QString> columns;
    for (const platform::SqlColumn& c : models.Connection().tableColumns(QStringLiteral("ModeleImportExport")))
        columns.insert(c.name.toUpper());
    std::vector<TFuzzKind> out;
    // A model of every kind, whose dialog offers each kind's fields.
    const std::optional<int> id = models.Create(QStringLiteral("Fuzz : champs offerts"));
    std::optional<TImpExpModel> all = id ? models.Model(*id) : std::nullopt;
    if (!all)
        return out;
    for (int k = 0; k < kExchangeKindCount; ++k) {
        all->Kinds[size_t(k)] = true;
        all->FileNames[size_t(k)] = ExchangeKindCode(k);
    }
    all->tExport = 1;
    models.Save(*all);
    TExportOptionsModel dialog(models, *all, true, {});
    dialog.SetReadOnly(true);
    for (int k = 0; k < kExchangeKindCount; ++k) {
        if (!ExchangeKindImported(k) || !columns.contains(ExchangeKindFlagColumn(k).toUpper()))
            continue;
        TFuzzKind kind;
        kind.kind = k;
        kind.code = ExchangeKindCode(k);
        dialog.SetKind(kind.code);
        QSet<QString> seen;
        for (const TExportOptionsModel::TGroup& g : dialog.Available()) {
            if (g.Id != 0)
                continue; // a category repeats fields of its root
            for (const TExportOptionsModel::TField& f : g.Fields) {
                TJvKprFerDataset* ds = ExchangeKindDataset(f.Kind);
                platform::TField* field = ds ? ds->FindField(f.Name) : nullptr;
                if (!field || seen.contains(f.Name.toUpper()))
                    continue;
                seen.insert(f.Name.toUpper());
                kind.fields.push_back(FuzzFieldOf(kind.code, f.Kind, *field, language));
            }
        }
        if (!kind.fields.empty())
            out.push_back(std::move(kind));
    }
    return out;
}

} // namespace fer::test::fuzz

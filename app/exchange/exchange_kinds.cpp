/*
 * Maps the fixed kind indices to their codes, model columns and default fields through constant
 * tables, and finds a kind's dataset by matching its code with the dataset signatures. Lookups by
 * code or field name ignore letter case, and an unknown kind, code or field gives an empty string
 * or list, -1 or null instead of an error.
 */
#include "exchange/exchange_kinds.h"

#include "catalogues/record_dataset_module.h"
#include "controls/record_dataset.h"

namespace fer {

namespace {

struct TKind {
    const char* code;
    const char* flag;
    const char* name;
};
// The position in this table is the kind index, so reordering rows would change the meaning of
// every index.
const TKind kKinds[kExchangeKindCount] = {
    {"ETD", "Info", "NameInfo"},       {"GEN", "Source", "NameSource"},   {"TAB", "Tableau", "NameTableau"},
    {"KAN", "Kana", "NameKana"},       {"CI", "Circuit", "NameCircuit"},  {"CHE", "Chemin", "NameChemin"},
    {"PAR", "Param", "NameParam"},     {"ASI", "ASI", "NameASI"},         {"PJ", "Efficacite", "NameEfficacite"},
    {"NR", "Recepteur", "NameRecepteur"},
};

int fieldIndex(const TJvKprFerDataset& ds, const QString& name)
{
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Field(i).FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

QString ExchangeKindCode(int kind)
{
    return kind >= 0 && kind < kExchangeKindCount ? QString::fromLatin1(kKinds[kind].code) : QString();
}

// The bound 8 relies on the export-only kinds being last in kKinds: 7 (ASI) gives true, 8 (PJ)
// gives false.
bool ExchangeKindImported(int kind) { return kind >= 0 && kind < 8; }

int ExchangeKindOf(const QString& code)
{
    // "ci" gives 4, the position of "CI" in kKinds.
    for (int k = 0; k < kExchangeKindCount; ++k)
        if (code.compare(QLatin1String(kKinds[k].code), Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

QString ExchangeKindFlagColumn(int kind)
{
    return kind >= 0 && kind < kExchangeKindCount ? QString::fromLatin1(kKinds[kind].flag) : QString();
}

QString ExchangeKindNameColumn(int kind)
{
    return kind >= 0 && kind < kExchangeKindCount ? QString::fromLatin1(kKinds[kind].name) : QString();
}

QStringList ExchangeKindDefaultFields(const QString& code)
{
    // Keyed by code, not by position, so the order of these rows is free; a code without a row
    // gets an empty list.
    static const struct {
        const char* code;
        const char* fields;
    } lists[] = {
        {"GEN", "GUID;Repere;NatSource;TypeGen"},
        {"TAB", "GUID;RepTab;CircAmontN;CircAmontS;ModeTab"},
        {"KAN", "GUID;CircAmontKan;RepKan;ModeKan"},
        {"CI", "GUID;TabAmont;RepCir;Consommation;Longueur;JdbAmont;TypRecepteur;ProtCalibre;RepAval;JdBAval;ModeCir"},
        {"CHE", "GUID;Tenant;Aboutissant"},
        {"ASI", "GUIDTab"},
    };
    for (const auto& l : lists)
        if (code.compare(QLatin1String(l.code), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(l.fields).split(QLatin1Char(';'));
    return {};
}

TJvKprFerDataset* ExchangeKindDataset(const QString& code)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Signature.compare(code, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

QString ExchangeKindFieldName(const QString& code, const QString& name)
{
    if (TJvKprFerDataset* ds = ExchangeKindDataset(code)) {
        const int i = fieldIndex(*ds, name);
        if (i >= 0)
            return ds->Field(i).FieldName;
    }
    // CONF is searched only after the CI dataset had no match, so a field name present in both
    // takes the CI spelling. The search also runs when there is no CI dataset.
    if (code.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0)
        if (TJvKprFerDataset* conf = ExchangeKindDataset(QStringLiteral("CONF"))) {
            const int i = fieldIndex(*conf, name);
            if (i >= 0)
                return conf->Field(i).FieldName;
        }
    return {};
}

} // namespace fer

/*
 * Resolves field codes found in texts to the print module's record datasets, adds reference
 * prefixes to field values, and refills the index table. ExpandChamps cuts each code out of a
 * text, ExpandChamp resolves it through GetTableFromSignature, and CompanionTable pairs the
 * circuit and CONF datasets.
 */
#include "catalogues/field_references.h"

#include "catalogues/record_dataset_module.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "platform/dataset/field.h"

namespace fer {

TJvKprFerDataset* GetTableFromSignature(const QString& signature)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Signature.compare(signature, Qt::CaseInsensitive) == 0)
            return ds;
    return nullptr;
}

QString FormatSignatureTable(const TJvKprFerDataset& table)
{
    if (table.Signature == QLatin1String("TABA"))
        return QStringLiteral("TAB");
    if (table.Signature == QLatin1String("KANA"))
        return QStringLiteral("KAN");
    return table.Signature;
}

TJvKprFerDataset* CompanionTable(const QString& signature)
{
    if (signature == QLatin1String("CI"))
        return GetTableFromSignature(QStringLiteral("CONF"));
    if (signature == QLatin1String("CONF"))
        return GetTableFromSignature(QStringLiteral("CI"));
    return nullptr;
}

// Uses the one-argument overload for the number, the label flag and the dataset's signature. With
// "@GENN 4", out.Signature stays "GENN" while the table is looked up as "GEN". Once the text
// starts with "@", out is filled even when the answer is false.
bool ExpandChamp(const QString& reference, TChampsDef& out)
{
    if (!reference.startsWith(QLatin1Char('@')))
        return false;
    const TFieldCode code = ExpandChamp(reference);
    out.Texte = reference;
    out.Entitie = code.label ? teName : teValue;
    out.ChpNum = code.number;
    // The signature as written, before GENN, SHTS ... are read as their datasets.
    QString written = reference.mid(reference.startsWith(QLatin1String("@@")) ? 2 : 1);
    qsizetype end = 0;
    while (end < written.size() && written.at(end).unicode() > u'@')
        ++end;
    out.Signature = written.left(end).toUpper();
    out.Table = GetTableFromSignature(code.signature);
    return out.ChpNum > 0 && out.Table;
}

bool ExpandChamps(const QString& text, std::vector<TChampsDef>& list)
{
    // The caller's list may already hold entries, so the answer compares sizes: true only if this
    // call added something.
    const std::size_t before = list.size();
    qsizetype at = text.indexOf(QLatin1Char('@'));
    while (at >= 0) {
        qsizetype i = at + 1;
        // "@@" asks for the label.
        if (i < text.size() && text.at(i) == QLatin1Char('@'))
            ++i;
        // In "@CI 12 x" the run stops at the blank, index 3; the blank is passed and the digits
        // end at 6, giving "@CI 12". In "@CI12" the run stops at the "1" instead. Only one blank
        // is passed, so "@CI  12" yields number 0 and is dropped.
        while (i < text.size() && text.at(i) != QLatin1Char(' ') && !text.at(i).isDigit())
            ++i;
        // The blank or digit that ends the run, then the digits.
        if (i < text.size())
            ++i;
        while (i < text.size() && (text.at(i).isDigit() || text.at(i) == QLatin1Char('!')))
            ++i;
        TChampsDef def;
        if (ExpandChamp(text.mid(at, i - at), def)) {
            def.Table2 = CompanionTable(def.Signature);
            list.push_back(def);
        }
        at = text.indexOf(QLatin1Char('@'), i);
    }
    return list.size() > before;
}

QString GereEN61082(const TProjectDocument* doc, const QString& value, const QString& fieldName,
                    const QString& tableName)
{
    // An empty value stays empty, so no prefix ever stands alone.
    if (value.isEmpty() || !doc || !doc->FOptGen.OptGrids.UseEN61082)
        return value;
    struct TRule {
        const char* table;
        const char* field;
        char prefix;
    };
    static const TRule rules[] = {
        {"TAB", "RepTab", '='},        {"TAB", "RepereProtN", '-'},    {"TAB", "RepereProtS", '-'},
        {"KAN", "RepKan", '='},        {"KAN", "CircAmontKan", '='},   {"CI", "RepCir", '='},
        {"CI", "RepAval", '='},        {"CI", "TabAmont", '='},        {"CI", "JdbAmont", '='},
        {"CI", "JdbAval", '='},        {"CI", "RepereCable", '-'},     {"CI", "RepRecept", '-'},
        {"CONF", "RepereProt", '-'},   {"CONF", "RepereContact", '-'}, {"CONF", "RepereRelaisTh", '-'},
        {"CONF", "NumBornier", '-'},
    };
    // With table "TAB" and field "RepTab", "T1" becomes "=T1". A value that already begins with
    // its prefix is returned as it is, so a second pass changes nothing. Fields without a rule
    // keep their value.
    for (const TRule& r : rules)
        if (tableName.compare(QLatin1String(r.table), Qt::CaseInsensitive) == 0 &&
            fieldName.compare(QLatin1String(r.field), Qt::CaseInsensitive) == 0)
            return value.startsWith(QLatin1Char(r.prefix)) ? value : QLatin1Char(r.prefix) + value;
    return value;
}

void ChargeTableIndices(const std::vector<TRecIndice>& indices)
{
    TJvKprFerDataset* table = GetTableFromSignature(QStringLiteral("IND"));
    if (!table)
        return;
    if (!table->Active())
        table->Open();
    // The earlier rows go first, so the table ends up with the given indices instead of adding
    // them to the previous ones. An empty vector leaves it empty.
    table->EmptyTable();
    for (const TRecIndice& rec : indices)
        table->SetRec(-1, rec);
}

} // namespace fer

/*
 * Decides what text a record's field shows when its stored text will not do. Filtrage picks a rule
 * from the dataset's signature, and Filtrages applies it to a list of fields and falls back to the
 * stored text. The answer true means the value is final, even when it is empty and prints blank;
 * false means the caller must use the field's own text. The rules can read the current row of a
 * dataset, so it has to be positioned before the call.
 */
#include "folios/folio_filters.h"

#include "folios/filter_boards.h"
#include "folios/filter_circuits.h"
#include "folios/filter_compliance.h"
#include "folios/filter_sources.h"
#include "folios/filter_studies.h"

#include "catalogues/field_references.h"
#include "catalogues/manufacturer_names.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "helpers/country_names.h"
#include "platform/dataset/field.h"
#include "platform/rtl/string_list.h"

namespace fer {

bool ModePGOEnCours = false;
int TypeModeleEnCours = 0;

// Built on the first call and then shared. The reference is writable, so replacing an entry
// changes every later dispatch.
TFieldFilters& FieldFilters()
{
    // The filters of every record kind this program knows.
    static TFieldFilters filters = [] {
        TFieldFilters f;
        f.Tableau = FiltreChpTableau;
        f.Canalisation = FiltreChpCanalisation;
        f.ReseauHT = FiltreChpReseauHT;
        f.Source = FiltreChpSource;
        f.Circuit = FiltreChpCircuit;
        f.Conformite = FiltreChpConformiteCircuit;
        f.Selectivite = FiltreChpSelectivite;
        f.ArcFlash = FiltreChpArcFlash;
        f.PertesJoule = FiltreChpPertesJoule;
        return f;
    }();
    return filters;
}

namespace {

bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

bool inList(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (is(name, n))
            return true;
    return false;
}

bool run(TFieldFilter filter, TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field,
         TJvKprFerDataset* table2, QString& value, bool exportation)
{
    // An entry left null answers false, and the field then prints its own text.
    return filter && filter(doc, table, field, table2, value, exportation);
}

} // namespace

bool DistributionBlank(TJvKprFerDataset& table, platform::TField& field, bool exportation)
{
    // Exports keep the stored values; blanking applies to printed folios only.
    if (exportation)
        return false;
    platform::TField* kind = table.FindField(QStringLiteral("tRec"));
    // A missing or null tRec becomes 0, which matches no case below, so nothing is blanked.
    const int type = kind && !kind->IsNull() ? int(kind->AsLargeInt()) : 0;
    const QString& name = field.FieldName;
    if (type == 26) {
        // The same record type blanks more fields in TABA than in TAB: with tRec 26, UsTab is
        // blank in the first and printed in the second, while PTrBT is blank in both.
        if (table.Signature == QLatin1String("TABA"))
            return inList(name, {"TabNeutre", "UsTab", "U0Tab", "PTrBT", "UccTrBT"});
        if (table.Signature == QLatin1String("TAB"))
            return inList(name, {"PTrBT", "UccTrBT"});
        return false;
    }
    // Applies whatever the signature, so it serves the KAN and KANA datasets as well.
    if (type == 28)
        return inList(name, {"ProtTabN", "ProtUCN", "PresentationN", "ProtTabS", "ProtUCS", "PresentationS"});
    return false;
}

bool FiltreChpEtude(TJvKprFerDataset&, platform::TField& field, QString& value)
{
    if (!inList(field.FieldName, {"AfPays", "ClPays", "EtPays", "OePays", "CtPays", "ExPays"}))
        return false;
    const QString code = field.AsString();
    if (code.isEmpty())
        return false;
    const std::unique_ptr<platform::TStringList> countries = GetCountryList();
    value = countries ? countries->Values(code) : QString();
    // A code absent from the country list answers false, so the code itself is printed rather than
    // a blank.
    return !value.isEmpty();
}

bool FiltreChpParam(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField& field, QString& value)
{
    if (!is(field.FieldName, "TolInSurch"))
        return false;
    // The value stays empty from here on, so each true below means a blank.
    value.clear();
    if (doc && doc->FRecCan.DefVar.CODE_NORME == 122) {
        if (TJvKprFerDataset* cirs = GetTableFromSignature(QStringLiteral("CI")); cirs && cirs->Active()) {
            // Reads the row on which the CI dataset currently stands; an empty or closed dataset
            // falls through to the test on the field's own value.
            if (platform::TField* pose = cirs->FindField(QStringLiteral("Pose")); pose && cirs->RecordCount() > 0) {
                const QString p = pose->AsString().trimmed();
                if (inList(p, {"31", "32", "34", "35", "72", "73"}))
                    return true;
            }
        }
    }
    platform::TField* own = table.FindField(QStringLiteral("TolInSurch"));
    // Zero or a negative number prints blank, while 5 answers false and prints as stored.
    return own && own->AsLargeInt() <= 0;
}

bool Filtrage(TProjectDocument* doc, TJvKprFerDataset& table, platform::TField* field, TJvKprFerDataset* table2,
              QString& value, bool exportation)
{
    // 1. 2. A missing field prints blank.
    value.clear();
    if (!field)
        return true;
    // 3. By the dataset's record kind.
    const QString& s = table.Signature;
    TFieldFilters& f = FieldFilters();
    if (is(s, "PRE")) {
        // 4. The default cable maker prints under its name.
        if (field->FieldName.compare(QLatin1String("DefaultConstructeurCable"), Qt::CaseInsensitive) != 0)
            return false;
        value = DefaultConstructeurCableGetText(field->AsString().trimmed(), doc);
        return true;
    }
    // Blanking is tested first and short-circuits: when it applies, the kind's own filter is not
    // run and the value cleared above stays empty.
    if (is(s, "TABA") || is(s, "TAB"))
        return DistributionBlank(table, *field, exportation) ||
               run(f.Tableau, doc, table, *field, table2, value, exportation);
    if (is(s, "KANA") || is(s, "KAN"))
        return DistributionBlank(table, *field, exportation) ||
               run(f.Canalisation, doc, table, *field, table2, value, exportation);
    if (is(s, "SHT") || is(s, "SHTN") || is(s, "SHTS"))
        return run(f.ReseauHT, doc, table, *field, table2, value, exportation);
    if (is(s, "GEN") || is(s, "GENN") || is(s, "GENS"))
        return run(f.Source, doc, table, *field, table2, value, exportation);
    if (is(s, "CI"))
        return run(f.Circuit, doc, table, *field, table2, value, exportation);
    if (is(s, "CONF"))
        return run(f.Conformite, doc, table, *field, table2, value, exportation);
    if (is(s, "SEL"))
        return run(f.Selectivite, doc, table, *field, table2, value, exportation);
    if (is(s, "ETD"))
        return FiltreChpEtude(table, *field, value);
    if (is(s, "AFS"))
        return run(f.ArcFlash, doc, table, *field, table2, value, exportation);
    if (is(s, "PJ"))
        return run(f.PertesJoule, doc, table, *field, table2, value, exportation);
    if (is(s, "PAR"))
        return FiltreChpParam(doc, table, *field, value);
    // ASI, DIC and every other kind print their own text.
    return false;
}

int Filtrages(TProjectDocument* doc, std::vector<TChampsDef>& fields, int numRec)
{
    int n = 0;
    for (TChampsDef& item : fields) {
        // A field without an open, filled dataset is skipped: its Value keeps what it held and it
        // is not counted.
        if (!item.Table || !item.Table->Active() || item.Table->RecordCount() == 0)
            continue;
        try {
            // The field found is kept in the item, so the next row does not look it up again.
            if (!item.Field)
                item.Field = ChpNumToField(item.ChpNum, *item.Table);
            if (!Filtrage(doc, *item.Table, item.Field, item.Table2, item.Value, false)) {
                // The fallback reads row numRec explicitly, whereas filters receive no row number.
                // The caller must therefore have put the dataset on numRec, or the two kinds of
                // text would come from different rows. A row outside the dataset gives an empty
                // text.
                item.Value = numRec >= 0 && numRec < item.Table->RecordCount() && item.Field
                                 ? item.Table->GetStr(numRec, item.Field->FieldName)
                                 : QString();
                ++n;
            }
        } catch (const std::exception&) {
            // Caught per field, so one failure does not stop the rest of the list. It counts as
            // unfiltered: of 5 fields, 3 filtered, 1 stored and 1 failing give 2.
            item.Value = QStringLiteral(" ");
            ++n;
        }
    }
    return n;
}

} // namespace fer

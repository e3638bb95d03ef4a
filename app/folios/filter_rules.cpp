/*
 * Helpers shared by the field filters: matching the asked field name, reading typed values from a
 * row, comparing and rounding numbers, and building the printed text. The readers all go through
 * FieldOf, so a misspelt or missing field raises an error. The document helpers accept a null
 * document and fall back on a neutral value.
 */
#include "folios/filter_rules.h"

#include "calcrules/install_tables.h"
#include "calcrules/temperature_factors.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <cmath>
#include <stdexcept>

namespace fer::filters {

// Names are stored in lower case, so a lookup must be made with a lower-case name, as TAsked
// prepares it.
TFieldNames::TFieldNames(std::initializer_list<const char*> names)
{
    m_names.reserve(qsizetype(names.size()));
    for (const char* n : names)
        m_names.insert(QString::fromLatin1(n).toLower());
}

TAsked::TAsked(platform::TField& f) : field(f), name(f.FieldName.toLower()) {}

bool TAsked::is(const char* n) const { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; }

bool TAsked::in(std::initializer_list<const char*> names) const
{
    for (const char* n : names)
        if (is(n))
            return true;
    return false;
}

// The error names the row's signature and the field, which tells a wrong row from a wrong name.
platform::TField& FieldOf(TJvKprFerDataset& table, const char* name)
{
    platform::TField* f = table.FindField(QLatin1String(name));
    if (!f)
        throw EFerDataBaseError(QStringLiteral("%1: Field '%2' not found").arg(table.Signature, QLatin1String(name)));
    return *f;
}

double Num(TJvKprFerDataset& table, const char* name) { return FieldOf(table, name).AsFloat(); }
int Code(TJvKprFerDataset& table, const char* name) { return int(FieldOf(table, name).AsLargeInt()); }
bool Flag(TJvKprFerDataset& table, const char* name) { return FieldOf(table, name).AsBoolean(); }
QString Text(TJvKprFerDataset& table, const char* name) { return FieldOf(table, name).AsString(); }

bool InSet(int value, std::initializer_list<int> codes)
{
    for (int c : codes)
        if (c == value)
            return true;
    return false;
}

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
long long RoundEven(double value) { return static_cast<long long>(std::nearbyint(value)); }

// Zero once rounded to four decimals: 0.00004 is, 0.00006 is not.
bool ZeroAt4(double value) { return std::nearbyint(value * 10000.0) == 0.0; }

// Negative values and NaN count as below the threshold too.
bool Below1e7(double value) { return std::isnan(value) || value < 0.0000001; }

QString Fixed(double value, int decimals, const QString& unit)
{
    QString text = platform::FloatToStrFixed(value, decimals, platform::FormatSettings().DecimalSeparator);
    if (!unit.isEmpty())
        text += QLatin1Char(' ') + unit;
    return text;
}

QString FactorWithAmbient(TProjectDocument* doc, platform::TField& factor, const QString& insulation,
                          const QString& pose)
{
    // Without a document this value is what gets printed as the temperature.
    double temperature = 1;
    if (doc) {
        // The installation-method lookup leaves its row in the project's
        // calculation state: it is put back so that printing changes nothing.
        const auto savedRow = doc->FRecCan.NumPoseCol;
        // A blank installation method skips the lookup and counts as not buried. The row must be
        // saved before this call and put back after it.
        const bool buried = !pose.trimmed().isEmpty() && IsPoseEnterree(*doc, pose);
        doc->FRecCan.NumPoseCol = savedRow;
        temperature = CalculTempAmbiante(*doc, insulation, buried, factor.AsFloat());
    }
    return QStringLiteral("%1 (%2°C)").arg(factor.DisplayText()).arg(RoundEven(temperature));
}

QString PickEntry(TJvKprFerDataset& table, const char* field, int index)
{
    platform::TField& f = FieldOf(table, field);
    // The index counts from zero; a field without a pick list throws just like an index outside
    // it.
    const auto* list = dynamic_cast<const IPickListField*>(&f);
    if (!list || index < 0 || index >= list->PickList().size())
        throw std::out_of_range("pick list index out of range");
    return list->PickList().at(index);
}

QString FillPattern(const QString& pattern, const QString& arg)
{
    QString text = pattern;
    // Only the first %s is replaced, and a pattern without one comes back unchanged.
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0)
        text.replace(at, 2, arg);
    return text;
}

int StandardCode(const TProjectDocument* doc) { return doc ? int(doc->FRecCan.DefVar.CODE_NORME) : 0; }

// Zero covers both a missing document and a missing supply, so a test for a given nature fails
// without a separate check.
int SupplyNature(const TProjectDocument* doc, bool normal)
{
    if (!doc)
        return 0;
    const TSourceData* s = normal ? doc->SourceNormale() : doc->SourceSecours();
    return s ? int(s->FData.NatSource) : 0;
}

} // namespace fer::filters

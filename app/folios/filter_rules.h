#pragma once
// What the per-kind field filters share: case-blind sets of field names, the
// values of the current row read by name (a field the dataset lacks raises,
// and the caller prints the field blank), the zero tests of the rules and the
// texts they form (kA, mm², a factor with its ambient temperature, a pick-list
// entry used as a pattern).
#include <QSet>
#include <QString>
#include <initializer_list>

namespace platform {
class TField;
}

namespace fer {

class TJvKprFerDataset;
class TProjectDocument;

namespace filters {

// A constant list of field names, compared without regard to case.
class TFieldNames {
public:
    TFieldNames(std::initializer_list<const char*> names);
    bool has(const QString& lowerName) const { return m_names.contains(lowerName); }

private:
    QSet<QString> m_names;
};

// The field asked for, its name lowered once for the rules.
struct TAsked {
    explicit TAsked(platform::TField& f);
    platform::TField& field;
    QString name; // lower case
    bool is(const char* n) const;
    bool in(const TFieldNames& names) const { return names.has(name); }
    bool in(std::initializer_list<const char*> names) const;
};

// Values of the current row of a dataset; EFerDataBaseError for a field it lacks.
platform::TField& FieldOf(TJvKprFerDataset& table, const char* name);
double Num(TJvKprFerDataset& table, const char* name);
int Code(TJvKprFerDataset& table, const char* name);
bool Flag(TJvKprFerDataset& table, const char* name);
QString Text(TJvKprFerDataset& table, const char* name);

bool InSet(int value, std::initializer_list<int> codes);
// The value rounded to four decimals (halves to even) is zero.
bool ZeroAt4(double value);
// Below 1e-7, or not a number.
bool Below1e7(double value);
// Nearest integer, halves to even.
long long RoundEven(double value);

// "%.<decimals>f" with the locale's decimal separator, then " " + unit when given.
QString Fixed(double value, int decimals, const QString& unit = QString());
inline QString KA(double value, int decimals = 1) { return Fixed(value, decimals, QStringLiteral("kA")); }

// "%s (%s°C)": the factor in its field's display text and the ambient
// temperature it stands for with the insulation's maximum temperature.
QString FactorWithAmbient(TProjectDocument* doc, platform::TField& factor, const QString& insulation,
                          const QString& pose);

// Entry `index` of the pick list of a field of the dataset; std::out_of_range
// when the list holds no such entry.
QString PickEntry(TJvKprFerDataset& table, const char* field, int index);
// The pattern's first "%s" replaced by the text; every other "%" kept as it is.
QString FillPattern(const QString& pattern, const QString& arg);

// Result helpers: blank (true, empty text) and a formed text (true).
inline bool Blank(QString& value)
{
    value.clear();
    return true;
}
inline bool Formed(QString& value, const QString& text)
{
    value = text;
    return true;
}

// The project's standard code (0 without a project).
int StandardCode(const TProjectDocument* doc);
// Nature of the project's normal (or backup) supply; 0 without one.
int SupplyNature(const TProjectDocument* doc, bool normal = true);

} // namespace filters
} // namespace fer

#pragma once
// One field value as the text of a cell of an exchange file, and a cell's
// text back as the text to assign to the field (GetExportFieldText), with
// the model's options: lists as codes or as their texts, texts in double
// quotes, and the language the pick lists are read in.
//
// The engine works on a description of the field (its name, kind, base-zero
// coding and display format) and the texts the caller has for it, so the
// rules run without a dataset; exchange_dataset_fields.h binds a record
// dataset's field to it. Every failure is absorbed: a number that cannot be
// read leaves the field's own text (an import then writes back what the field
// held).
#include <QString>
#include <QStringList>
#include <optional>
#include <set>

namespace fer {

enum class TExchFieldType { Text, Integer, Float, Boolean, Other };

struct TExchField {
    QString Name;
    TExchFieldType Type = TExchFieldType::Text;
    // Codes count from 0 (true also for fields without the setting).
    bool BaseZero = true;
    // The display format of a float field ("0.00", "#0.###"...).
    QString DisplayFormat;
    // The record kind's code (CI, GEN...).
    QString Kind;
};

// What the caller knows of the field and its lists for one call.
struct TExchFieldTexts {
    QString FieldText;   // the field's current text
    QString DisplayText; // its display text (lists as texts), empty for a blank value
    bool BoolValue = false;
    // The printed form of the field, when it has one (export only).
    std::optional<QString> Printed;
    // The pick list L of the field (lines separated by CR LF), empty when none
    // or when the model has no language.
    QString PickList;
    // Import: the yes/no list and the name=value list of the neutral protections.
    QString NoYes;
    QString NameValues7;
};

struct TExchOptions {
    bool Guillemets = false;
    int ExpListes = 2; // 1 texts, otherwise codes
    int ExpLangue = 0;
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char(' ');
};

// The fields of the current kind whose export text is never their printed form.
class TChampsFiltres {
public:
    // Fills the list for a kind index: the circuit fields for CI (4), empty for
    // 0..3 and 5..7, unchanged for PJ and NR (8, 9).
    void InitNoFiltered(int kind);
    bool NecessiteFiltrage(const QString& fieldName) const;
    void Add(const QString& fieldName);
    void Remove(const QString& fieldName);

private:
    // Names whatever their letter case (the names are ASCII), compared without a copy.
    struct TNoCase {
        bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
    };
    std::set<QString, TNoCase> FNames;
};
// The program's list, shared by the exports and the load schedules.
TChampsFiltres& ChampsFiltres();

// Whether an export writes the field's printed form when it has one (the
// list of circuit fields updated first for the model's options, as
// GetExportFieldText does).
bool ExportTakesPrinted(const TExchField& field, const TExchOptions& options, TChampsFiltres& filters = ChampsFiltres());
// Direction 1 export (Value the field's text becomes the cell's), 0 import
// (Value the cell's text becomes the field's).
QString GetExportFieldText(int direction, const TExchField& field, const TExchFieldTexts& texts, const QString& value,
                           const TExchOptions& options, TChampsFiltres& filters = ChampsFiltres());

// The text an import's cell gives its field, as GetExportFieldText's import
// makes it; none where the cell gives no value of the field (a number that
// cannot be read, a text that is no line of the field's list, where the
// engine would fall back on the field's text or a code of its own).
std::optional<QString> ImportedFieldText(const TExchField& field, const TExchFieldTexts& texts, const QString& cell,
                                         const TExchOptions& options, TChampsFiltres& filters = ChampsFiltres());

// Whether the printed form of a field can be read back into it by an import:
// a blank (the field has no meaning for the record) always; a text field only
// its own text (a name printed for a code is not the code); a number only a
// number; a Boolean 0, 1 or its false and true texts; a coded field taken as
// texts also a line of its list.
bool PrintedTextReadsBack(const TExchField& field, const TExchFieldTexts& texts, const QString& printed,
                          const TExchOptions& options);

// Removes characters from the end while the last is not a digit; "0" when
// nothing remains. Whether something remained.
bool TrimTrailingNonDigits(QString& text);
// Every character a digit, ",", "-", ".", "E" or "e" (the empty text too).
bool IsNumericText(const QString& text);
// Of the first "." and the first ",", the later becomes the decimal separator
// and the other the thousands separator.
QString NormalizeFloatSeparators(const QString& text, QChar decimal, QChar thousands);
// A code as the line of its list (see the engine); unchanged when not a code.
QString CodeToListText(const QString& text, const QString& list, bool isBoolean, bool baseZero);
// The name of the first "name=value" line whose value is `text`; empty when none.
QString NameOfListValue(const QString& text, const QString& list);
// The texts the import gives a Boolean field.
inline QString ExchFalseText() { return QStringLiteral("False"); }
inline QString ExchTrueText() { return QStringLiteral("True"); }

} // namespace fer

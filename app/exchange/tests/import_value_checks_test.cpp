// One rule reads a cell of an imported file as its field's value, by the kind
// of value the field holds: a text whole and not longer than its field, a
// power with its unit as the calculation reads it, a number that reads and
// fits its storage, a code of its list (as a code or, with the lists as
// texts, as a line of the list), a Boolean; an empty cell is no value but for
// a text. A cell that does not read is refused with why, unless it is what
// the export writes for the record.
#include "exchange/import_value_checks.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Kind is not mere decoration: a Consommation of kind "CI" is read as a power, one of kind "TAB"
// as a text. BaseZero is false for the fields whose codes start at 1.
TExchField Field(const char* name, TExchFieldType type, bool baseZero = true, const char* kind = "CI")
{
    TExchField f;
    f.Name = QLatin1String(name);
    f.Type = type;
    f.BaseZero = baseZero;
    f.Kind = QLatin1String(kind);
    return f;
}

// A bound left empty is no bound, and a list count of 0 means the field has no list, so an integer
// is then read as a plain number.
TImportFieldLimits Limits(std::optional<double> min, std::optional<double> max, int listCount = 0, int maxLength = 0)
{
    TImportFieldLimits l;
    l.Min = min;
    l.Max = max;
    l.ListCount = listCount;
    l.MaxLength = maxLength;
    return l;
}

// Cells hold the codes of lists, not their texts. The decimal separator set here is also the one a
// decimal value is given back with: "0.85" comes out as "0,85".
TExchOptions Codes(bool quotes = false)
{
    TExchOptions o;
    o.ExpListes = 2;
    o.Guillemets = quotes;
    o.DecimalSeparator = QLatin1Char(',');
    o.ThousandSeparator = QLatin1Char(' ');
    return o;
}

// Same separators as Codes and no quotes, but a field that has a list is read by the lines of that
// list.
TExchOptions Texts()
{
    TExchOptions o = Codes();
    o.ExpListes = 1;
    o.ExpLangue = 1036;
    return o;
}

// The first text is the record's present value, which lets a cell equal to it pass even when it
// breaks the field's rule. The second is the field's list, one line for each choice, empty when it
// has none.
TExchFieldTexts Current(const QString& text, const QString& list = QString())
{
    TExchFieldTexts t;
    t.FieldText = text;
    t.PickList = list;
    // Filled in for all the cases, but it does not make a list by itself: a Boolean without a
    // PickList is still read as 0 or 1.
    t.NoYes = QStringLiteral("Non\r\nOui\r\n");
    return t;
}

// A null value means the cell must be refused, while "" means it is taken as an empty text; the
// two must not be confused when a row is added.
struct Case {
    const char* what;
    TExchField field;
    TImportFieldLimits limits;
    TExchOptions options;
    TExchFieldTexts texts;
    QString cell;
    const char* value;   // the text taken; nullptr: refused
    const char* refusal; // the start of the reason, when refused
};

void Check(const Case& c, const TImportCellContext& context = {})
{
    SCOPED_TRACE(std::string(c.what) + " '" + c.cell.toStdString() + "'");
    const TImportCellValue read = ReadImportCell(c.field, c.limits, c.options, c.texts, c.cell, context);
    // The test is on the pointer, not on the text, so an expected "" goes this way. refusal is
    // null in such rows and is read only in the other branch, where just the start of the reason
    // is compared.
    if (c.value) {
        EXPECT_TRUE(read.Refusal.isEmpty()) << read.Refusal.toStdString();
        EXPECT_EQ(read.Value, QString::fromUtf8(c.value));
    } else {
        EXPECT_TRUE(read.Refusal.startsWith(QString::fromUtf8(c.refusal))) << read.Refusal.toStdString();
    }
}

const TExchField kMark = Field("RepCir", TExchFieldType::Text);
const TExchField kConsumption = Field("Consommation", TExchFieldType::Text);
const TExchField kLength = Field("Longueur", TExchFieldType::Integer);
const TExchField kCos = Field("CosPhi", TExchFieldType::Float);
// Codes of this field start at 1: with a list of three, 1 to 3 are taken and 0 is refused.
const TExchField kMode = Field("ModeCir", TExchFieldType::Integer, false);
const TExchField kReceiver = Field("TypRecepteur", TExchFieldType::Integer, false);
const TExchField kFlag = Field("Verrou", TExchFieldType::Boolean);
// A line's position gives its code, so "Secours", the third, is 3. The whole line has to match:
// "secours" does not stop at "Normal et secours", which would give 2.
const QString kModes = QStringLiteral("Normal\r\nNormal et secours\r\nSecours\r\n");

} // namespace

TEST(ImportValueChecks, ATextIsTakenWholeUpToItsFieldsLength)
{
    // The limit of 5 is counted on the text once its quotes are off: "ABCDE" in quotes is seven
    // characters in the file and still fits. A doubled quote inside stands for one. ABCDEF is too
    // long as a new value but passes where the record already holds it.
    const Case cases[] = {
        {"as long as its field", kMark, Limits({}, {}, 0, 5), Codes(), Current("C3"), "ABCDE", "ABCDE", nullptr},
        {"one longer", kMark, Limits({}, {}, 0, 5), Codes(), Current("C3"), "ABCDEF", nullptr,
         "a plus des 5 caractères"},
        {"one longer, the record's own", kMark, Limits({}, {}, 0, 5), Codes(), Current("ABCDEF"), "ABCDEF", "ABCDEF",
         nullptr},
        {"empty: the field emptied", kMark, Limits({}, {}, 0, 5), Codes(), Current("C3"), "", "", nullptr},
        {"in quotes", kMark, Limits({}, {}, 0, 5), Codes(true), Current("C3"), "\"A\"\"B\"", "A\"B", nullptr},
        {"as long as its field once unquoted", kMark, Limits({}, {}, 0, 5), Codes(true), Current("C3"), "\"ABCDE\"",
         "ABCDE", nullptr},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(ImportValueChecks, AConsumptionIsReadAsTheCalculationReadsIt)
{
    // The limit of 20 is longer than any cell below, so no refusal here comes from the length.
    const TImportFieldLimits none = Limits({}, {}, 0, 20);
    // The text taken is the one written, not a tidied one: "2,2 KW" keeps its comma, blank and
    // capitals. Though the field is a text, an empty cell is refused, unless the record's own
    // value is empty too. In the same way "3x2kW" passes only as the record's own.
    const Case cases[] = {
        {"with its unit", kConsumption, none, Codes(), Current("7.5kW"), "2.2kW", "2.2kW", nullptr},
        {"a comma, a blank, upper case", kConsumption, none, Codes(), Current("7.5kW"), "2,2 KW", "2,2 KW", nullptr},
        {"without a unit", kConsumption, none, Codes(), Current("7.5kW"), "16", "16", nullptr},
        {"in amperes", kConsumption, none, Codes(), Current("7.5kW"), "16A", "16A", nullptr},
        {"a form the sheets take as it is", kConsumption, none, Codes(), Current("7.5kW"), "3x16A+N", "3x16A+N",
         nullptr},
        {"empty", kConsumption, none, Codes(), Current("7.5kW"), "", nullptr, "est vide"},
        {"blanks", kConsumption, none, Codes(), Current("7.5kW"), "   ", nullptr, "est vide"},
        {"no number", kConsumption, none, Codes(), Current("7.5kW"), "abc", nullptr,
         "n'est pas une consommation lisible"},
        {"an unknown unit", kConsumption, none, Codes(), Current("7.5kW"), "2.2MW", nullptr,
         "n'est pas une consommation lisible"},
        {"a product", kConsumption, none, Codes(), Current("30kW"), "3 x 2kW", nullptr,
         "n'est pas une consommation lisible"},
        {"zero", kConsumption, none, Codes(), Current("7.5kW"), "0kW", nullptr, "n'est pas une consommation lisible"},
        {"negative", kConsumption, none, Codes(), Current("7.5kW"), "-2kW", nullptr,
         "n'est pas une consommation lisible"},
        {"beyond any number", kConsumption, none, Codes(), Current("7.5kW"), "1e400kW", nullptr,
         "n'est pas une consommation lisible"},
        {"the record's own, empty", kConsumption, none, Codes(), Current(""), "", "", nullptr},
        {"the record's own, unreadable", kConsumption, none, Codes(), Current("3x2kW"), "3x2kW", "3x2kW", nullptr},
        {"in quotes", kConsumption, none, Codes(true), Current("7.5kW"), "\"2.2kW\"", "2.2kW", nullptr},
    };
    for (const Case& c : cases)
        Check(c);
    // 1e40 fits a double, so it is read and brought down to 999999 with Limited set, whereas 1e400
    // in the table above is no double at all and is refused. It stands outside the table because a
    // Case has no member for Limited.
    const TImportCellValue limited =
        ReadImportCell(kConsumption, none, Codes(), Current("7.5kW"), QStringLiteral("1e40kW"));
    EXPECT_TRUE(limited.Refusal.isEmpty());
    EXPECT_TRUE(limited.Limited);
    EXPECT_EQ(limited.Value, QStringLiteral("999999kW"));
}

TEST(ImportValueChecks, ANumberIsTakenOnlyWhenItReadsAndFitsItsStorage)
{
    // The range of a signed 16-bit integer: 40000 reads well as a number but is above 32767, so
    // its reason is the limits and not the reading.
    const TImportFieldLimits smallint = Limits(-32768, 32767);
    const TImportFieldLimits single = Limits(-3.4e38, 3.4e38);
    // Decimals are cut, not rounded: "12,9" gives 12. Blanks and the unit after the number are
    // dropped, but a second separator refuses the cell, as "1.234,5" could be taken for more than
    // one number. The record's own 42 passes even with limits of 0 to 10.
    const Case cases[] = {
        {"a length", kLength, smallint, Codes(), Current("42"), "61", "61", nullptr},
        {"blanks around", kLength, smallint, Codes(), Current("42"), " 61 ", "61", nullptr},
        {"its unit after it", kLength, smallint, Codes(), Current("42"), "61 m", "61", nullptr},
        {"decimals cut", kLength, smallint, Codes(), Current("42"), "12,9", "12", nullptr},
        {"empty", kLength, smallint, Codes(), Current("42"), "", nullptr, "est vide"},
        {"two decimal separators", kLength, smallint, Codes(), Current("42"), "1,234,5", nullptr, "n'est pas lisible"},
        {"thousands and decimals", kLength, smallint, Codes(), Current("42"), "1.234,5", nullptr, "n'est pas lisible"},
        {"beyond a double", kLength, smallint, Codes(), Current("42"), "1e400", nullptr, "n'est pas lisible"},
        {"beyond its storage", kLength, smallint, Codes(), Current("42"), "40000", nullptr, "sort des limites"},
        {"no number", kLength, smallint, Codes(), Current("42"), "abc", nullptr, "n'est pas lisible"},
        {"infinity", kLength, smallint, Codes(), Current("42"), "inf", nullptr, "n'est pas lisible"},
        {"NaN", kLength, smallint, Codes(), Current("42"), "NaN", nullptr, "n'est pas lisible"},
        {"a product", kLength, smallint, Codes(), Current("42"), "3 x 2", nullptr, "n'est pas lisible"},
        {"the record's own, beyond its storage", kLength, Limits(0, 10), Codes(), Current("42"), "42", "42", nullptr},
        {"a float", kCos, single, Codes(), Current("0,8"), "0.85", "0,85", nullptr},
        {"a float beyond a double", kCos, single, Codes(), Current("0,8"), "1e400", nullptr, "n'est pas lisible"},
        {"a float, two separators", kCos, single, Codes(), Current("0,8"), "1,234,5", nullptr, "n'est pas lisible"},
        {"a float, empty", kCos, single, Codes(), Current("0,8"), "", nullptr, "est vide"},
        {"in quotes", kLength, smallint, Codes(true), Current("42"), "\"61\"", "61", nullptr},
        {"with the lists as texts", kLength, smallint, Texts(), Current("42"), "1,234,5", nullptr, "n'est pas lisible"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(ImportValueChecks, ACodeIsACodeOfItsListOrOneOfItsLines)
{
    // The storage bounds, 0 to 255, would let 0 and 4 through; it is the list count of 3 that
    // refuses them.
    const TImportFieldLimits modes = Limits(0, 255, 3);
    // Code 11 is within the list of 12 and is still refused when the record holds 5, as is 5 when
    // it holds 11: an import may not turn a circuit into an associated one or back.
    const TImportFieldLimits receivers = Limits(0, 255, 12);
    // What a cell may hold depends on the options: "2" is a good code with Codes but is refused
    // with Texts, where only a line of the list is read. An old code outside the list, such as 7,
    // passes as the record's own.
    const Case cases[] = {
        {"a code", kMode, modes, Codes(), Current("1"), "2", "2", nullptr},
        {"the last code", kMode, modes, Codes(), Current("1"), "3", "3", nullptr},
        {"below the list", kMode, modes, Codes(), Current("1"), "0", nullptr,
         "n'est pas un code de la liste du champ (1 à 3)"},
        {"above the list", kMode, modes, Codes(), Current("1"), "4", nullptr,
         "n'est pas un code de la liste du champ (1 à 3)"},
        {"two separators", kMode, modes, Codes(), Current("1"), "1,234,5", nullptr, "n'est pas lisible"},
        {"beyond a double", kMode, modes, Codes(), Current("1"), "1e400", nullptr, "n'est pas lisible"},
        {"empty", kMode, modes, Codes(), Current("1"), "", nullptr, "est vide"},
        {"a text", kMode, modes, Codes(), Current("1"), "abc", nullptr, "n'est pas lisible"},
        {"the record's own, out of its list", kMode, modes, Codes(), Current("7"), "7", "7", nullptr},
        {"a line of the list", kMode, modes, Texts(), Current("1", kModes), "Secours", "3", nullptr},
        {"a line whatever its case", kMode, modes, Texts(), Current("1", kModes), " secours ", "3", nullptr},
        {"no line of the list", kMode, modes, Texts(), Current("1", kModes), "abc", nullptr, "n'est pas dans la liste"},
        {"a code where lines are read", kMode, modes, Texts(), Current("1", kModes), "2", nullptr,
         "n'est pas dans la liste"},
        {"a receiver kind", kReceiver, receivers, Codes(), Current("5"), "3", "3", nullptr},
        {"a receiver kind, two separators", kReceiver, receivers, Codes(), Current("5"), "1,234,5", nullptr,
         "n'est pas lisible"},
        {"a receiver kind beyond a double", kReceiver, receivers, Codes(), Current("5"), "1e400", nullptr,
         "n'est pas lisible"},
        {"a circuit made an associated one", kReceiver, receivers, Codes(), Current("5"), "11", nullptr,
         "ferait d'un circuit un circuit associé"},
        {"an associated circuit made a circuit", kReceiver, receivers, Codes(), Current("11"), "5", nullptr,
         "ferait d'un circuit associé un circuit"},
    };
    for (const Case& c : cases)
        Check(c);
}

TEST(ImportValueChecks, ABooleanIsZeroOneOrItsTexts)
{
    const TImportFieldLimits none;
    // Given as the field's list, so "Oui", the second line, is read as True.
    const QString noYes = QStringLiteral("Non\r\nOui\r\n");
    // Whatever form the cell has, the value comes out as "True" or "False", the form the record's
    // own value has here.
    const Case cases[] = {
        {"1", kFlag, none, Codes(), Current("False"), "1", "True", nullptr},
        {"0", kFlag, none, Codes(), Current("True"), "0", "False", nullptr},
        {"the true text", kFlag, none, Codes(), Current("False"), "true", "True", nullptr},
        {"2", kFlag, none, Codes(), Current("False"), "2", nullptr, "n'est ni 0 ni 1"},
        {"a text", kFlag, none, Codes(), Current("False"), "abc", nullptr, "n'est ni 0 ni 1"},
        {"empty", kFlag, none, Codes(), Current("False"), "", nullptr, "est vide"},
        {"a line of its list", kFlag, none, Texts(), Current("False", noYes), "Oui", "True", nullptr},
        {"no line of its list", kFlag, none, Texts(), Current("False", noYes), "abc", nullptr,
         "n'est pas dans la liste"},
        {"the lists as texts, none for the field", kFlag, none, Texts(), Current("False"), "abc", nullptr,
         "n'est ni 0 ni 1"},
    };
    for (const Case& c : cases)
        Check(c);
    // A workbook's TRUE: a Boolean for a Boolean only.
    TImportCellContext boolean;
    boolean.WorkbookBoolean = true;
    Check({"a workbook's TRUE", kFlag, none, Texts(), Current("False", noYes), "1", "True", nullptr}, boolean);
    // Each field's present value is also "1", the same as the cell, and the refusal still comes:
    // for a workbook's Boolean, being equal to the record's own value does not help. The list
    // count of 3 is there so that the mode is read as a code.
    for (const TExchField& f : {kConsumption, kLength, kMode, kMark})
        Check({"a workbook's TRUE elsewhere", f, Limits({}, {}, 3), Codes(), Current("1"), "1", nullptr,
               "est un booléen du classeur"},
              boolean);
}

// What the export writes for the record (a blank it prints for a field of no
// meaning there) is the record's own value: nothing is taken, nothing said.
// A new record has no value of its own.
TEST(ImportValueChecks, WhatTheExportWritesForTheRecordIsItsOwnValue)
{
    // Counts the calls to Exported. The lambda holds it by reference, so it must live as long as
    // the context does.
    int asked = 0;
    TImportCellContext context;
    context.Exported = [&asked] {
        ++asked;
        return QString();
    };
    const TImportCellValue blank = ReadImportCell(kCos, Limits({}, {}), Codes(), Current("0"), QString(), context);
    EXPECT_TRUE(blank.Refusal.isEmpty());
    // An own value is a third outcome beside taken and refused: there is no refusal, but Reads()
    // is false, so a caller must not take Value from it.
    EXPECT_TRUE(blank.Own);
    EXPECT_FALSE(blank.Reads());
    // Asked only for a cell that does not read.
    const TImportCellValue given =
        ReadImportCell(kCos, Limits({}, {}), Codes(), Current("0"), QStringLiteral("0,5"), context);
    EXPECT_TRUE(given.Reads());
    // Still 1 from the blank cell: "0,5" reads, so the export was not consulted. The count is
    // checked before the next call, whose cell does not read and may ask again.
    EXPECT_EQ(asked, 1);
    const TImportCellValue other =
        ReadImportCell(kCos, Limits({}, {}), Codes(), Current("0"), QStringLiteral("x"), context);
    // The export would write an empty text here, which is not "x", so the refusal stands.
    EXPECT_EQ(other.Refusal, QStringLiteral("n'est pas lisible"));
    // Set last because the context is shared by the calls above. The same blank cell that was the
    // record's own is now refused as empty, although Exported would still return the same text.
    context.IsNew = true;
    const TImportCellValue made = ReadImportCell(kCos, Limits({}, {}), Codes(), Current("0"), QString(), context);
    EXPECT_EQ(made.Refusal, QStringLiteral("est vide"));
}

// The kind comes from more than the field's type: the name, the kind of record, the list count and
// the options all count.
TEST(ImportValueChecks, EachFieldIsReadByTheRuleOfItsKind)
{
    EXPECT_EQ(ImportValueKindOf(kMark, {}, Current(""), Codes()), TImportValueKind::Text);
    EXPECT_EQ(ImportValueKindOf(kConsumption, {}, Current(""), Codes()), TImportValueKind::Power);
    // Same name and type as the field above; only the kind of record differs, and it is enough to
    // make it a plain text.
    EXPECT_EQ(ImportValueKindOf(Field("Consommation", TExchFieldType::Text, true, "TAB"), {}, Current(""), Codes()),
              TImportValueKind::Text);
    EXPECT_EQ(ImportValueKindOf(kLength, {}, Current(""), Codes()), TImportValueKind::Number);
    // The list count alone makes an integer a code, even when the options give no list texts.
    EXPECT_EQ(ImportValueKindOf(kMode, Limits({}, {}, 3), Current(""), Codes()), TImportValueKind::Code);
    // No list count this time: the lines of the list, with the lists read as texts, make the same
    // integer a code. Without such lines it stays a number even with Texts, as a case of the
    // number test shows.
    EXPECT_EQ(ImportValueKindOf(kLength, {}, Current("", kModes), Texts()), TImportValueKind::Code);
    EXPECT_EQ(ImportValueKindOf(kFlag, {}, Current(""), Codes()), TImportValueKind::Boolean);
}

// A field's cell text both ways: codes and their list texts, numbers read
// whatever their separator and never misread, Booleans, quotes, the
// installation method's code, and the circuit fields never taken printed.
#include "exchange/export_field_text.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TExchField field(const char* name, TExchFieldType type, bool baseZero = true, const char* kind = "CI",
                 const char* format = "")
{
    TExchField f;
    f.Name = QString::fromLatin1(name);
    f.Type = type;
    f.BaseZero = baseZero;
    f.Kind = QString::fromLatin1(kind);
    f.DisplayFormat = QString::fromLatin1(format);
    return f;
}

TExchOptions codes(bool quotes = false)
{
    TExchOptions o;
    o.ExpListes = 2;
    o.Guillemets = quotes;
    return o;
}

TExchOptions texts(int language = 1036)
{
    TExchOptions o;
    o.ExpListes = 1;
    o.ExpLangue = language;
    return o;
}

const QString kABC = QStringLiteral("A\r\nB\r\nC\r\n");

} // namespace

TEST(ExportFieldText, NumbersReadWhateverTheirSeparatorAndNeverMisread)
{
    TChampsFiltres filters;
    struct Case {
        TExchFieldType type;
        const char* format;
        const char* cell;
        const char* fieldText;
        const char* result;
    } cases[] = {
        {TExchFieldType::Integer, "", "12", "7", "12"},
        {TExchFieldType::Integer, "", "12,9", "7", "12"},
        {TExchFieldType::Integer, "", "12.9", "7", "12"},
        {TExchFieldType::Integer, "", "-3,7", "7", "-3"},
        {TExchFieldType::Integer, "", "", "7", "0"},
        {TExchFieldType::Float, "0.00", "42.5", "1", "42,50"},
        {TExchFieldType::Float, "0.00", "42,5", "1", "42,50"},
        {TExchFieldType::Float, "0.##", "60", "42", "60"},
        // Both separators: not a number of this locale, the field keeps its text.
        {TExchFieldType::Float, "0.##", "1.234,5", "42", "42"},
        {TExchFieldType::Float, "0.##", "12 A", "42", "12"},
    };
    for (const Case& c : cases) {
        TExchFieldTexts t;
        t.FieldText = QString::fromLatin1(c.fieldText);
        const QString got = GetExportFieldText(0, field("Longueur", c.type, true, "CI", c.format), t,
                                               QString::fromUtf8(c.cell), codes(), filters);
        EXPECT_EQ(got, QString::fromUtf8(c.result)) << c.cell;
    }
}

TEST(ExportFieldText, CodesAndTheirListTexts)
{
    TChampsFiltres filters;
    TExchFieldTexts t;
    t.PickList = kABC;
    t.NoYes = QStringLiteral("Non\r\nOui\r\n");
    const TExchField oneBased = field("ModeCir", TExchFieldType::Integer, false);
    const TExchField zeroBased = field("ModeCir", TExchFieldType::Integer, true);
    struct Case {
        int direction;
        const TExchField* f;
        const char* value;
        const char* result;
    } cases[] = {
        {1, &oneBased, "2", "B"},  {0, &oneBased, "b", "2"},  {0, &oneBased, "D", "0"},
        {1, &zeroBased, "0", "A"}, {0, &zeroBased, "D", "-1"}, {0, &zeroBased, "\"C\"", "2"},
    };
    for (const Case& c : cases) {
        TExchFieldTexts ct = t;
        ct.DisplayText = QString::fromLatin1(c.value);
        EXPECT_EQ(GetExportFieldText(c.direction, *c.f, ct, QString::fromLatin1(c.value), texts(), filters),
                  QString::fromLatin1(c.result))
            << c.direction << " " << c.value;
    }
    // Without a language the list is not applied.
    TExchFieldTexts plain = t;
    plain.DisplayText = QStringLiteral("2");
    EXPECT_EQ(GetExportFieldText(1, oneBased, plain, QStringLiteral("2"), texts(0), filters), QStringLiteral("2"));
}

TEST(ExportFieldText, Booleans)
{
    TChampsFiltres filters;
    const TExchField b = field("Verrou", TExchFieldType::Boolean);
    TExchFieldTexts listed;
    listed.PickList = QStringLiteral("Libre\r\nVerrouillé\r\n");
    listed.NoYes = QStringLiteral("Non\r\nOui\r\n");
    struct Case {
        int direction;
        bool asTexts;
        bool withList;
        bool value;
        const char* cell;
        const char* result;
    } cases[] = {
        {1, true, true, false, "", "Libre"},
        {1, true, true, true, "", "Verrouillé"},
        {0, true, true, false, "Verrouillé", "True"},
        {0, true, true, false, "Oui", "True"},
        {0, true, true, false, "1", "False"},
        {0, true, true, false, "Libre", "False"},
        {1, false, false, true, "", "1"},
        {0, false, false, false, "1", "True"},
        {0, false, false, false, "True", "True"},
        {0, false, false, false, "2", "False"},
        {0, false, false, false, "", "False"},
        {0, false, false, false, "False", "False"},
    };
    for (const Case& c : cases) {
        TExchFieldTexts t = c.withList ? listed : TExchFieldTexts{};
        t.BoolValue = c.value;
        const QString got = GetExportFieldText(c.direction, b, t, QString::fromUtf8(c.cell),
                                               c.asTexts ? texts() : codes(), filters);
        EXPECT_EQ(got, QString::fromUtf8(c.result)) << c.direction << " " << c.cell;
    }
}

TEST(ExportFieldText, QuotesDoubledAndBack)
{
    TChampsFiltres filters;
    const TExchField text = field("zDesiCir", TExchFieldType::Text);
    const QString original = QStringLiteral("Prise \"cuisine\" 16 A");
    TExchFieldTexts t;
    t.FieldText = original;
    const QString cell = GetExportFieldText(1, text, t, original, codes(true), filters);
    EXPECT_EQ(cell, QStringLiteral("\"Prise \"\"cuisine\"\" 16 A\""));
    EXPECT_EQ(GetExportFieldText(0, text, t, cell, codes(true), filters), original);
    EXPECT_EQ(GetExportFieldText(1, text, t, original, codes(false), filters), original);
}

TEST(ExportFieldText, InstallationMethodKeepsItsCode)
{
    TChampsFiltres filters;
    TExchFieldTexts t;
    EXPECT_EQ(GetExportFieldText(1, field("Pose", TExchFieldType::Text), t, QStringLiteral("13,Enterré"), codes(), filters),
              QStringLiteral("13"));
    EXPECT_EQ(GetExportFieldText(0, field("PoseG", TExchFieldType::Text, true, "GEN"), t, QStringLiteral("61,Sous fourreau"),
                                 codes(), filters),
              QStringLiteral("61"));
    // Another kind's "Pose" is left whole.
    EXPECT_EQ(GetExportFieldText(0, field("Pose", TExchFieldType::Text, true, "CHE"), t, QStringLiteral("13,Enterré"),
                                 codes(), filters),
              QStringLiteral("13,Enterré"));
}

TEST(ExportFieldText, CircuitFieldsAreNeverTakenPrinted)
{
    TChampsFiltres filters;
    filters.InitNoFiltered(4);
    TExchFieldTexts t;
    t.Printed = QStringLiteral("imprimé");
    EXPECT_EQ(GetExportFieldText(1, field("Longueur", TExchFieldType::Text), t, QStringLiteral("42"), codes(), filters),
              QStringLiteral("42"));
    EXPECT_EQ(GetExportFieldText(1, field("Cable", TExchFieldType::Text), t, QStringLiteral("U1000"), codes(), filters),
              QStringLiteral("imprimé"));
    // Exchanged as codes, "Critere" joins the list; as texts it leaves it.
    GetExportFieldText(1, field("Critere", TExchFieldType::Text), t, QStringLiteral("1"), codes(), filters);
    EXPECT_FALSE(filters.NecessiteFiltrage(QStringLiteral("Critere")));
    GetExportFieldText(1, field("Critere", TExchFieldType::Text), t, QStringLiteral("1"), texts(), filters);
    EXPECT_TRUE(filters.NecessiteFiltrage(QStringLiteral("Critere")));
    // The export-only kinds keep the list the previous kind left.
    filters.InitNoFiltered(8);
    EXPECT_FALSE(filters.NecessiteFiltrage(QStringLiteral("RepCir")));
    filters.InitNoFiltered(2);
    EXPECT_TRUE(filters.NecessiteFiltrage(QStringLiteral("RepCir")));
}

TEST(ExportFieldText, ListHelpers)
{
    struct Case {
        const char* text;
        const char* list;
        bool boolean;
        bool baseZero;
        const char* result;
    } cases[] = {
        {"1", "A\r\nB\r\n", false, true, "B"},  {"1", "A\r\nB\r\n", false, false, "A"},
        {"0", "A\r\nB\r\n", true, true, "A"},   {"0", "A\r\nB\r\n", false, false, ""},
        {"x", "A\r\nB\r\n", false, true, "x"},  {"7", "4=Tétra\r\n7=Bi\r\n", false, true, "Bi"},
        {"9", "4=Tétra\r\n7=Bi\r\n", false, true, ""}, {"", "A\r\n", false, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CodeToListText(QString::fromUtf8(c.text), QString::fromUtf8(c.list), c.boolean, c.baseZero),
                  QString::fromUtf8(c.result))
            << c.text << " " << c.list;
    EXPECT_EQ(NameOfListValue(QStringLiteral("Bi"), QStringLiteral("4=Tétra\r\n7=Bi\r\n")), QStringLiteral("7"));
    QString t = QStringLiteral("12.5 A");
    EXPECT_TRUE(TrimTrailingNonDigits(t));
    EXPECT_EQ(t, QStringLiteral("12.5"));
    t = QStringLiteral("A");
    EXPECT_FALSE(TrimTrailingNonDigits(t));
    EXPECT_EQ(t, QStringLiteral("0"));
    EXPECT_EQ(NormalizeFloatSeparators(QStringLiteral("1,234.5"), ',', ' '), QStringLiteral("1 234,5"));
    EXPECT_EQ(NormalizeFloatSeparators(QStringLiteral("2.5"), ',', ' '), QStringLiteral("2,5"));
}

TEST(ExportFieldText, APrintedFormIsReadBackOnlyWhenTheFieldCanHoldIt)
{
    struct Case {
        const char* what;
        TExchFieldType type;
        const char* fieldText;
        const char* printed;
        bool asTexts;
        bool readsBack;
    } cases[] = {
        {"a blank, any field", TExchFieldType::Float, "0,85", "", false, true},
        {"a blank text", TExchFieldType::Text, "IZ", "  ", false, true},
        {"a number", TExchFieldType::Float, "0", "2", false, true},
        {"a number with its decimals", TExchFieldType::Float, "0", "12,50", false, true},
        {"a value with its unit", TExchFieldType::Float, "10", "10 kA", false, false},
        {"a name for a code", TExchFieldType::Integer, "2", "Classe 2", false, false},
        {"a name for a code, as texts", TExchFieldType::Integer, "2", "Classe 2", true, false},
        {"a line of the list, as texts", TExchFieldType::Integer, "1", "B", true, true},
        {"a label for a text code", TExchFieldType::Text, "IZ", "Courant admissible", false, false},
        {"a text as it stands", TExchFieldType::Text, "IZ", "IZ", false, true},
        {"a Boolean", TExchFieldType::Boolean, "False", "1", false, true},
        {"a Boolean's text", TExchFieldType::Boolean, "False", "True", false, true},
        {"a word for a Boolean", TExchFieldType::Boolean, "False", "Oui", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TExchFieldTexts t;
        t.FieldText = QString::fromUtf8(c.fieldText);
        t.PickList = kABC;
        EXPECT_EQ(PrintedTextReadsBack(field("F", c.type), t, QString::fromUtf8(c.printed), c.asTexts ? texts() : codes()),
                  c.readsBack);
    }
}

// The network file's text: reals in their shortest form of up to 15 digits
// (a stored single widened unchanged), the string escapes, the layout of two
// spaces per level with CR LF line ends; and the coded values and load
// figures as the file names them.
#include "exchange/json_network_texts.h"
#include "exchange/json_tree.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

// Checks, without a project or a file on disk, the functions that turn single values into the
// network file's text, then the tree that lays them out. Most tests run a table of cases through
// one loop and stream the case into the failure message, so a new case is usually just a new row.
// The layout test builds a small tree, compares its whole text, then parses that text with Qt. The
// last test chains two functions: the voltage found for a load feeds the calculation of its
// powers.
TEST(JsonNetworkFormat, RealsTakeTheirShortestGeneralForm)
{
    // The 15-digit limit rounds: 123456789012345678 keeps 1.23456789012346 and takes an exponent,
    // while 630000 stays plain. Exponents are written with a capital E, no plus sign and no
    // padding zeros.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {double(0.85f), "0.850000023841858"},
        {double(0.8f), "0.800000011920929"},
        {630000, "630000"},
        {0.1, "0.1"},
        {2.31, "2.31"},
        {-12.5, "-12.5"},
        {0, "0"},
        {1e20, "1E20"},
        {2.5e-7, "2.5E-7"},
        {123456789012345678.0, "1.23456789012346E17"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonReal(c.value), QString::fromLatin1(c.text)) << c.text;
}

TEST(JsonNetworkFormat, StringsEscapeQuotesSlashesAndControlsOnly)
{
    // JSON allows a bare slash, but this format escapes it too, so c/d becomes c\/d.
    EXPECT_EQ(JsonQuoted(QStringLiteral("a\"b\\c/d")), QStringLiteral("\"a\\\"b\\\\c\\/d\""));
    EXPECT_EQ(JsonQuoted(QStringLiteral("\b\t\n\f\r")), QStringLiteral("\"\\b\\t\\n\\f\\r\""));
    // Characters outside ASCII stay as they are.
    EXPECT_EQ(JsonQuoted(QStringLiteral("Éclairage ≤ 3")), QStringLiteral("\"Éclairage ≤ 3\""));
}

TEST(JsonNetworkFormat, LayoutIndentsTwoSpacesOneMemberPerLine)
{
    TJsonValue root = TJsonValue::Object();
    // Add returns a reference to the member inside the tree, so what is added through data and
    // list ends up in root.
    TJsonValue& data = root.Add(QStringLiteral("elec_data"), TJsonValue::Object());
    TJsonValue& list = data.Add(QStringLiteral("entities"), TJsonValue::Array());
    list.Append(TJsonValue::Int(100));
    list.Append(TJsonValue::Bool(false));
    data.Add(QStringLiteral("empty"), TJsonValue::Array());
    data.Add(QStringLiteral("name"), TJsonValue::String(QStringLiteral("TGBT")));
    // An empty array still takes two lines, its closing bracket at the indent of its name, and the
    // text ends with a CR LF after the last brace.
    const QString expected = QStringLiteral("{\r\n"
                                            "  \"elec_data\": {\r\n"
                                            "    \"entities\": [\r\n"
                                            "      100,\r\n"
                                            "      false\r\n"
                                            "    ],\r\n"
                                            "    \"empty\": [\r\n"
                                            "    ],\r\n"
                                            "    \"name\": \"TGBT\"\r\n"
                                            "  }\r\n"
                                            "}\r\n");
    EXPECT_EQ(root.Format(), expected);
    // Members keep the order they were added in, and a JSON reader takes the text.
    QJsonParseError error{};
    // This proves only that the text is valid JSON: QJsonObject sorts its keys, so the order of
    // members is held by the text comparison above.
    const QJsonDocument back = QJsonDocument::fromJson(root.Format().toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(back.object()["elec_data"].toObject()["name"].toString(), "TGBT");
}

TEST(JsonNetworkTexts, CodesGiveTheModelsNames)
{
    // The function pointer lets one table serve several code lists. An empty expected text marks a
    // code beyond the list, such as 12 for PolesText, whereas "Undefined" is a name the file
    // really writes.
    const struct {
        QString (*text)(std::uint8_t);
        int code;
        const char* expected;
    } cases[] = {
        {PolesText, 0, "Undefined"},        {PolesText, 3, "_3P"},
        {PolesText, 7, "_4P"},              {PolesText, 11, "_2P"},
        {PolesText, 12, ""},                {PhaseContentText, 2, "_3P_N_PE"},
        {PhaseContentText, 7, "_3P_PEN"},   {PhaseContentText, 11, "_P_PE"},
        {PhaseContentText, 12, ""},         {EarthingSystemText, 3, "IEC_TN"},
        {EarthingSystemText, 4, "IEC_IT"},  {EarthingSystemText, 5, ""},
        {IndirectContactText, 3, "RCD30"},  {IndirectContactText, 7, "Undefined"},
        {IndirectContactText, 8, ""},       {AssemblyTypeText, 2, "MultiCoreCableSeparatedPE"},
        {AssemblyTypeText, 5, "SingleCoreCable"}, {AssemblyTypeText, 3, "Undefined"},
        {ConductorMaterialText, 2, "Aluminium"},  {ConductorMaterialText, 0, "Undefined"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(std::uint8_t(c.code)), QString::fromLatin1(c.expected)) << c.code << " " << c.expected;
    // The leading space and the bracketed temperature are dropped; a name without brackets comes
    // through whole.
    EXPECT_EQ(CableFamilyText(QStringLiteral(" U1000 R2V (90 °C)")), QStringLiteral("U1000 R2V"));
    EXPECT_EQ(CableFamilyText(QStringLiteral("H07RN-F")), QStringLiteral("H07RN-F"));
}

TEST(JsonNetworkTexts, SupplyConsumptionGivesTheQuantityKind)
{
    // A missing result becomes an empty string here, so it fails the comparison instead of being
    // read as a value.
    EXPECT_EQ(QuantityKind(QStringLiteral("630KVA")).value_or(QString()), "RatedApparentPower");
    EXPECT_EQ(QuantityKind(QStringLiteral("12 kW")).value_or(QString()), "RatedActivePower");
    EXPECT_EQ(QuantityKind(QStringLiteral("250A")).value_or(QString()), "RatedCurrent");
    EXPECT_FALSE(QuantityKind(QStringLiteral("12")).has_value());
}

TEST(JsonNetworkTexts, LoadVoltageAndPowers)
{
    const struct {
        int cirContenu, upContenu;
        bool board, dc;
        double ib, cosPhi, u, p, s;
    } cases[] = {
        // Single phase with neutral on a three-phase 400 V board: 400 / sqrt 3 rounded.
        {6, 2, true, false, 10, 1, 231, 2.31, 2.31},
        // The same on a busbar trunking: unrounded.
        {6, 2, false, false, 10, 1, 400 / std::sqrt(3.0), 400 / std::sqrt(3.0) * 10 / 1000, 400 / std::sqrt(3.0) * 10 / 1000},
        // Three phase: sqrt 3 U Ib.
        {1, 1, true, false, 10, 1, 400, 6.928203230275509, 6.928203230275509},
        {1, 1, true, false, 12.74, 0.85, 400, 7.502551278, 8.826530915},
        // Single phase on a single-phase board, and on a direct-current supply: U as it is.
        {6, 6, true, false, 10, 0.5, 400, 2.0, 4.0},
        {6, 2, true, true, 10, 1, 400, 4.0, 4.0},
    };
    for (const auto& c : cases) {
        // The arguments are not in the order of the table's columns: upContenu comes before
        // cirContenu, and dc before board. Swapped, they would still compile.
        const double u = LoadVoltage(400, std::uint8_t(c.upContenu), std::uint8_t(c.cirContenu), c.dc, c.board);
        // The tolerance is tight enough to tell the rounded 231 from 230.94.
        EXPECT_NEAR(u, c.u, 1e-9) << c.cirContenu << "/" << c.upContenu;
        // The powers use the voltage just computed, so its rounding carries over: 231 * 10 / 1000
        // gives 2.31, not 2.309.
        const auto ps = LoadPowers(std::uint8_t(c.cirContenu), u, c.ib, c.cosPhi);
        ASSERT_TRUE(ps);
        EXPECT_NEAR(ps->P, c.p, 1e-4);
        EXPECT_NEAR(ps->S, c.s, 1e-4);
    }
    // Codes 0 and 12 give no result at all rather than zero powers, even with a valid voltage and
    // current.
    EXPECT_FALSE(LoadPowers(0, 400, 10, 1));
    EXPECT_FALSE(LoadPowers(12, 400, 10, 1));
}

// The text handlers of the data module's fields: energies by magnitude,
// values shown only where they apply, article lists, folio dates.
#include "catalogues/field_text_handlers.h"
#include "catalogues/record_dataset_module.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"
#include "platform/testing/test_application.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(EnergyTexts, TheFormatFollowsTheIntegerDigits)
{
    const struct {
        double value;
        const char* format;
    } cases[] = {{123.4, "###.### A²s"}, {1234.5, "#.###e- A²s"}, {12345, "##.###e- A²s"},
                 {123456, "###.###e- A²s"}, {1.5e6, "#.###e- A²s"}, {9.9e14, "###.###e- A²s"},
                 {1e15, ""}, {0, ""}, {-3, ""}, {0.4, "###.### A²s"}};
    for (const auto& c : cases)
        EXPECT_EQ(EnergyFormat(c.value), QString::fromUtf8(c.format)) << c.value;
    EXPECT_TRUE(EnergyText(0).isEmpty());
    EXPECT_TRUE(EnergyText(1234.5).endsWith(QStringLiteral(" A²s")));
}

TEST(ArticleLists, TenNumbersSeparatedBySemicolons)
{
    EXPECT_EQ(ArticleListText(QByteArray(40, '\0')), QStringLiteral("0;0;0;0;0;0;0;0;0;0"));
    QByteArray bytes(40, '\0');
    qToLittleEndian<qint32>(12345, bytes.data());
    qToLittleEndian<qint32>(-1, bytes.data() + 36);
    EXPECT_EQ(ArticleListText(bytes), QStringLiteral("12345;0;0;0;0;0;0;0;0;-1"));
}

TEST(ShortCircuitTexts, ACurrentShowsOnlyWhereTheConductorsCarryIt)
{
    using F = TShortCircuitField;
    // contents: 1 3PT, 3 3P, 4 3PN, 5 PNT, 6 PN, 8 2P, 9 2PT.
    const struct {
        F field;
        double value;
        int contents, nature;
        bool earth;
        const char* shown;
    } cases[] = {
        {F::Icc3, 5.2, 6, 1, true, ""},      {F::Icc3, 5.2, 4, 1, true, "v"},     {F::Icc3, 0, 4, 1, true, ""},
        {F::Icc1, 5.2, 3, 1, true, ""},      {F::Icc1Max, 5.2, 3, 1, true, ""},   {F::Icc1, 5.2, 5, 1, true, "v"},
        {F::Icc1, 0, 3, 8, true, "v"},       {F::Icc1Max, 5.2, 3, 8, true, ""},   {F::Icc2Min, 5.2, 5, 1, true, ""},
        {F::Icc2Min, -1, 5, 8, true, "v"},   {F::Id, 5.2, 4, 1, false, ""},       {F::Id, 5.2, 5, 1, false, "v"},
        {F::Id, 5.2, 4, 1, true, "v"},       {F::Id, 0, 4, 8, false, "v"},        {F::Id, -2, 5, 1, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortCircuitText(c.field, c.value, c.contents, c.nature, c.earth, QStringLiteral("v")),
                  QString::fromLatin1(c.shown))
            << int(c.field) << " " << c.value << " contents " << c.contents << " nature " << c.nature;
}

TEST(SelectivityTexts, ADigitNamesItsEntryAndTheProgramsWordsAreTranslated)
{
    const QStringList list{QStringLiteral("None"), QStringLiteral("Total"), QStringLiteral("Partial"),
                           QStringLiteral("By curves")};
    const struct {
        const char* stored;
        bool other;
        const char* shown;
    } cases[] = {
        {"", true, ""},
        {"2 amont", false, "Partial amont"},
        {"1", true, "Total"},
        {"Totale jusqu'à 6 kA", true, "Total jusqu'à 6 kA"},
        {"Totale jusqu'à 6 kA", false, "Totale jusqu'à 6 kA"},
        {"Fonct. Par courbes", true, "Partial Par courbes"},
        {"7 hors liste", true, "7 hors liste"},
        {"totale", true, "totale"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeSelectiviteWith(QString::fromUtf8(c.stored), list, c.other), QString::fromUtf8(c.shown))
            << c.stored;
}

TJvKprFerDataset* dataset(const char* name)
{
    for (TJvKprFerDataset* ds : PrintModuleRecordDatasets())
        if (ds->Name == QLatin1String(name))
            return ds;
    return nullptr;
}

TEST(FieldTexts, TheDataModulesFieldsShowNothingWhereTheValueDoesNotApply)
{
    platform::test_support::app();
    const platform::FormatSettingsScope keep(platform::TFormatSettings::invariant());
    TJvKprFerDataset* cirs = dataset("FerCirs");
    TJvKprFerDataset* conf = dataset("CirConf");
    ASSERT_NE(cirs, nullptr);
    ASSERT_NE(conf, nullptr);
    platform::TField* ir = cirs->FindField(QStringLiteral("zzIrDiff"));
    platform::TField* pdc = conf->FindField(QStringLiteral("PdCMonoDJ"));
    platform::TField* ks2 = conf->FindField(QStringLiteral("KS2PH"));
    ASSERT_TRUE(ir && pdc && ks2);
    ASSERT_TRUE(ir->OnGetText && pdc->OnGetText && ks2->OnGetText);
    // The handlers read the field's value; without a row it reads 0: nothing shown.
    QString t = QStringLiteral("x");
    ir->OnGetText(*ir, t, true);
    EXPECT_TRUE(t.isEmpty());
    t = QStringLiteral("x");
    ks2->OnGetText(*ks2, t, true);
    EXPECT_TRUE(t.isEmpty());
}

} // namespace

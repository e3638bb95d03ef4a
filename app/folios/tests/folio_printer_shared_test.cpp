// The label logo by edition and standard, the smallest value, and the names
// found in a page's texts.
#include "folios/folio_printer_shared.h"
#include "folios/print_tabs.h"
#include "platform/gdi/canvas.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <QPainter>
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The edition is weighed before the standard: "RX_DEU" and "veldan_me" get an empty key for
// C15100-20, while "ORVO" and an empty edition get Logo_OMRA2023 for the same standard.
TEST(LabelLogo, TheEditionAndTheStandardChooseIt)
{
    const struct {
        // An empty key means no logo. The spelling of the standard counts: "c1510024" finds its
        // key but the hyphenated "C15100-24" does not, and a trailing letter, as in "c15100x",
        // loses the plain logo too.
        const char *edition, *standard, *key;
    } cases[] = {
        {"RX_DEU", "C15100-20", ""},          {"veldan_me", "C15100-20", ""},
        {"ORVO", "C15100-20", "Logo_OMRA2023"}, {"", "c15100-20", "Logo_OMRA2023"},
        {"", "c1510024", "Logo_OMRA2025"},     {"", "C15100-24", ""},
        {"", "NFC15100", "Logo_OMRA"},         {"AUTRE", "C1510002", "Logo_OMRA"},
        {"", "c15100x", ""},                   {"", "IEC60364", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelLogoKey(QString::fromLatin1(c.edition), QString::fromLatin1(c.standard)),
                  QString::fromLatin1(c.key))
            << c.edition << " " << c.standard;
}

TEST(MinReal, TheSmallestValue)
{
    EXPECT_DOUBLE_EQ(MinReel({3.5, -1, 2, -1}), -1);
    EXPECT_DOUBLE_EQ(MinReel({7}), 7);
    // An empty list gives 0 and does not fail, so a caller cannot tell it from a list whose
    // smallest value is 0.
    EXPECT_DOUBLE_EQ(MinReel({}), 0);
}

TEST(PageTexts, EachTextMarksTheFirstUnmarkedNameItHolds)
{
    platform::TMetafile page;
    page.Add(platform::emr::EXTTEXTOUTW).Text = QStringLiteral("TGBT et TD1");
    // This record holds a listed name but is not a text record, so TD2 must stay unmarked: the
    // record type decides, not the presence of Text.
    page.Add(platform::emr::LINETO).Text = QStringLiteral("TD2");
    page.Add(platform::emr::EXTTEXTOUTA).Text = QStringLiteral("Tableau TGBT");
    QVector<std::pair<QString, bool>> names{{QStringLiteral("TGBT"), false}, {QStringLiteral("TD1"), false},
                                            {QStringLiteral("TD2"), false}};
    EnumFolioTexts(page, names);
    // The first text marks TGBT only; the second (not a text) nothing; the
    // third holds TGBT again, already marked, and no other name.
    EXPECT_TRUE(names[0].second);
    EXPECT_FALSE(names[1].second);
    EXPECT_FALSE(names[2].second);
    // The marks live in the caller's vector and carry over to the second pass. TGBT is already
    // marked by then, so TD1 is the next name a text can mark.
    page.Add(platform::emr::EXTTEXTOUTW).Text = QStringLiteral("TD1");
    EnumFolioTexts(page, names);
    EXPECT_TRUE(names[1].second);
}

} // namespace


namespace {

TEST(SpecialTextArea, TheAreaShrinksByATenthOnEachSideAndRisesByATenth)
{
    platform::test_support::app();
    TModeleDoc model;
    model.ModelType = 4;
    TPrintTabs printer(nullptr, model);
    TPageRect r(0, 0, 1000, 2000);
    QString file;
    // Starts as true so that the false expected below proves the call wrote it.
    bool handled = true;
    // Far smaller than the rectangle: the new area is worked out from r, not from the size of the
    // canvas.
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    platform::TCanvas canvas(painter);
    printer.DoSpecialText(canvas, 1, r, file, handled);
    // 100 and 200 off each side, then up by a tenth of the 1600 left.
    EXPECT_EQ(r, TPageRect(100, 40, 900, 1640));
    EXPECT_FALSE(handled);
}

} // namespace

namespace {

TEST(RecentIncoming, TheNormalSideUnlessTheBackupOnesIndexIsMoreRecent)
{
    const TIncomingSide none;
    // Same flags and index as "unknown" but without a name, and that changes the result: against
    // b20, plain yields to the backup (2) while unknown keeps the normal side (1).
    const TIncomingSide plain{true, true, QString(), -1};
    const TIncomingSide a10{true, true, QStringLiteral("A"), 10};
    const TIncomingSide b20{true, true, QStringLiteral("B"), 20};
    const TIncomingSide unknown{true, true, QStringLiteral("Z"), -1};
    // With the second flag false on the normal side nothing is chosen, even against b20 (0),
    // whereas a normal side with nothing set lets b20 win (2).
    const TIncomingSide missing{true, false, QString(), -1};
    const struct {
        TIncomingSide normal, backup;
        // 1 is the normal side, 2 the backup, 0 neither. Equal indexes under the same name, a10
        // against a10, go to the backup.
        int chosen;
    } cases[] = {
        {plain, none, 1},   {plain, b20, 2},   {a10, plain, 1},     {a10, b20, 2},   {b20, a10, 1},
        {a10, a10, 2},      {a10, unknown, 1}, {unknown, b20, 1},   {none, b20, 2},  {none, missing, 0},
        {missing, b20, 0},  {none, none, 0},   {plain, missing, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ChooseRecentIncoming(cases[i].normal, cases[i].backup), cases[i].chosen) << i;
}

} // namespace

// Recorded pages replayed into the record list of a DXF export.
#include "dxfexport/dxf_markers.h"
#include "dxfexport/dxf_replay.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace platform;

namespace {

TMetaRecord record(uint32_t type)
{
    TMetaRecord r;
    r.Type = type;
    return r;
}

// The bytes are kept as given, zero bytes included, which lets a test carry data past the end of a
// text.
TMetaRecord commentRecord(const QByteArray& text)
{
    TMetaRecord r = record(emr::GDICOMMENT);
    r.Data = text;
    return r;
}

TMetaRecord letter(int x, int y, const QString& s)
{
    TMetaRecord r = record(emr::EXTTEXTOUTW);
    r.P1 = QPoint(x, y);
    r.Text = s;
    return r;
}

} // namespace

// ReplayPage appends to the list and does not clear it, so the second page's header sits at index
// 1. Both pages use handle 1; the table keeps an entry for each, told apart by the page number,
// which must be set before the page is replayed.
TEST(DxfReplay, AnEmptyPageGivesItsHeaderAndTwoPagesShareTheObjectTable)
{
    TRecordList list;
    TPageReplay replay;
    TMetafile empty(100, 100);
    replay.ReplayPage(empty, list);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Elements[0].Nom(), QStringLiteral("EMR_HEADER"));
    TMetafile page(100, 100);
    TMetaRecord pen = record(emr::CREATEPEN);
    pen.Handle = 1;
    pen.Pen = {gdi::PS_DASH, 3, 0xFF};
    page.Records() << pen;
    replay.SetCurrentPage(1);
    replay.ReplayPage(page, list);
    replay.SetCurrentPage(2);
    replay.ReplayPage(page, list);
    EXPECT_EQ(list.Elements[1].iType, uint32_t(emr::HEADER));
    ASSERT_EQ(list.ObjectTable.size(), 2u);
    EXPECT_EQ(list.ObjectTable[0].PageNumber, 1);
    EXPECT_EQ(list.ObjectTable[1].PageNumber, 2);
    EXPECT_EQ(list.ObjectTable[0].Pen.Width.X, 3);
    // The width 3 is copied into Space too, where the page writer finds the dash length.
    EXPECT_EQ(list.ObjectTable[0].Pen.Space, 3);
}

// Between the two markers, letters with the same Y are gathered into one text record: A, B and C
// at Y 20 give "ABC".
TEST(DxfReplay, CharactersDrawnOneByOneOnALineBecomeOneText)
{
    TMetafile page(100, 100);
    page.Records() << commentRecord("BeginDrawString ") << letter(10, 20, "A") << letter(20, 20, "B")
                   << letter(30, 20, "C") << commentRecord("EndDrawString ");
    TRecordList list;
    TPageReplay replay;
    replay.ReplayPage(page, list);
    int texts = 0;
    QString last;
    for (const TElementDessin& e : list.Elements)
        if (e.iType == emr::EXTTEXTOUTW && !e.ListParams.empty()) {
            ++texts;
            last = std::get<TTexte>(e.ListParams[0]).Text;
        }
    EXPECT_EQ(texts, 1);
    EXPECT_EQ(last, QStringLiteral("ABC"));
}

// At an orientation of 900 the writing runs along Y, so letters belong together when their X
// agrees. A and B share X 10 and merge, while C at X 30 starts a new text.
TEST(DxfReplay, CharactersOfAVerticalLineMergeByTheirX)
{
    TMetafile page(100, 100);
    TMetaRecord font = record(emr::EXTCREATEFONTINDIRECTW);
    font.Handle = 1;
    font.Font.Orientation = 900;
    font.Font.FaceName = QStringLiteral("Arial");
    page.Records() << font << commentRecord("BeginDrawString ") << letter(10, 20, "A") << letter(10, 10, "B")
                   << letter(30, 0, "C") << commentRecord("EndDrawString ");
    TRecordList list;
    TPageReplay replay;
    replay.ReplayPage(page, list);
    QStringList texts;
    for (const TElementDessin& e : list.Elements)
        for (const TDxfParam& p : e.ListParams)
            if (const TTexte* t = std::get_if<TTexte>(&p))
                texts << t->Text;
    EXPECT_EQ(texts, QStringList({"AB", "C"}));
    // The table holds the name of the DXF font that stands in for Arial, not Arial itself.
    EXPECT_EQ(list.ObjectTable.at(0).Font4DXF.Name, QStringLiteral("Romans"));
}

TEST(DxfReplay, RecordsKeptDroppedAndReordered)
{
    TMetafile page(100, 100);
    TMetaRecord rect = record(emr::RECTANGLE);
    rect.Box = TRect(1, 2, 3, 4);
    TMetaRecord image = record(emr::STRETCHDIBITS);
    image.Box = TRect(0, 0, 10, 10);
    // The length of 23 takes in the zero byte and the two letters after it; without it the array
    // would end at the zero. The replayed comment must stop there, after 20 characters.
    page.Records() << rect << record(61) << image << commentRecord(QByteArray("BEGINBLOCK SYM 1 2 1\0zz", 23))
                   << commentRecord("{6F1E...} a template's own comment");
    TRecordList list;
    TPageReplay replay;
    replay.ReplayPage(page, list);
    // The header and five records would make six elements, so one record is dropped.
    ASSERT_EQ(list.Count(), 5);
    // The close-figure record moves ahead of the rectangle recorded before it, as the page writer
    // needs it before the figure it closes.
    EXPECT_EQ(list.Elements[1].iType, 61u);
    EXPECT_EQ(list.Elements[2].iType, uint32_t(emr::RECTANGLE));
    EXPECT_EQ(std::get<TRectangle>(list.Elements[2].ListParams[0]).Right, 3);
    EXPECT_EQ(list.Elements[3].iType, uint32_t(emr::GDICOMMENT));
    EXPECT_EQ(std::get<TComment>(list.Elements[3].ListParams[0]).Comment, QStringLiteral("BEGINBLOCK SYM 1 2 1"));
}

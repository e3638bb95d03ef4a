// A picture's metafile drawn with its field texts resolved for the column
// being painted: codes become values, a text the resolver draws itself or
// whose value is empty disappears, the rest of the picture plays unchanged.
#include "boarddiagram/unif_metafile.h"

#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

platform::TMetafile Picture(const QStringList& texts)
{
    platform::TMetafile mf(200, 100);
    platform::TMetafileCanvas c(mf);
    c.painter().drawLine(0, 0, 199, 99);
    int y = 20;
    for (const QString& t : texts) {
        c.Recorder().TextOut(QPoint(10, y), t);
        y += 20;
    }
    c.End();
    return mf;
}

// The picture played into a page of its own, and what that page holds.
platform::TMetafile Played(const platform::TMetafile& picture, const TFieldTextResolver& resolver,
                           const QRectF& rect = QRectF(0, 0, 201, 101))
{
    platform::TMetafile out(400, 200);
    platform::TMetafileCanvas c(out);
    DrawUnifMetaFile(c.painter(), picture, rect, resolver);
    c.End();
    return out;
}

int Count(const platform::TMetafile& mf, uint32_t type)
{
    int n = 0;
    for (const platform::TMetaRecord& r : mf.Records())
        n += r.Type == type;
    return n;
}

TEST(UnifMetaFile, TextsTakeTheirValuesAndEmptyOrHandledOnesDisappear)
{
    const platform::TMetafile picture =
        Picture({QStringLiteral("@CI 3"), QStringLiteral("Plain"), QStringLiteral("@CI 99"), QStringLiteral("@DRAWN")});
    QStringList asked;
    const platform::TMetafile out = Played(picture, [&](QString& old, bool& handled) -> QString {
        asked << old;
        if (old == QStringLiteral("@CI 3"))
            return QStringLiteral("C3");
        if (old == QStringLiteral("@DRAWN")) {
            handled = true;
            return QStringLiteral("ignored");
        }
        return old.startsWith(u'@') ? QString() : old;
    });
    EXPECT_EQ(asked, (QStringList{"@CI 3", "Plain", "@CI 99", "@DRAWN"}));
    EXPECT_EQ(out.Texts(), (QStringList{"C3", "Plain"}));
    EXPECT_GE(Count(out, platform::emr::POLYLINE16) + Count(out, platform::emr::LINETO) +
                  Count(out, platform::emr::POLYLINE),
              1);
}

TEST(UnifMetaFile, APictureWithoutTextsDrawsOnePixelSmaller)
{
    const platform::TMetafile picture = Picture({});
    int calls = 0;
    const platform::TMetafile out = Played(
        picture, [&](QString& old, bool&) { return ++calls, old; }, QRectF(0, 0, 201, 101));
    EXPECT_EQ(calls, 0);
    // The line from corner to corner ends one pixel inside the rectangle's right and bottom.
    const platform::TRect drawn = out.DrawnBounds();
    EXPECT_LE(drawn.Right, 200);
    EXPECT_LE(drawn.Bottom, 100);
    EXPECT_GE(drawn.Right, 198);
    EXPECT_GE(drawn.Bottom, 98);
}

TEST(UnifMetaFile, AnEmptyPictureDrawsNothing)
{
    const platform::TMetafile out = Played(platform::TMetafile(), [](QString& old, bool&) { return old; });
    EXPECT_TRUE(out.Texts().isEmpty());
    EXPECT_TRUE(out.DrawnBounds().Right <= out.DrawnBounds().Left);
}

} // namespace

// The board diagrams of the calculated sample, as the page that the screen,
// the printer and the PDF play: TGBT's supply and five circuits, TD1's
// feeder and two circuits, their names and the cables their contents show.
#include "boarddiagram/board_drawing.h"
#include "helpers/dxf_export_flag.h"
#include "boarddiagram/board_model.h"
#include "boarddiagram/image_list.h"
#include "calculated_sample.h"
#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "dxfexport/dxf_markers.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/sql/sql_connection.h"

#include <QFile>
#include <cstring>
#include <QPdfWriter>
#include <QProcess>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct SampleDiagrams : test::CalculatedSample {
    std::unique_ptr<TBoardDiagram> model;
    TBoardGeometry geometry;
    void Show(const QString& board)
    {
        ASSERT_TRUE(SetCurrentDistribution(*doc, board));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
    }
    platform::TMetafile Page()
    {
        const int n = model->SymbScr.Count();
        platform::TMetafile page(geometry.ColumnWidth() * n, geometry.PageHeight());
        platform::TMetafileCanvas canvas(page);
        DrawBoardPage(canvas.painter(), *model, geometry, 1, n);
        canvas.End();
        return page;
    }
    uint8_t Id(int f, int k, int c, int t) const { return doc->Bibliot()->SearchID16(f, k, c, t); }
};

QString PdfText(const platform::TMetafile& page, const QString& file)
{
    {
        QPdfWriter pdf(file);
        pdf.setPageSize(QPageSize(QPageSize::A3));
        pdf.setPageOrientation(QPageLayout::Landscape);
        QPainter p(&pdf);
        const QRectF area(0, 0, pdf.width(), pdf.width() * double(page.Height()) / page.Width());
        platform::PlayMetafile(p, page, area);
    }
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    text.waitForFinished(30000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

} // namespace

TEST_F(SampleDiagrams, TheMainBoardsPageShowsItsSupplyCircuitsAndCables)
{
    OpenCopy();
    Show("TGBT");
    ASSERT_EQ(model->SymbScr.Count(), 6);
    const TUserData& in = model->SymbScr.At(0);
    EXPECT_EQ(in.TypR, kColNormale);
    struct Case {
        const char* name;
        int breakerKind, content, receiverKind, receiverComplement;
    } cases[] = {// C1, a motor on P+N+PE, is drawn single-phase.
                 {"C1", 7, 5, 1, 3}, {"C2", 3, 5, 3, 1}, {"C3", 3, 2, 5, 1}, {"C4", 3, 2, 4, 1}, {"C5", 1, 2, 6, 1}};
    const platform::TMetafile page = Page();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].name);
        const TUserData& c = model->SymbScr.At(i + 1);
        EXPECT_EQ(c.Name, QString::fromLatin1(cases[i].name));
        EXPECT_EQ(c.ColLine[1], Id(3, 6, 2, 38));
        EXPECT_EQ(c.ColLine[2], Id(1, cases[i].breakerKind, 1, 16));
        for (int p = 3; p <= 8; ++p)
            EXPECT_EQ(c.ColLine[p], doc->Bibliot()->Idc_Vrt()) << p;
        EXPECT_EQ(c.ColLine[9], Id(2, cases[i].content, 0, 16));
        EXPECT_EQ(c.ColLine[10], Id(3, cases[i].receiverKind, cases[i].receiverComplement, 16));
    }
    // The page's texts: the supply, the circuits, and the cable by C3's conductors.
    const QStringList texts = page.Texts();
    for (const char* name : {"SOURCE", "C1", "C2", "C3", "C4", "C5"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(name))) << name << ": " << texts.join('|').toStdString();
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    const QString cable = c3.DataResult.Cable.text();
    EXPECT_EQ(cable, QStringLiteral("5G%1").arg(double(c3.DataForc.SPH))) << "five cores of its section";
    EXPECT_TRUE(texts.contains(cable)) << texts.join('|').toStdString();
    // Its breaker's symbol writes the rating, its cable's symbol the length.
    EXPECT_EQ(c3.DataForc.ProtCalibre, 13);
    EXPECT_EQ(c3.DataSais.Longueur, 42);
    for (const char* text : {"13 A", "42 m"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << ": " << texts.join('|').toStdString();
    // Played into a PDF, the same texts.
    const QString pdf = PdfText(page, dir.filePath("tgbt.pdf"));
    for (const QString& name : {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"), QStringLiteral("C4"),
                                QStringLiteral("C5"), cable})
        EXPECT_TRUE(pdf.contains(name)) << name.toStdString() << ": " << pdf.toStdString();
}

TEST_F(SampleDiagrams, TheSubBoardShowsItsFeederThenItsCircuits)
{
    OpenCopy();
    Show("TD1");
    ASSERT_EQ(model->SymbScr.Count(), 3);
    EXPECT_EQ(model->SymbScr.At(0).TypR, kColTab);
    EXPECT_EQ(model->SymbScr.At(0).CirAmont, "C5");
    model->LoadCir(2);
    model->LoadCir(3);
    EXPECT_EQ(model->SymbScr.At(1).Name, "C6");
    EXPECT_EQ(model->SymbScr.At(2).Name, "C7");
    const QStringList texts = Page().Texts();
    EXPECT_TRUE(texts.contains("C5") && texts.contains("C6") && texts.contains("C7")) << texts.join('|').toStdString();
}

// A page break and blank pages before columns are marked on the page: the
// mark's line down the column's left edge, the number of blank pages beside it.
TEST_F(SampleDiagrams, ThePageMarksStandBeforeTheirColumns)
{
    OpenCopy();
    Show("TGBT");
    ASSERT_TRUE(model->TogglePageBreak(3));
    ASSERT_TRUE(model->ToggleBlankPages(4, 3));
    const platform::TMetafile page = Page();
    QImage image(page.Width(), page.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        platform::PlayMetafile(p, page, QRectF(0, 0, page.Width(), page.Height()));
    }
    const QColor mark(0, 102, 204);
    const int y = 5 * geometry.cellHeight - geometry.cellHeight / 2;
    for (int col : {2, 3, 4, 5}) {
        const QRect cell = geometry.PageCell(col, 5);
        bool marked = false;
        for (int x = cell.left(); x <= cell.left() + 3; ++x)
            marked = marked || image.pixelColor(x, y) == mark;
        EXPECT_EQ(marked, col == 3 || col == 4) << col;
    }
    QStringList texts;
    for (const platform::TMetaRecord& r : page.Records())
        if (!r.Text.isEmpty())
            texts << r.Text;
    EXPECT_TRUE(texts.contains("3")) << texts.join('|').toStdString();
}

// A picture attached to C3's column, a metafile or a DXF drawing, is drawn on
// the page with its texts resolved for C3 (its cable), and no longer once it
// is marked for deletion.
TEST_F(SampleDiagrams, AColumnsPictureShowsItsFieldTextsForThatColumn)
{
    OpenCopy();
    Show("TGBT");
    // The cable and length field codes, as the conductors' symbols carry
    // them: the cable's first.
    const QStringList codes = doc->Bibliot()->GetSymb(Id(2, 2, 0, 16)).FMeta->Texts();
    ASSERT_EQ(codes.size(), 2);
    platform::TMetafile title(300, 100);
    {
        platform::TMetafileCanvas c(title);
        c.painter().drawRect(0, 0, 299, 99);
        c.Recorder().TextOut(QPoint(10, 30), QStringLiteral("Cartouche"));
        c.Recorder().TextOut(QPoint(10, 70), codes[0]);
        c.End();
    }
    ASSERT_TRUE(title.SaveToFile(dir.filePath("title.emf")));
    // The same title block drawn in millimetres: a 75 x 25 frame and its two texts.
    const QString dxf = QStringLiteral(
        "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n75\n20\n0\n10\n75\n20\n25\n10\n0\n20\n25\n"
        "0\nTEXT\n8\n0\n10\n3\n20\n17\n40\n3\n1\nCartouche\n"
        "0\nTEXT\n8\n0\n10\n3\n20\n6\n40\n3\n1\n%1\n"
        "0\nENDSEC\n0\nEOF\n").arg(codes[0]);
    QFile cad(dir.filePath("title.dxf"));
    ASSERT_TRUE(cad.open(QIODevice::WriteOnly));
    cad.write(dxf.toUtf8());
    cad.close();

    for (const char* file : {"title.emf", "title.dxf"}) {
        SCOPED_TRACE(file);
        const QString cfg = dir.filePath(QStringLiteral("images-%1.cfg").arg(QString::fromLatin1(file)));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        platform::SqlConnection db(cfg);
        db.open();
        TImageListContext ctx;
        ctx.CurDistGUID = [this] { return GetCurDistGUID(*doc); };
        ctx.AbsolutePath = [this](const QString& f) { return dir.filePath(f); };
        TListImageUnif list(&db, ctx);
        TRecCir c3{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
        TInsertImgEx image;
        std::memset(&image, 0, sizeof image);
        image.DistributionGUID.setText(GetCurDistGUID(*doc));
        image.CircuitGUID.setText(c3.CirEx.GUID.text());
        image.FileName.setText(QString::fromLatin1(file));
        image.ProportionX = image.ProportionY = 100;
        image.y0 = 20;
        list.AddImage(image);
        list.BuildImageList();
        ASSERT_EQ(list.Count(), 1);
        const QString cable = c3.DataResult.Cable.text();
        const qsizetype cables = Page().Texts().count(cable);
        model->ImageListUnif = &list;

        QStringList texts = Page().Texts();
        EXPECT_TRUE(texts.contains("Cartouche")) << texts.join('|').toStdString();
        EXPECT_EQ(texts.count(cable), cables + 1) << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains(codes[0]));
        // Where it was drawn: C3 is the page's fourth column, the picture two cells down.
        TInsertImgEx drawn;
        list.GetItem(0, drawn);
        platform::TRect where;
        std::memcpy(&where, drawn.RectBmp, sizeof where);
        EXPECT_EQ(where.Left, 3 * geometry.ColumnWidth());
        EXPECT_EQ(where.Top, 2 * geometry.cellHeight);

        // In a DXF export the picture is a block named by its file and its column.
        DxfExportFlag = true;
        const platform::TMetafile exported = Page();
        DxfExportFlag = false;
        QStringList blocks;
        for (const platform::TMetaRecord& r : exported.Records())
            if (r.Type == platform::emr::GDICOMMENT && CommentText(r.Data).contains(QStringLiteral("title_4")))
                blocks << CommentText(r.Data);
        const QString at = QStringLiteral("%1 %2").arg(where.Left).arg(where.Bottom);
        EXPECT_EQ(blocks, (QStringList{DxfMarker(dxfBeginBlock) + QStringLiteral("\ttitle_4\t") + at,
                                       DxfMarker(dxfEndBlock) + QStringLiteral("title_4 ") + at}));

        list.SetImageToDel(0, true);
        texts = Page().Texts();
        EXPECT_FALSE(texts.contains("Cartouche"));
        EXPECT_EQ(texts.count(cable), cables);
        model->ImageListUnif = nullptr;
    }
}

// The board diagram and general diagram folios of the calculated sample:
// TGBT and TD1 each on one folio with their marks and cables, the general
// diagram fitted on the page, and the project left as it was.
#include "boarddiagram/tests/calculated_sample.h"
#include "circuits/list_circuits.h"
#include "catalogues/catalogue_databases.h"
#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/protection_kind_fields.h"
#include "circuitsheet/protection_rows.h"
#include "helpers/dxf_export_flag.h"
#include "editing/diagram_order.h"
#include "folios/fer_composite_printer.h"
#include "folios/print_ugen.h"
#include "folios/print_unif_tab.h"
#include "generaldiagram/general_diagram.h"
#include "platform/metafile/metafile_canvas.h"
#include "dxfexport/dxf_export.h"
#include "dxfexport/dxf_markers.h"
#include "platform/metafile/gdi_constants.h"
#include "helpers/fer_exceptions.h"
#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_model.h"
#include "symbols/symbols.h"
#include "print/folio/folio.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "print/framework/wait_window.h"
#include "print/documents/document_model.h"
#include "platform/sql/sql_connection.h"
#include "boards/board_list.h"
#include "services/folders.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct DiagramFolioPrinters : test::CalculatedSample {
    // Every test prints from a fresh copy of the calculated sample, in a
    // dossier that owns its printers.
    TFerCompositePrinterOut dossier;
    void SetUp() override
    {
        OpenCopy();
        if (doc)
            dossier.SetDocAff(doc.get());
    }
    TModeleDoc Model(uint8_t kind) const
    {
        TModeleDoc m;
        m.ModelType = kind;
        m.NomDoc = kind == 10 ? QStringLiteral("Unifilaire tableau") : QStringLiteral("Unifilaire général");
        m.TitreDocument = m.NomDoc;
        m.ModePortrait = false;
        m.EchelleImp = 12;
        m.TypUGen = 1;
        m.ArboComplete = m.CircTerminaux = true;
        m.HrzCenter = m.VrtCenter = true;
        return m;
    }
    // The board-diagram printer of the dossier with `perPage` columns a folio,
    // its folios counted unless `count` is false.
    TPrintUnifTab* BoardPrinter(int perPage, bool count = true, const QString& folio = QString())
    {
        TModeleDoc model = Model(10);
        model.NomFdFolio = folio;
        auto* p = new TPrintUnifTab(&dossier, model);
        p->SetDocAff(doc.get());
        p->Title = QStringLiteral("Unifilaire tableau");
        p->UpdatePrinterFontDPI();
        p->FNbCirPerPage = perPage;
        if (count)
            p->GetPageCount();
        return p;
    }
    // The general-diagram printer of the dossier, its pages counted in a
    // drawing area of 4000 × 2000 and ready to draw a preview.
    TPrintUGen* GeneralPrinter()
    {
        auto* p = new TPrintUGen(&dossier, Model(9));
        p->SetDocAff(doc.get());
        p->Title = QStringLiteral("Unifilaire général");
        p->UpdatePrinterFontDPI();
        m_generalPages = p->CountPages(QRect(0, 0, 4000, 2000));
        p->RectDraw = {0, 0, 4000, 2000};
        return p;
    }
    int m_generalPages = 0;
    // The DXF comments written while it lives.
    struct TDxfComments {
        TDxfComments() { DxfExportFlag = true; }
        ~TDxfComments() { DxfExportFlag = false; }
    };
    // Page `page` of a printer drawn on a recorded page of its own size.
    static platform::TMetafile Page(TCustomPrinterOut& p, int page)
    {
        platform::TMetafile target(4200, 2970, 254, 254);
        p.SetRectPage({0, 0, 4200, 2970});
        {
            platform::TMetafileCanvas c(target);
            p.BeginPage(c.canvas(), page, {0, 0, 4200, 2970});
        }
        return target;
    }
    // Page `page` drawn for the DXF export.
    static platform::TMetafile DxfPage(TCustomPrinterOut& p, int page)
    {
        const TDxfComments dxf;
        return Page(p, page);
    }
    // The texts of page `page`, its comments in `comments` when given.
    static QStringList PageTexts(TCustomPrinterOut& p, int page, QStringList* comments = nullptr)
    {
        const platform::TMetafile target = Page(p, page);
        if (comments)
            for (const platform::TMetaRecord& r : target.Records())
                if (r.Type == platform::emr::GDICOMMENT)
                    *comments << CommentText(r.Data);
        return target.Texts();
    }
    // A page written as a DXF file and read back with ezdxf: the lines that
    // `script` prints about the drawing `d`, after the count of audit errors.
    static QStringList ReadBackAsDxf(const platform::TMetafile& page, const QString& script)
    {
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("page.dxf"));
        QString error;
        if (!SaveMetafileToDXF(file, page, 14, &error))
            return {QStringLiteral("not written: ") + error};
        QProcess py;
        py.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, ezdxf\nd = ezdxf.readfile(sys.argv[1])\nprint(len(d.audit().errors))\n") +
                      script,
                  file});
        if (!py.waitForFinished(120000))
            return {QStringLiteral("no answer")};
        QStringList lines = QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'));
        if (lines.size() < 2)
            lines << QString::fromUtf8(py.readAllStandardError());
        return lines;
    }
    static int BlocksNamed(const QStringList& comments, const QString& name)
    {
        int n = 0;
        for (const QString& c : comments)
            n += c.startsWith(DxfMarker(dxfBeginBlock) + name) ? 1 : 0;
        return n;
    }
    // The vertical strokes a page draws at `x` (within `slack`), as spans of
    // heights merged where they touch.
    static QVector<QPair<int, int>> VerticalStrokes(const platform::TMetafile& page, int x, int slack)
    {
        namespace emr = platform::emr;
        QVector<QPair<int, int>> spans;
        const auto stroke = [&](QPoint a, QPoint b) {
            if (std::abs(a.x() - x) <= slack && std::abs(b.x() - x) <= slack)
                spans.append({std::min(a.y(), b.y()), std::max(a.y(), b.y())});
        };
        const auto polyline = [&](const QVector<QPoint>& points, int from, int count) {
            for (int i = from + 1; i < from + count && i < points.size(); ++i)
                stroke(points[i - 1], points[i]);
        };
        QPoint at;
        for (const platform::TMetaRecord& r : page.Records()) {
            if (r.Type == emr::MOVETOEX) {
                at = r.P1;
            } else if (r.Type == emr::LINETO) {
                stroke(at, r.P1);
                at = r.P1;
            } else if (r.Type == emr::POLYLINE) {
                polyline(r.Points, 0, int(r.Points.size()));
            } else if (r.Type == emr::POLYPOLYLINE) {
                int from = 0;
                for (int n : r.Counts) {
                    polyline(r.Points, from, n);
                    from += n;
                }
            }
        }
        std::sort(spans.begin(), spans.end());
        QVector<QPair<int, int>> merged;
        for (const auto& s : spans)
            if (!merged.isEmpty() && s.first <= merged.last().second + 1)
                merged.last().second = std::max(merged.last().second, s.second);
            else
                merged.append(s);
        return merged;
    }
    // Whether the strokes cover the heights from `top` to `bottom` without a gap.
    static bool Covers(const QVector<QPair<int, int>>& strokes, int top, int bottom)
    {
        for (const auto& s : strokes)
            if (s.first <= top && s.second >= bottom)
                return true;
        return false;
    }
};

} // namespace

TEST_F(DiagramFolioPrinters, EachBoardTakesOneFolioOfTwelveColumnsWithItsMarksAndCables)
{
    TPrintUnifTab* p = BoardPrinter(12);
    ASSERT_EQ(p->PageCount, 2) << p->Errors.join('|').toStdString();
    ASSERT_EQ(p->TabRFolio.Count(), 2);
    EXPECT_EQ(p->TabRFolio[0].Distrib, "TGBT");
    EXPECT_EQ(p->TabRFolio[1].Distrib, "TD1");
    // TGBT: its incoming column and its five circuits.
    EXPECT_EQ(p->TabRFolio[0].Fin - p->TabRFolio[0].Deb + 1, 6);
    EXPECT_TRUE(p->TabRFolio[0].PremierePage);
    EXPECT_EQ(p->Documents.at(0), QStringLiteral("Unifilaire tableau TGBT (Page 1)"));
    p->State = psPreview;
    const QStringList tgbt = PageTexts(*p, 1);
    for (const char* text : {"TGBT", "C1", "C3", "C5", "5G10"})
        EXPECT_TRUE(tgbt.contains(QString::fromLatin1(text))) << text << ": " << tgbt.join('|').toStdString();
    const QStringList td1 = PageTexts(*p, 2);
    for (const char* text : {"TD1", "C6", "C7"})
        EXPECT_TRUE(td1.contains(QString::fromLatin1(text))) << text << ": " << td1.join('|').toStdString();
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// TGBT on folios of three columns: the first folio names the board at its
// left edge and, as the board goes on, again at its right edge; the second
// folio of TGBT starts with continuation arrows, TD1's first folio with none.
TEST_F(DiagramFolioPrinters, AFolioThatContinuesABoardStartsWithArrowsAndTheBoardsNameOnBothEdges)
{
    TPrintUnifTab* p = BoardPrinter(3);
    ASSERT_EQ(p->PageCount, 3) << p->Errors.join('|').toStdString();
    ASSERT_EQ(p->TabRFolio[1].Distrib, "TGBT");
    ASSERT_EQ(p->TabRFolio[2].Distrib, "TD1");
    p->State = psPreview;
    const TDxfComments dxf;
    const auto arrows = [](const QStringList& comments) { return BlocksNamed(comments, QStringLiteral("ARROW ")); };
    QStringList first, second, td1;
    const QStringList texts = PageTexts(*p, 1, &first);
    PageTexts(*p, 2, &second);
    PageTexts(*p, 3, &td1);
    EXPECT_GE(texts.count(QStringLiteral("TGBT")), 2) << texts.join('|').toStdString();
    EXPECT_EQ(arrows(first), 0);
    EXPECT_GE(arrows(second), 1);
    EXPECT_EQ(arrows(td1), 0);
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// Exported to DXF, TGBT's folio writes a block for every symbol cell but the
// vertical-line ones, whose runs become plain lines.
TEST_F(DiagramFolioPrinters, InADxfExportVerticalLineRunsAreLinesAndEveryOtherSymbolABlock)
{
    TPrintUnifTab* p = BoardPrinter(12);
    ASSERT_GE(p->PageCount, 1);
    p->State = psPreview;
    const TDxfComments dxf;
    QStringList comments;
    PageTexts(*p, 1, &comments);
    TBoardDiagram* model = p->Diagram(QStringLiteral("TGBT"));
    ASSERT_TRUE(model);
    const uint8_t vertical = model->Bib().Idc_Vrt();
    ASSERT_NE(vertical, 0);
    TBoardPainter painter(*model, TBoardGeometry{});
    const int columns = p->Folios[0].LastColumn - p->Folios[0].FirstColumn + 1;
    ASSERT_EQ(columns, 6);
    int verticalCells = 0;
    for (int c = 1; c <= columns; ++c)
        for (int r = 1; r <= p->NSymbCol; ++r)
            verticalCells += painter.Displayed(r, model->SymbScr.At(c - 1).ColLine[r]) == vertical ? 1 : 0;
    ASSERT_GT(verticalCells, 0);
    int blocks = 0, verticalBlocks = 0;
    const QString begin = DxfMarker(dxfBeginBlock);
    const QString prefix = p->Folio() ? p->Folio()->FPrefixExportDXF : QString();
    for (const QString& c : comments) {
        if (!c.startsWith(begin) || c.startsWith(begin + QStringLiteral("ARROW")))
            continue;
        ++blocks;
        verticalBlocks += SplitMarkerParams(c.mid(begin.size())).value(0) == prefix + QString::number(vertical) ? 1 : 0;
    }
    EXPECT_EQ(verticalBlocks, 0);
    EXPECT_EQ(blocks, columns * p->NSymbCol - verticalCells);
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// Written to DXF, each board-diagram column reads its own circuit's cable:
// a symbol is one block for all its columns, and the texts that differ from
// column to column are the attributes of each insert.
TEST_F(DiagramFolioPrinters, EachDxfColumnReadsTheCableOfItsOwnCircuit)
{
    TPrintUnifTab* p = BoardPrinter(12);
    ASSERT_EQ(p->PageCount, 2) << p->Errors.join('|').toStdString();
    p->State = psPreview;
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const platform::TMetafile target = DxfPage(*p, page);
        // Every text a column shows: the texts of the page, of the blocks'
        // drawings (virtual entities) and the inserts' attributes, by x.
        const QStringList lines = ReadBackAsDxf(
            target, QStringLiteral("for e in d.modelspace():\n"
                                   "    if e.dxftype() == 'TEXT':\n"
                                   "        print('T', round(e.dxf.insert.x, 1), e.dxf.text)\n"
                                   "    elif e.dxftype() == 'INSERT':\n"
                                   "        for a in e.attribs:\n"
                                   "            print('T', round(a.dxf.insert.x, 1), a.dxf.text)\n"
                                   "        for v in e.virtual_entities():\n"
                                   "            if v.dxftype() == 'TEXT':\n"
                                   "                print('T', round(v.dxf.insert.x, 1), v.dxf.text)\n"));
        ASSERT_EQ(lines.value(0), QStringLiteral("0")) << lines.join('\n').toStdString();
        QMap<QString, double> markX;
        QVector<QPair<double, QString>> texts;
        static const QRegularExpression mark(QStringLiteral("^C\\d+$"));
        for (const QString& l : lines.mid(1)) {
            const QStringList f = l.split(QLatin1Char(' '));
            if (f.size() < 3)
                continue;
            const QString text = f.mid(2).join(QLatin1Char(' '));
            texts.append({f[1].toDouble(), text});
            if (mark.match(text).hasMatch())
                markX[text] = f[1].toDouble();
        }
        const QStringList expected = page == 1 ? QStringList{"C1", "C2", "C3", "C4", "C5"}
                                                 : QStringList{"C5", "C6", "C7"}; // TD1 opens with its feeder C5
        ASSERT_EQ(markX.keys(), expected) << lines.join('\n').toStdString();
        // The drawing is in millimetres.
        const double pitch = p->Layout.Cell.width() * UnitsToMillimetres(target);
        for (const QString& c : expected) {
            TRecCir rec{};
            ASSERT_TRUE(doc->LitCir(c, rec));
            const QString cable = rec.DataResult.Cable.text();
            ASSERT_FALSE(cable.isEmpty()) << c.toStdString();
            // The texts of the column: beside its mark, within half a column.
            QStringList column;
            for (const auto& [x, t] : texts)
                if (std::abs(x - markX[c]) < pitch / 2)
                    column << t;
            EXPECT_TRUE(column.contains(cable)) << c.toStdString() << " " << cable.toStdString() << ": "
                                                << column.join('|').toStdString();
            // On TGBT's folio each column's breaker gives its rating and its
            // cable its length, as the columns' symbols write them.
            if (page == 1) {
                for (const QString& t : {QStringLiteral("%1 A").arg(rec.DataForc.ProtCalibre),
                                         QStringLiteral("%1 m").arg(rec.DataSais.Longueur)})
                    EXPECT_TRUE(column.contains(t)) << c.toStdString() << " " << t.toStdString() << ": "
                                                    << column.join('|').toStdString();
                if (c == QLatin1String("C3")) {
                    EXPECT_TRUE(column.contains(QStringLiteral("13 A"))) << column.join('|').toStdString();
                    EXPECT_TRUE(column.contains(QStringLiteral("42 m"))) << column.join('|').toStdString();
                }
            }
            // No other circuit's cable in this column.
            for (const QString& other : expected) {
                TRecCir o{};
                doc->LitCir(other, o);
                if (o.DataResult.Cable.text() != cable) {
                    EXPECT_FALSE(column.contains(o.DataResult.Cable.text())) << c.toStdString();
                }
            }
        }
    }
}

// On the shipped A3 folios every text of a diagram, the symbols' own texts
// and the inserts' attributes included, is at least 1.8 mm high in the DXF
// drawing (millimetres), and nothing lies outside the A3 sheet.
TEST_F(DiagramFolioPrinters, OnTheirFoliosTheDiagramsTextsAreAtLeastOnePointEightMillimetresHigh)
{
    const QString folios = Folders().RepFolios();
    Folders().SetRepFolios(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
    struct TFolios {
        QString folder;
        ~TFolios() { Folders().SetRepFolios(folder); }
    } keep{folios};
    TPrintUnifTab* board = BoardPrinter(12, true, QStringLiteral("A3_Paysage_Unifilaire.inf"));
    TModeleDoc general = Model(9);
    general.NomFdFolio = QStringLiteral("A3_Paysage_UnifGeneral.inf");
    auto* ugen = new TPrintUGen(&dossier, general);
    ugen->SetDocAff(doc.get());
    ugen->Title = QStringLiteral("Unifilaire général");
    ugen->UpdatePrinterFontDPI();
    ugen->GetPageCount();
    for (TFerPrinterOutFolio* p : {static_cast<TFerPrinterOutFolio*>(board), static_cast<TFerPrinterOutFolio*>(ugen)}) {
        ASSERT_TRUE(p->FolioExists());
        ASSERT_GE(p->PageCount, 1);
        p->State = psPreview;
        for (int page = 1; page <= p->PageCount; ++page) {
            SCOPED_TRACE(p->Title.toStdString() + " " + std::to_string(page));
            const QStringList lines = ReadBackAsDxf(
                DxfPage(*p, page),
                QStringLiteral("from ezdxf import bbox\n"
                               "def texts():\n"
                               "    for e in d.modelspace():\n"
                               "        if e.dxftype() == 'TEXT':\n"
                               "            yield e\n"
                               "        elif e.dxftype() == 'INSERT':\n"
                               "            yield from e.attribs\n"
                               "            yield from (v for v in e.virtual_entities() if v.dxftype() == 'TEXT')\n"
                               "for t in texts():\n"
                               "    if t.dxf.text.strip() and not (t.dxftype() == 'ATTRIB' and t.is_invisible):\n"
                               "        print('H', round(t.dxf.height, 2), t.dxf.text)\n"
                               "b = bbox.extents(d.modelspace())\n"
                               "print('B', round(b.extmin.x, 1), round(b.extmin.y, 1), round(b.extmax.x, 1), "
                               "round(b.extmax.y, 1))\n"));
            ASSERT_EQ(lines.value(0), QStringLiteral("0")) << lines.join('\n').toStdString();
            int texts = 0;
            for (const QString& l : lines.mid(1)) {
                const QStringList f = l.split(QLatin1Char(' '));
                if (f.value(0) == QLatin1String("H")) {
                    ++texts;
                    EXPECT_GE(f.value(1).toDouble(), 1.8) << l.toStdString();
                } else if (f.value(0) == QLatin1String("B")) {
                    // The sheet's top left corner is the origin, its y upwards.
                    EXPECT_GE(f.value(1).toDouble(), -0.5) << l.toStdString();
                    EXPECT_GE(f.value(2).toDouble(), -297.5) << l.toStdString();
                    EXPECT_LE(f.value(3).toDouble(), 420.5) << l.toStdString();
                    EXPECT_LE(f.value(4).toDouble(), 0.5) << l.toStdString();
                }
            }
            EXPECT_GT(texts, 10);
        }
    }
}

// A stop asked in the wait window and confirmed ends the count: the
// preview's abort is raised and the printer is left with no folio and its state.
TEST_F(DiagramFolioPrinters, AStopConfirmedWhileTheFoliosAreCountedAbortsThePreview)
{
    TPrintUnifTab* p = BoardPrinter(12, false);
    p->State = psPreview;
    TWaitLevel wait(QStringLiteral("Préparation"), true);
    ASSERT_TRUE(GetFormAttente());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(GetFormAttente(), &escape);
    platform::DialogTestHook::push(mrYes);
    EXPECT_THROW(p->GetPageCount(), EFerAbortPreview);
    wait.Forget();
    EXPECT_EQ(p->PageCount, 0);
    EXPECT_EQ(p->TabRFolio.Count(), 0);
    EXPECT_EQ(p->State, psPreview);
    platform::DialogTestHook::reset();
}

TEST_F(DiagramFolioPrinters, TheGeneralDiagramPrintsFittedAndLeavesTheProjectAsItWas)
{
    const bool modified = doc->AffModified();
    const TPreferencesAfr before = doc->FOptGen;
    const QString current = doc->FCurDistrib.FName;
    TPrintUGen* p = GeneralPrinter();
    EXPECT_EQ(m_generalPages, 1);
    TGeneralDiagram* d = p->Diagram();
    ASSERT_TRUE(d);
    // Every row of the diagram on the page: none cut off at its foot.
    EXPECT_GE(p->Layout.NbCellsY, d->GridRows);
    p->State = psPreview;
    const QStringList texts = PageTexts(*p, 1);
    for (const char* text : {"TGBT", "C3", "TD1", "C7"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << ": " << texts.join('|').toStdString();
    EXPECT_EQ(doc->AffModified(), modified);
    EXPECT_EQ(std::memcmp(&before, &doc->FOptGen, sizeof before), 0);
    EXPECT_EQ(doc->FCurDistrib.FName, current);
}

// Without label columns a folio writes each circuit's mark beside its cell in
// a font a quarter of the cell high (turned marks a fifth).
TEST_F(DiagramFolioPrinters, TheGeneralDiagramsMarksAreAQuarterOfACellHigh)
{
    TPrintUGen* p = GeneralPrinter();
    ASSERT_EQ(m_generalPages, 1);
    ASSERT_FALSE(p->Diagram()->Labels);
    p->State = psPreview;
    const platform::TMetafile page = Page(*p, 1);
    const int cell = p->Layout.pCellSize;
    ASSERT_GT(cell, 8);
    // The font each text is written in: the last one made and selected before it.
    QHash<uint32_t, int> made;
    int selected = 0;
    QList<int> heights;
    for (const platform::TMetaRecord& r : page.Records()) {
        if (r.Type == platform::emr::EXTCREATEFONTINDIRECTW)
            made[r.Handle] = std::abs(r.Font.Height);
        else if (r.Type == platform::emr::SELECTOBJECT && made.contains(r.Handle))
            selected = made.value(r.Handle);
        else if (r.Text == QStringLiteral("C3"))
            heights << selected;
    }
    ASSERT_FALSE(heights.isEmpty());
    for (const int h : heights)
        EXPECT_TRUE(std::abs(h - cell / 4) <= 1 || std::abs(h - cell / 5) <= 1) << h << " in a cell of " << cell;
}

// A preview draws only the cells that meet its visible area; a page saved to
// a file is drawn whole whatever the preview shows.
TEST_F(DiagramFolioPrinters, TheGeneralDiagramsPreviewDrawsOnlyTheCellsItShows)
{
    TPrintUGen* p = GeneralPrinter();
    ASSERT_EQ(m_generalPages, 1);
    p->State = psPreview;
    const QStringList all = PageTexts(*p, 1);
    const auto circuits = [](const QStringList& texts) {
        int n = 0;
        for (const char* mark : {"C1", "C2", "C3", "C4", "C5", "C6", "C7"})
            n += texts.contains(QString::fromLatin1(mark)) ? 1 : 0;
        return n;
    };
    ASSERT_EQ(circuits(all), 7) << all.join('|').toStdString();
    p->PreviewRect = {0, 0, 4200, 2970};
    EXPECT_EQ(PageTexts(*p, 1), all);
    p->PreviewRect = {0, 0, 2000, 2970};
    const int leftHalf = circuits(PageTexts(*p, 1));
    EXPECT_GT(leftHalf, 0);
    EXPECT_LT(leftHalf, 7);
    p->PreviewRect = {5000, 5000, 6000, 6000};
    EXPECT_EQ(circuits(PageTexts(*p, 1)), 0);
    p->SetSavingToFile(true);
    EXPECT_EQ(PageTexts(*p, 1), all);
    p->SetSavingToFile(false);
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// A template that computes its width from what it holds takes the general
// diagram at the reference side rather than fitted (the model keeps that
// scale) and shrinks to the cells of its page; the diagram still prints.
TEST_F(DiagramFolioPrinters, ASelfSizingTemplateTakesTheGeneralDiagramAtItsReferenceSideAndShrinks)
{
    const QString folios = Folders().RepFolios();
    Folders().SetRepFolios(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
    struct TFolios {
        QString folder;
        ~TFolios() { Folders().SetRepFolios(folder); }
    } keep{folios};
    for (const bool sizesItself : {false, true}) {
        TModeleDoc model = Model(9);
        model.NomFdFolio = QStringLiteral("A3_Paysage_Unifilaire.inf");
        auto* p = new TPrintUGen(&dossier, model);
        p->SetDocAff(doc.get());
        p->Title = QStringLiteral("Unifilaire général");
        p->UpdatePrinterFontDPI();
        ASSERT_TRUE(p->FolioExists());
        const int width = p->Folio()->Width(), height = p->Folio()->Height();
        p->Folio()->CalcWidth = sizesItself;
        p->GetPageCount();
        EXPECT_EQ(p->PageCount, 1) << sizesItself;
        EXPECT_EQ(p->FModele().EchelleImp, sizesItself ? 9 : 12);
        EXPECT_EQ(p->Folio()->Height(), height) << sizesItself;
        if (sizesItself) {
            EXPECT_LT(p->Folio()->Width(), width);
            EXPECT_EQ(p->AjustePageWidth, p->Folio()->Width());
            EXPECT_EQ(p->Folio()->FFolioWidth, p->Folio()->Width());
        } else {
            EXPECT_EQ(p->Folio()->Width(), width);
            EXPECT_EQ(p->AjustePageWidth, 0);
        }
        p->State = psPreview;
        const QStringList texts = PageTexts(*p, 1);
        EXPECT_TRUE(texts.contains(QStringLiteral("C3"))) << sizesItself << ": " << texts.join('|').toStdString();
        EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
    }
}

// Exported to DXF, the general diagram's vertical lines are drawn whole,
// after the cells: the marks of the supply and of the circuits on those line
// cells are still written, and read back as texts of the drawing.
TEST_F(DiagramFolioPrinters, TheGeneralDiagramExportedToDxfKeepsTheMarksOfItsLineCells)
{
    TPrintUGen* p = GeneralPrinter();
    ASSERT_EQ(m_generalPages, 1);
    ASSERT_TRUE(p->Diagram());
    ASSERT_FALSE(p->Diagram()->Labels);
    p->State = psPreview;
    platform::TMetafile page;
    {
        const TDxfComments dxf;
        page = Page(*p, 1);
    }
    const QStringList lines = ReadBackAsDxf(
        page, QStringLiteral("print('|'.join(e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT'))"));
    ASSERT_GE(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("0"));
    const QStringList texts = lines[1].split(QLatin1Char('|'));
    for (const char* text : {"SOURCE", "C1", "C2", "C3", "C4", "C5", "C6", "C7"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text << ": " << lines[1].toStdString();
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// Exported to DXF, the terminals of a board's circuits and the earth symbol
// at the head of its earth bar are blocks of their own: a terminal's block
// is named by its kind, ten more when the board has PE terminal blocks.
TEST_F(DiagramFolioPrinters, InADxfExportTerminalsAndTheEarthSymbolAreBlocks)
{
    for (const bool pe : {false, true}) {
        SCOPED_TRACE(pe);
        TTRec board{};
        ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TGBT"), board));
        board.Tab.Schematique.BarreTerre = true;
        board.Tab.Schematique.BornierPuissance = true;
        board.Tab.Schematique.BornierPE = pe;
        doc->EcritTabKan(QStringLiteral("TGBT"), board);
        for (const char* mark : {"C1", "C2", "C3", "C4", "C5"}) {
            TRecCir rec{};
            ASSERT_TRUE(doc->LitCir(QString::fromLatin1(mark), rec)) << mark;
            rec.Bornier.CablageBorne = true;
            rec.TypeBorne = 1;
            rec.CirInterne = false;
            rec.Bornier.NumBornier.setText(QStringLiteral("X1"));
            rec.Bornier.BorneNum.setText(QStringLiteral("1-3"));
            ASSERT_TRUE(doc->EcritCir(QString::fromLatin1(mark), rec, nullptr)) << mark;
        }
        // The block's name on the right, the number on the left.
        doc->FOptGen.OptGrids.PositionBornier = 2;
        doc->FOptGen.OptGrids.PositionBorne = 3;
        if (doc->FCurDistrib.FName.compare(QStringLiteral("TGBT"), Qt::CaseInsensitive) == 0)
            doc->ChargeCurTab();
        TPrintUnifTab* p = BoardPrinter(12);
        ASSERT_GE(p->PageCount, 1);
        ASSERT_EQ(p->Folios[0].Distrib, QStringLiteral("TGBT"));
        p->State = psPreview;
        // On paper each terminal writes its block and its number, a range with dots.
        const QStringList texts = PageTexts(*p, 1);
        EXPECT_EQ(texts.count(QStringLiteral("X1")), 5) << texts.join('|').toStdString();
        EXPECT_EQ(texts.count(QStringLiteral("1...3")), 5) << texts.join('|').toStdString();
        platform::TMetafile page;
        {
            const TDxfComments dxf;
            page = Page(*p, 1);
        }
        QStringList comments;
        for (const platform::TMetaRecord& r : page.Records())
            if (r.Type == platform::emr::GDICOMMENT)
                comments << CommentText(r.Data);
        const QString terminal = pe ? QStringLiteral("BORNE11 ") : QStringLiteral("BORNE1 ");
        EXPECT_EQ(BlocksNamed(comments, terminal), 5) << comments.join('|').toStdString();
        EXPECT_EQ(BlocksNamed(comments, QStringLiteral("GROUND ")), 1);
        // Each terminal's two texts are attributes of its block.
        EXPECT_EQ(comments.filter(QRegularExpression(QStringLiteral("^BEGINATTDEF \r\nCONF\\d+\r\n"))).size(), 10)
            << comments.join('|').toStdString();
        const QStringList lines = ReadBackAsDxf(
            page, QStringLiteral("print(sum(1 for e in d.modelspace() if e.dxftype() == 'INSERT' and e.dxf.name == '%1'))\n"
                                 "print(sum(1 for e in d.modelspace() if e.dxftype() == 'INSERT' and e.dxf.name == 'GROUND'))\n"
                                 "print(sorted(set(a.dxf.text for e in d.modelspace() if e.dxftype() == 'INSERT' "
                                 "and e.dxf.name == '%1' for a in e.attribs)))")
                      .arg(terminal.trimmed()));
        ASSERT_GE(lines.size(), 4) << lines.join('\n').toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("0"));
        EXPECT_EQ(lines[1], QStringLiteral("5"));
        EXPECT_EQ(lines[2], QStringLiteral("1"));
        EXPECT_EQ(lines[3], QStringLiteral("['1...3', 'X1']"));
        EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
    }
}

// The folios a user attached to TGBT: a diagram row retitles TGBT's folio, a
// text document's row inserts its folio after it (drawn by its own printer,
// the page names after it renumbered), a picture whose file is gone is left out.
TEST_F(DiagramFolioPrinters, TheBoardsAttachedFoliosRetitleAndInsertFoliosAmongItsDiagramFolios)
{
    // A text document in a copy of the program's models.
    QTemporaryDir models;
    const QString fbt = models.filePath(QStringLiteral("Pravelo.fbt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), fbt));
    QFile::setPermissions(fbt, QFile::ReadOwner | QFile::WriteOwner);
    {
        platform::SqlConnection db(fbt);
        db.open();
        db.execute(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                                  "FolioName, Position, VerouOrvo) VALUES (90, 0, 10, '', 1, 'A4_Paysage.inf', 90, 0)"));
        db.execute(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES "
                                  "(90, 'FRA', 2, 'Notice')"));
    }
    SetDocumentModelDatabase(fbt);
    struct TForget {
        ~TForget() { SetDocumentModelDatabase(QString()); }
    } forget;
    QFile notice(dir.filePath(QStringLiteral("notice.txt")));
    ASSERT_TRUE(notice.open(QIODevice::WriteOnly));
    notice.write("Consignes avant la mise sous tension\n");
    notice.close();
    QString guid;
    for (int i = 1; i <= doc->Tableaux().Count(); ++i)
        if (doc->Tableaux().GetIdx(i)->Repere.text() == QStringLiteral("TGBT"))
            guid = doc->Tableaux().GetIdx(i)->GUID.text();
    ASSERT_FALSE(guid.isEmpty());
    platform::SqlConnection* cfg = doc->CfgConnection();
    ASSERT_TRUE(cfg && cfg->tableExists(QStringLiteral("Folios")));
    const auto row = [&](int id, int type, int model, const QString& file, const QString& designation) {
        cfg->execute(QStringLiteral("INSERT INTO Folios (FolioGUID, DistribAttache, FolioID, FolioType, ModeleID, "
                                    "FichierAttache, NumPage, DesignationFolio, RevisionIndex) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 1, ?, '')"),
                     {QStringLiteral("{F%1}").arg(id), guid, id, type, model, file, designation});
    };
    row(1, 10, 0, QString(), QStringLiteral("Départs principaux"));
    row(2, 11, 90, notice.fileName(), QString());
    row(3, 12, 90, dir.filePath(QStringLiteral("absent.png")), QStringLiteral("Plan"));
    doc->FParamImp.ModeFolioActif = true;
    // The folio templates the program ships.
    const QString folios = Folders().RepFolios();
    Folders().SetRepFolios(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
    struct TFolios {
        QString folder;
        ~TFolios() { Folders().SetRepFolios(folder); }
    } keep{folios};
    TPrintUnifTab* p = BoardPrinter(12, true, QStringLiteral("A3_Paysage_Unifilaire.inf"));
    ASSERT_TRUE(p->FolioExists());
    ASSERT_EQ(p->PageCount, 3) << p->Documents.join('|').toStdString() << p->Errors.join('|').toStdString();
    EXPECT_EQ(p->Documents, (QStringList{QStringLiteral("Départs principaux TGBT (Page 1)"),
                                         QStringLiteral("Notice TGBT (Page 2)"),
                                         QStringLiteral("Unifilaire tableau TD1 (Page 3)")}));
    EXPECT_TRUE(p->Folios[0].HasColumns());
    EXPECT_FALSE(p->Folios[1].HasColumns());
    EXPECT_EQ(p->Folios[1].AltModelId, 90);
    EXPECT_EQ(p->TabRFolio[1].AltModelId, 90);
    ASSERT_NE(p->AltPrinterOut(2), nullptr);
    EXPECT_EQ(p->AltPrinterOut(1), nullptr);
    // TGBT's columns carry the GUID of the folio record that names their folio.
    p->UpdateCirFolioGUID();
    TBoardDiagram* tgbt = p->Diagram(QStringLiteral("TGBT"));
    ASSERT_TRUE(tgbt);
    for (int c = p->Folios[0].FirstColumn; c <= p->Folios[0].LastColumn; ++c)
        EXPECT_EQ(tgbt->SymbScr.At(c - 1).FolioGUID, QStringLiteral("{F1}")) << c;
    p->State = psPreview;
    const QStringList inserted = PageTexts(*p, 2);
    EXPECT_TRUE(inserted.join(QString()).contains(QStringLiteral("Consignes avant la mise sous tension")))
        << inserted.join('|').toStdString();
    // The diagram folios around it still draw the boards, in their own template.
    p->PreparePage(3);
    const QStringList td1 = PageTexts(*p, 3);
    EXPECT_TRUE(td1.contains(QStringLiteral("C7"))) << td1.join('|').toStdString();
    EXPECT_EQ(p->FolioName(), p->FSaveFolioName);
    EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
}

// A feeder whose device was changed on its sheet before its board's diagram
// was ever drawn (the shipped sample's lines are built on first show): its
// column on the folio is drawn as any column of its kind, the conductor
// running from its device down to its cable. Changed to "Disjonct. C", C5
// draws as C4 (also a C curve breaker of 63 A) does.
TEST_F(DiagramFolioPrinters, AFeederWhoseDeviceChangedOnItsSheetIsDrawnWholeFromItsDeviceToItsCable)
{
    // Each change as the sheet's handlers make it.
    struct Case {
        const char* change;
        std::function<void(TCirFormModel&)> apply;
        bool likeC4;
    };
    const Case cases[] = {
        {"its protection kind", [](TCirFormModel& m) { TProtectionKindFields(m).dxProtBaseChange(2); }, true},
        {"its residual-current option",
         [](TCirFormModel& m) { TProtectionKindFields(m).dxProtUCChange(m.RecCir.DataSais.ProtUC == 1 ? 2 : 1); },
         false},
        {"a second device", [](TCirFormModel& m) { SetAppareil2Present(m, true); }, false},
    };
    SetCatalogueDatabasesFolder(test::kShippedConfigFolder);
    const QString base = Folders().RepBase();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    struct TRestore {
        QString base;
        ~TRestore()
        {
            Folders().SetRepBase(base);
            CloseCatalogueDatabases();
        }
    } restore{base};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.change);
        // A fresh copy of the calculated sample for each change.
        dossier.SetDocAff(nullptr);
        doc.reset();
        QFile::remove(dir.filePath("copy.afr"));
        OpenCopy();
        ASSERT_TRUE(doc);
        dossier.SetDocAff(doc.get());
        // The sheet's handlers read the standard's tables and the catalogues.
        const QDir config(test::kShippedConfigFolder);
        for (const QString& f : config.entryList({QStringLiteral("C1510002.*"), QStringLiteral("Normes.nrm")}))
            QFile::copy(config.filePath(f), dir.filePath("cfg/") + f);
        TRecCir c5{};
        ASSERT_TRUE(doc->LitCir(QStringLiteral("C5"), c5));
        ASSERT_EQ(TSymbolLine::From(c5.DataUnif.Symboles), TSymbolLine{}) << "a line never drawn";
        const int no = doc->Circuits().NoItem(QStringLiteral("C5"));
        TCirFormModel sheet(*doc);
        sheet.FirstInit(c5, no, false);
        k.apply(sheet);
        c5 = sheet.RecCir;
        ASSERT_TRUE(sheet.FModified);
        const bool secondDevice = c5.Appareil2Data.Appareil2Present;
        ASSERT_TRUE(doc->EcritCir(no, c5, true, nullptr));
        TPrintUnifTab* p = BoardPrinter(12);
        ASSERT_GE(p->PageCount, 1) << p->Errors.join('|').toStdString();
        p->State = psPreview;
        const platform::TMetafile page = Page(*p, 1);
        TBoardDiagram* model = p->Diagram(QStringLiteral("TGBT"));
        ASSERT_TRUE(model);
        const TSymboles& bib = model->Bib();
        // TGBT's columns: its incoming line, then C1 to C5.
        ASSERT_EQ(p->Folios[0].FirstColumn, 1);
        ASSERT_EQ(model->SymbScr.Count(), 6);
        const TSymbolLine& line = model->SymbScr.At(5).ColLine;
        int device = 0, cable = 0, devices = 0;
        for (int r = 1; r <= 10; ++r) {
            const int f = bib.GetSymb(line[r]).FsFnc;
            if (f == sfProtection) {
                device = r;
                ++devices;
            }
            if (f == sfContenu && !cable)
                cable = r;
        }
        ASSERT_GT(device, 0) << "the device drawn";
        ASSERT_GT(cable, device + 1);
        EXPECT_EQ(devices, secondDevice ? 2 : 1);
        if (k.likeC4) {
            const TSymbolLine& c4 = model->SymbScr.At(4).ColLine;
            for (int r = 1; r <= cable; ++r)
                EXPECT_EQ(line[r], c4[r]) << "row " << r << ": as C4's column";
        }
        // The conductor: a vertical line in every cell between the device and
        // the cable, drawn on the page as one stroke down the column's middle.
        for (int r = device + 1; r < cable; ++r)
            EXPECT_EQ(line[r], bib.Idc_Vrt()) << "row " << r;
        const int s = p->Layout.SizeSymb;
        const int x = p->Layout.ColumnX(6) + p->Layout.Cell.width() / 2;
        const QVector<QPair<int, int>> strokes = VerticalStrokes(page, x, 2);
        EXPECT_TRUE(Covers(strokes, p->Layout.RowY(device + 1) + 1, p->Layout.RowY(cable) - 1))
            << "C5's conductor from row " << device + 1 << " (" << p->Layout.RowY(device + 1) << ") to row "
            << cable << " (" << p->Layout.RowY(cable) << "), cells of " << s;
        EXPECT_TRUE(p->Errors.isEmpty()) << p->Errors.join('|').toStdString();
        delete p;
    }
}

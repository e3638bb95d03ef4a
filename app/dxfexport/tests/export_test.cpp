// Whole exports: the fixture page written as R12 and R14 drawings and read
// back by the Python DXF library, several pages in one drawing, and exports
// that cannot be written.
#include "dxfexport/dxf_export.h"
#include "dxfexport/dxf_page_writer.h"
#include "fixture_page.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Runs the check script on the drawings; its report when it fails.
QString checkWithEzdxf(const QStringList& filesAndVersions)
{
    // The arguments alternate, a drawing and then the version code expected of it. An empty answer
    // means that the script accepted them all.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(FERLAN_TEST_DATA_DIR "/check_fixture.py")} + filesAndVersions);
    // Also false when the interpreter could not be started, so a machine without it gives this
    // same report.
    if (!p.waitForFinished(120000))
        return QStringLiteral("the check did not end");
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    return QString();
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened reads as empty, which makes the content checks of the callers
    // fail instead of passing unnoticed.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DxfExport, TheFixturePageReadsBackAsR12AndR14)
{
    QTemporaryDir dir;
    const platform::TMetafile page = fixture::page();
    const QString r12 = dir.filePath(QStringLiteral("page12.dxf")), r14 = dir.filePath(QStringLiteral("page14.dxf"));
    QString error;
    ASSERT_TRUE(SaveMetafileToDXF(r12, page, 12, &error)) << error.toStdString();
    ASSERT_TRUE(SaveMetafileToDXF(r14, page, 14, &error)) << error.toStdString();
    // Looks at the raw bytes, so the version code is checked without relying on the library's
    // reading of the file.
    EXPECT_TRUE(readAll(r12).contains("AC1009"));
    const QString report = checkWithEzdxf({r12, QStringLiteral("AC1009"), r14, QStringLiteral("AC1014")});
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

TEST(DxfExport, TheLaterVersionsLoadToo)
{
    QTemporaryDir dir;
    const platform::TMetafile page = fixture::page();
    QStringList args;
    for (int v : {13, 15, 18, 21}) {
        const QString file = dir.filePath(QStringLiteral("page%1.dxf").arg(v));
        ASSERT_TRUE(SaveMetafileToDXF(file, page, v));
        // The expected code comes from the export's own table: for 13 the script is told AC1012.
        args << file << ACADVersionCode(v);
    }
    const QString report = checkWithEzdxf(args);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

TEST(DxfExport, PagesOfADossierLandSideBySideInOneDrawing)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dossier.dxf"));
    TSaveDXFParTab drawing(nullptr, 14, file);
    for (int p = 1; p <= 2; ++p) {
        platform::TMetafile page(6000, 2100);
        platform::TMetafileRecorder r(page);
        // Page 1 starts at X 0 and page 2 at X 3000, inside a page 6000 wide. The BEGINDXF marker
        // carries that offset first and the page number last, "3000 0 2" for the second page.
        const int x = (p - 1) * 3000;
        fixture::comment(r, DxfMarker(dxfBeginDxf) + QStringLiteral("%1 0 %2").arg(x).arg(p));
        // Windows colours hold red in the low byte: 0x0000FF is red, ACI 1, and 0xFF0000 is blue,
        // ACI 5. The colour checks below rest on these two.
        r.SetPen({platform::gdi::PS_SOLID, 0, p == 1 ? 0x0000FFu : 0xFF0000u});
        r.Polyline({QPoint(x + 10, 10), QPoint(x + 20, 20)});
        fixture::text(r, x + 100, 100, QStringLiteral("Page %1").arg(p));
        fixture::comment(r, DxfMarker(dxfEndDxf) + QStringLiteral("0 0 %1").arg(p));
        drawing.AddWMF2DXF(page, p);
    }
    ASSERT_TRUE(drawing.SaveDXF(2100, 6000)) << drawing.Error().toStdString();
    // Every entity of the drawing, those moved out of memory first.
    TDXFReader dxf;
    // The runs are copied into one local collection, so the entities can be reached by index
    // wherever the drawing holds them.
    drawing.DXF().ForEachEntityRun([&](const platform::TDxfCollection<platform::TDxfEntity>& run) {
        for (const platform::TDxfEntity& e : run)
            dxf.Entities.Add() = e;
    });
    // Each page gives a polyline and a text, in page order: 1 and 2 come from the first page, 3
    // and 4 from the second.
    ASSERT_EQ(dxf.Entities.Count(), 4);
    // Each page's pen is its own although both pages number it 1.
    EXPECT_EQ(dxf.Entities.Item(1).Color, 1);
    EXPECT_EQ(dxf.Entities.Item(3).Color, 5);
    // At 96 units an inch: 3100 units are 820.2 mm.
    EXPECT_NEAR(dxf.Entities.Item(4).X0, 3100 * 25.4 / 96, 1e-6);
    EXPECT_EQ(dxf.Entities.Item(4).Text, QStringLiteral("Page 2"));
    EXPECT_TRUE(readAll(file).contains("Page 2"));
}

namespace {

// A diagram folio at its column of the drawing: its frame, symbols with their
// circuit attribute (the last one ends the page), texts, shapes of each kind.
platform::TMetafile diagramFolio(int page)
{
    // Folios are 3000 units apart and 2970 wide, so page 3 covers X 6000 to 8970 and neighbours
    // never overlap.
    const int x0 = (page - 1) * 3000;
    platform::TMetafile mf(x0 + 2970, 2100);
    platform::TMetafileRecorder r(mf);
    fixture::comment(r, DxfMarker(dxfBeginDxf) + QStringLiteral("%1 0 %2").arg(x0).arg(page));
    fixture::comment(r, DxfMarker(dxfChangeLayer) + QStringLiteral("FOLIO"));
    fixture::comment(r, DxfMarker(dxfBeginFolio) + QStringLiteral("%1 2100 %2 0").arg(x0).arg(x0 + 2970));
    r.SetPen({platform::gdi::PS_SOLID, 3, 0});
    // With a null brush the frame is an outline only and gives no filled shape.
    r.SetBrush({platform::gdi::BS_NULL, 0, 0});
    r.Rectangle(platform::TRect(x0 + 50, 50, x0 + 2920, 2050));
    fixture::text(r, x0 + 2500, 2000, QStringLiteral("Folio %1").arg(page));
    fixture::comment(r, DxfMarker(dxfEndFolio));
    fixture::comment(r, DxfMarker(dxfChangeLayer) + QStringLiteral("SCHEMA"));
    // The pen colour changes with the page: 0x0000FF on page 1, 0x0001FE on page 2 and black on
    // page 3. Entities of one page written with another's pen would show.
    r.SetPen({platform::gdi::PS_DASH, 0, 0x0000FFu * uint32_t(page % 3)});
    r.Ellipse(platform::TRect(x0 + 1600, 300, x0 + 2000, 500));
    r.MoveTo(QPoint(x0 + 100, 1500));
    r.LineTo(QPoint(x0 + 2000, 1500 + page));
    for (int s = 0; s < 12; ++s) {
        fixture::text(r, x0 + 100 + s * 200, 900, QStringLiteral("5G%1 %2 m").arg(s).arg(page));
        // Circuit numbers differ across pages, C100 to C111 on page 1 and C600 to C611 on page 6,
        // so attributes that end up on the wrong page change the file.
        fixture::symbol(r, x0 + 100 + s * 200, 300, QStringLiteral("C%1").arg(page * 100 + s));
    }
    fixture::comment(r, DxfMarker(dxfEndDxf) + QStringLiteral("0 0 %1").arg(page));
    return mf;
}

} // namespace

// The pages' entities moved out of memory as each page is added, the file is
// the one written from the drawing kept whole, in every version.
TEST(DxfExport, ADossierWrittenAsItGoesIsTheDrawingKeptWhole)
{
    QTemporaryDir dir;
    for (const int version : {12, 14, 21}) {
        QByteArray written[2];
        for (const bool spool : {false, true}) {
            const QString file = dir.filePath(QStringLiteral("dossier%1_%2.dxf").arg(version).arg(int(spool)));
            TSaveDXFParTab drawing(nullptr, version, file);
            // 0 moves entities out of memory from the first page on; -1 keeps the whole drawing in
            // memory and gives the reference file.
            drawing.SpoolFrom = spool ? 0 : -1;
            for (int p = 1; p <= 6; ++p) {
                drawing.AddWMF2DXF(diagramFolio(p), p);
                // Only the last page, at most, stays in memory.
                EXPECT_TRUE(!spool || drawing.DXF().Entities.Count() <= 2) << version;
            }
            // Six folios at 3000 units each make the width of 18000.
            ASSERT_TRUE(drawing.SaveDXF(2100, 18000)) << drawing.Error().toStdString();
            written[spool] = readAll(file);
        }
        // Two empty or nearly empty files would also be equal, so the size is checked before the
        // comparison.
        EXPECT_GT(written[0].size(), 50000) << version;
        // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
        EXPECT_TRUE(written[1] == written[0]) << version;
    }
}

// A dossier's drawing is written once, whole: nothing is on the disk before
// its last page is in; a stop during a page leaves no file.
TEST(DxfExport, ADossiersDrawingIsWrittenOnceWhole)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dossier.dxf"));
    {
        // The inner scope destroys the drawing before the file is read and the folder listed, so
        // what its destructor does is covered by these checks too.
        TSaveDXFParTab drawing(nullptr, 14, file);
        drawing.AddWMF2DXF(fixture::page(), 1);
        EXPECT_FALSE(QFile::exists(file)) << "no empty or partial drawing first";
        ASSERT_TRUE(drawing.SaveDXF(2100, 2970)) << drawing.Error().toStdString();
    }
    const QByteArray written = readAll(file);
    // EOF is the closing entry of a DXF file; a file cut short would not end with it.
    EXPECT_TRUE(written.endsWith("EOF\n"));
    // The finished drawing must be the only file in the folder, so a temporary file left behind
    // fails here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("dossier.dxf")});
    const QString stopped = dir.filePath(QStringLiteral("stopped.dxf"));
    TDxfWaitHooks hooks;
    // Answers yes at the first poll, so the very first page is stopped.
    hooks.cancelled = [] { return true; };
    SetDxfWaitHooks(hooks);
    TSaveDXFParTab drawing(nullptr, 14, stopped);
    EXPECT_THROW(drawing.AddWMF2DXF(fixture::page(), 1), EAbortExportDxfReader);
    // The hooks are shared by the whole process; left in place, they would stop the exports of the
    // tests that follow.
    SetDxfWaitHooks({});
    EXPECT_FALSE(QFile::exists(stopped));
}

TEST(DxfExport, AnExportThatCannotBeWrittenAnswersFalseWithItsMessage)
{
    QTemporaryDir dir;
    // The folder "absent" is never created, so the file cannot be opened for writing.
    const QString file = dir.filePath(QStringLiteral("absent/page.dxf"));
    QString error;
    EXPECT_FALSE(SaveMetafileToDXF(file, fixture::page(), 14, &error));
    EXPECT_TRUE(error.contains(QLatin1String("page.dxf"))) << error.toStdString();
    TSaveDXFParTab drawing(nullptr, 14, file);
    // Adding a page succeeds although the target cannot be written; the failure shows only in
    // SaveDXF, and its message names the file.
    drawing.AddWMF2DXF(fixture::page(), 1);
    EXPECT_FALSE(drawing.SaveDXF(100, 100));
    EXPECT_TRUE(drawing.Error().contains(QLatin1String("page.dxf")));
}

TEST(DxfExport, AStoppedExportAnswersFalseAndTheNextOneIsWhole)
{
    QTemporaryDir dir;
    int polls = 0;
    TDxfWaitHooks hooks;
    // True at the fifth poll only, so the stop comes after the export has started, and a single
    // yes must be enough to end it.
    hooks.cancelled = [&] { return ++polls == 5; };
    SetDxfWaitHooks(hooks);
    const QString file = dir.filePath(QStringLiteral("page.dxf"));
    QString error;
    EXPECT_FALSE(SaveMetafileToDXF(file, fixture::page(), 14, &error));
    EXPECT_EQ(error, QStringLiteral("Exportation annulée"));
    // This must come before the second export. The hook also refers to the local `polls`, which is
    // gone once the test returns.
    SetDxfWaitHooks({});
    // The second export uses the same path, so anything the stopped one left, on disk or in the
    // shared state, would spoil the result.
    ASSERT_TRUE(SaveMetafileToDXF(file, fixture::page(), 14, &error));
    const QString report = checkWithEzdxf({file, QStringLiteral("AC1014")});
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();
}

TEST(DxfExport, TheSuitesOwnReaderReadsTheExportBack)
{
    QTemporaryDir dir;
    for (int v : {12, 14}) {
        const QString file = dir.filePath(QStringLiteral("page%1.dxf").arg(v));
        ASSERT_TRUE(SaveMetafileToDXF(file, fixture::page(), v));
        platform::TMetafile back;
        QString error;
        ASSERT_TRUE(platform::LoadDxfFile(file, back, &error)) << error.toStdString();
        // Texts are looked for by membership, so their order and additional texts do not matter.
        const QStringList texts = back.Texts();
        for (const char* t : {"5G10", "C3", "C4", "Vertical", "Folio 1"})
            EXPECT_TRUE(texts.contains(QLatin1String(t))) << v << " " << t << " " << texts.join(u',').toStdString();
    }
}

// Every release of the version table is written with its own code, in
// millimetres, and its texts read back whole: in the code page with the
// characters it lacks as \U+ escapes up to AutoCAD 2004, in UTF-8 from 2007.
TEST(DxfExport, EveryReleaseWritesItsCodeAndItsAccentsWhole)
{
    // Qt needs a running GUI application before fonts and text painting can be used.
    platform::test_support::app();
    QTemporaryDir dir;
    // The accents and ² exist in the Western code page, but Δ does not: up to AutoCAD 2004 it has
    // to be written as \U+0394.
    const QString text = QStringLiteral("Câble 3G2,5 mm² ΔU é");
    platform::TMetafile page(2100, 2970, 254, 254);
    {
        platform::TMetafileCanvas canvas(page);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(50);
        canvas.painter().setFont(f);
        canvas.painter().drawText(200, 300, text);
    }
    QStringList args;
    for (int release : {2, 9, 10, 11, 12, 13, 14, 15, 18, 21}) {
        const QString file = dir.filePath(QStringLiteral("page%1.dxf").arg(release));
        QString error;
        ASSERT_TRUE(SaveMetafileToDXF(file, page, release, &error)) << error.toStdString();
        args << file << ACADVersionCode(release);
    }
    // The script prints one line for each file: version code, $INSUNITS and the texts joined
    // together, so a string split over several entities still compares whole. It reads
    // loaded_dxfversion because the library may raise the version of an old drawing while loading
    // it.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral("-c"),
                        QStringLiteral("import sys, re, ezdxf\n"
                                       "args = sys.argv[1:]\n"
                                       "for path, code in zip(args[0::2], args[1::2]):\n"
                                       "    d = ezdxf.readfile(path)\n"
                                       "    texts = [e.dxf.text for e in d.modelspace() if e.dxftype() == 'TEXT']\n"
                                       "    if d.dxfversion < 'AC1021':\n"
                                       "        texts = [re.sub(r'\\\\U\\+([0-9A-Fa-f]{4})', lambda m: chr(int(m.group(1), 16)), t)"
                                       " for t in texts]\n"
                                       "    print(d.loaded_dxfversion, d.header.get('$INSUNITS'), ''.join(texts))\n")} +
                args);
    ASSERT_TRUE(p.waitForFinished(120000));
    const QStringList lines =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A script that fails partway prints fewer lines; this stops the test there, showing the error
    // output, before the loop compares anything.
    ASSERT_EQ(lines.size(), args.size() / 2) << p.readAllStandardError().toStdString();
    // The 4 is the $INSUNITS value for millimetres. For release 14 the line must be "AC1014 4 "
    // followed by the text.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], args[2 * i + 1] + QStringLiteral(" 4 ") + text);
}

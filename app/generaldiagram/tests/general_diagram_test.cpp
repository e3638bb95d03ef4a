// The general diagram of the calculated sample: the supply's incomer above
// the main busbar, the circuits below it, the sub-board under its feeder;
// the same after the project is saved and opened again; and the block
// comments its cells write for the DXF export.
#include "boarddiagram/tests/calculated_sample.h"
#include "helpers/dxf_export_flag.h"
#include "boards/board_list.h"
#include "document/record_store.h"
#include "dxfexport/dxf_markers.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_drawing.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "services/program_limits.h"

#include <QImage>
#include <functional>
#include <QPainter>
#include <gtest/gtest.h>

using namespace fer;

namespace {

struct GeneralDiagram : test::CalculatedSample {
    std::unique_ptr<TGeneralDiagram> diagram;
    void Build(bool compressed = false)
    {
        diagram = std::make_unique<TGeneralDiagram>(*doc);
        diagram->Compressed = compressed;
        diagram->Labels = false;
        diagram->UpdateUnifGen();
    }
    const TCirData* Marked(const QString& mark) const
    {
        const TCirData* found = nullptr;
        diagram->CirData.ForEach([&](const TCirData& c) {
            if (!found && c.Repere == mark)
                found = &c;
        });
        return found;
    }
    // The sample's diagram built and a painter of its cells with the shipped system library.
    std::unique_ptr<TSystemLibrary> system;
    std::unique_ptr<TGeneralPainter> painter;
    TGeneralPainter& SamplePainter()
    {
        OpenCopy();
        Build();
        system = std::make_unique<TSystemLibrary>(doc->FWork.bib, test::kShippedConfigFolder + "Pravelo.bib");
        painter = std::make_unique<TGeneralPainter>(*diagram, system->Library());
        return *painter;
    }
    void TearDown() override
    {
        painter.reset();
        system.reset();
        diagram.reset();
        test::CalculatedSample::TearDown();
    }
    QStringList Cells() const
    {
        QStringList out;
        diagram->CirData.ForEach([&](const TCirData& c) {
            out << QStringLiteral("%1,%2:%3:%4").arg(c.X).arg(c.Y).arg(c.Symbole).arg(c.Repere);
        });
        return out;
    }
};

} // namespace

TEST_F(GeneralDiagram, TheSupplyFeedsTheMainBusbarAndItsCircuits)
{
    OpenCopy();
    Build();
    // The incomer: the supply symbol on row 2, its mark on row 4, the incoming device on row 6.
    const TCirData* source = Marked("SOURCE");
    ASSERT_TRUE(source) << Cells().join(' ').toStdString();
    EXPECT_EQ(source->Y, 4);
    const TCirData* supply = diagram->CirData.CirDataFindItem(source->X, 2);
    ASSERT_TRUE(supply);
    EXPECT_EQ(supply->Symbole, 259); // a transformer
    ASSERT_TRUE(diagram->CirData.CirDataFindItem(source->X, 6));
    // The main busbar on row 7 bears the board's name.
    const TCirData* tgbt = Marked("TGBT");
    ASSERT_TRUE(tgbt);
    EXPECT_EQ(tgbt->Y, 7);
    EXPECT_TRUE(tgbt->Symbole == 256 || tgbt->Symbole == 257) << tgbt->Symbole; // 257: a column joins it there
    // The five circuits below it, left to right.
    int lastX = -1;
    for (const char* name : {"C1", "C2", "C3", "C4", "C5"}) {
        const TCirData* c = Marked(QString::fromLatin1(name));
        ASSERT_TRUE(c) << name;
        EXPECT_GT(c->Y, 7) << name;
        EXPECT_GT(c->X, lastX) << name;
        lastX = c->X;
    }
    // C5 ends in the head cell of TD1, whose busbar carries C6 and C7.
    const TCirData* c5 = Marked("C5");
    const TCirData* td1 = nullptr;
    diagram->CirData.ForEach([&](const TCirData& c) {
        // The head cell (258), a junction (257) where the board's first circuit joins it.
        if (!td1 && (c.Symbole == 258 || c.Symbole == 257) && c.Repere == "TD1")
            td1 = &c;
    });
    ASSERT_TRUE(td1) << Cells().join(' ').toStdString();
    EXPECT_EQ(td1->X, c5->X);
    for (const char* name : {"C6", "C7"}) {
        const TCirData* c = Marked(QString::fromLatin1(name));
        ASSERT_TRUE(c) << name;
        EXPECT_GT(c->Y, td1->Y) << name;
    }
    EXPECT_TRUE(diagram->Messages.isEmpty()) << diagram->Messages.join('\n').toStdString();
}

TEST_F(GeneralDiagram, SavedAndOpenedAgainTheDiagramIsTheSame)
{
    OpenCopy();
    Build();
    const QStringList before = Cells();
    QString inPlace;
    doc->SetAffModified(true);
    ASSERT_TRUE(doc->WriteFile(inPlace));
    const QString file = doc->FileName();
    doc.reset();
    doc = std::make_unique<TMDIChild>();
    doc->SetFileName(file);
    doc->SetDocState(tsOperational);
    doc->Dao()->FRepCfg = test::kShippedConfigFolder;
    Build();
    EXPECT_EQ(Cells(), before);
}

TEST_F(GeneralDiagram, TheCompressedLayoutPlacesTheSameCircuits)
{
    OpenCopy();
    Build(true);
    for (const char* name : {"SOURCE", "TGBT", "C1", "C5", "C6", "C7"})
        EXPECT_TRUE(Marked(QString::fromLatin1(name))) << name;
    EXPECT_EQ(Marked("TGBT")->Y, 8);
}

namespace {

// The comments a drawing leaves in a recorded page, with or without the DXF export's.
QStringList RecordedComments(bool dxf, const std::function<void(QPainter&)>& draw)
{
    platform::TMetafile page(200, 200);
    DxfExportFlag = dxf;
    {
        platform::TMetafileCanvas canvas(page);
        draw(canvas.painter());
    }
    DxfExportFlag = false;
    QStringList comments;
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::GDICOMMENT)
            comments << CommentText(r.Data);
    return comments;
}

} // namespace

TEST_F(GeneralDiagram, ACellWritesItsBlockCommentsForTheDxfExport)
{
    TGeneralPainter& painter = SamplePainter();
    TCirData junction;
    junction.X = 3;
    junction.Y = 2;
    junction.Symbole = 257;
    const QStringList comments =
        RecordedComments(true, [&](QPainter& p) { painter.DrawSymbol(p, QRect(12, 10, 30, 30), junction); });
    ASSERT_EQ(comments.size(), 2);
    EXPECT_EQ(comments[0], "BEGINBLOCK UGN257 12 40 1");
    EXPECT_EQ(comments[1], "ENDBLOCK UGN3 12 40");
}

// For the DXF export a label is a block of its kind at its place holding one
// attribute per field: the field's name, its label, and its value drawn.
TEST_F(GeneralDiagram, ALabelWritesItsFieldsAsTheAttributesOfABlock)
{
    TGeneralPainter& painter = SamplePainter();
    TCirEtiq label;
    label.EKind = 2;
    label.Etiq = "Longueur:12\rRepCir:C3";
    label.Etiquettes = QStringList{"Longueur", "RepCir"};
    label.Invites = QStringList{"Longueur", "Repère"};
    label.Valeurs = QStringList{"12", ""};
    const auto record = [&](bool dxf) {
        return RecordedComments(dxf, [&](QPainter& p) { painter.DrawEtiqCell(p, QRect(10, 20, 60, 150), 0, label); });
    };
    EXPECT_TRUE(record(false).isEmpty());
    const QStringList comments = record(true);
    ASSERT_EQ(comments.size(), 6);
    EXPECT_TRUE(comments[0].startsWith("BEGINBLOCK LABEL2 "));
    EXPECT_TRUE(comments[0].endsWith(" 1"));
    EXPECT_EQ(comments[1], "BEGINATTDEF \r\nLongueur\r\nLongueur\r\n");
    EXPECT_EQ(comments[2], "ENDATTDEF ");
    EXPECT_EQ(comments[3], QString::fromUtf8("BEGINATTDEF \r\nRepCir\r\nRepère\r\n"));
    EXPECT_EQ(comments[5], "ENDBLOCK " + comments[0].mid(QStringLiteral("BEGINBLOCK ").size()));
}

// A label's shadow is two grey lines, left out when the painter is told so
// (a DXF export would draw them as lines of their own).
TEST_F(GeneralDiagram, ALabelsShadowIsLeftOutWhenThePainterIsToldSo)
{
    TGeneralPainter& painter = SamplePainter();
    TPreferencesAfr prefs = doc->FOptGen;
    prefs.OptEtiqUnif.Ombre = true;
    prefs.OptEtiqUnif.Cadre = false;
    doc->SetOptGenTemp(prefs);
    TCirEtiq label;
    label.EKind = 2;
    label.Etiq = "C3";
    const auto greyLines = [&](bool shadows) {
        painter.Shadows = shadows;
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            painter.DrawEtiqCell(p, QRect(10, 20, 60, 150), 0, label);
        }
        int grey = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                grey += image.pixelColor(x, y) == QColor(Qt::gray) ? 1 : 0;
        return grey;
    };
    EXPECT_GT(greyLines(true), 0);
    EXPECT_EQ(greyLines(false), 0);
}

// A board's busbar is drawn as calculated under the standard or in another
// reference after the board's network; one the check has not seen yet counts
// as under the standard.
TEST_F(GeneralDiagram, ABoardsBusbarFollowsItsNetwork)
{
    OpenCopy();
    const struct {
        TTypeReseau network;
        TTypeCalcul drawn;
    } cases[] = {
        {TTypeReseau::tr_Norme, TTypeCalcul::tc_Complet},
        {TTypeReseau::tr_CirVitauxNorme, TTypeCalcul::tc_Complet},
        {TTypeReseau::tr_Inconnu, TTypeCalcul::tc_Complet},
        {TTypeReseau::tr_AutreReferentiel, TTypeCalcul::tc_AutreReferentiel},
        {TTypeReseau::tr_CirVitaux, TTypeCalcul::tc_AutreReferentiel},
    };
    for (const auto& c : cases) {
        // The board's record as the network check leaves it.
        TRecordStore store(*doc);
        const int index = doc->Tableaux().NoItem("TD1");
        TRecTab tab{};
        ASSERT_TRUE(store.ReadRecord(doc->Tableaux(), index, &tab));
        tab.TypeReseau = c.network;
        ASSERT_TRUE(store.WriteRecord(doc->Tableaux(), index, &tab));
        Build();
        // TD1's head cell and busbar are drawn after its network, TGBT's stay under the standard.
        const TCirData* head = nullptr;
        diagram->CirData.ForEach([&](const TCirData& cell) {
            if (!head && (cell.Symbole == 258 || cell.Symbole == 257) && cell.Repere == "TD1")
                head = &cell;
        });
        ASSERT_TRUE(head) << int(c.network);
        EXPECT_EQ(head->TypeCalculCir, c.drawn) << int(c.network);
        EXPECT_EQ(Marked("TGBT")->TypeCalculCir, TTypeCalcul::tc_Complet) << int(c.network);
    }
}

// The texts of the library's symbols that hold a field code (they name a
// board diagram's column) are left out of the general diagram's cells; the
// symbol's lines are drawn.
TEST_F(GeneralDiagram, ACellDrawsNoFieldCodeText)
{
    TGeneralPainter& painter = SamplePainter();
    const TCirData* c1 = Marked("C1");
    ASSERT_TRUE(c1);
    int drawn = 0;
    QStringList texts;
    diagram->CirData.ForEach([&](const TCirData& c) {
        if (c.X != c1->X)
            return;
        platform::TMetafile page(100, 100);
        {
            platform::TMetafileCanvas canvas(page);
            painter.DrawCell(canvas.painter(), c.X, c.Y, QRect(0, 0, 100, 100));
        }
        drawn += int(page.Records().size());
        for (const platform::TMetaRecord& r : page.Records())
            if (!r.Text.isEmpty())
                texts << r.Text;
    });
    EXPECT_GT(drawn, 0);
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains(u'@')) << t.toStdString();
}

// The attributes field codes become in DXF drawings, the file kinds drawn as
// vector pictures, and the extra folios of a distribution with the page
// numbers of its board-diagram folios.
#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "document/contactor_drawing.h"
#include "folios/folio_drawing_helpers.h"
#include "platform/dataset/field.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "print/folio/folio_languages.h"

#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(FolioAttributes, ACodeBecomesItsCompactTagWithTheFieldItNames)
{
    platform::test_support::app();
    TChampsDef def;
    ASSERT_TRUE(ExpandChamp(QStringLiteral("@CI 12"), def));
    // The expected name is read from the table that ExpandChamp found, so the test does not depend
    // on which field holds number 12.
    const QString field = ChpNumToField(12, *def.Table)->FieldName;
    // The space after the signature is optional, and text before or after the code is ignored: all
    // three spellings give "CI12".
    for (const char* text : {"@CI 12", "Texte @CI 12|suite", "@CI12"}) {
        TAttribInfos infos;
        ASSERT_TRUE(GetImageAttribInfos(QString::fromUtf8(text), infos, true, QStringLiteral("FRA"))) << text;
        EXPECT_EQ(infos.Id, QStringLiteral("CI12")) << text;
        EXPECT_EQ(infos.Name, field);
        EXPECT_EQ(infos.BlockName, QStringLiteral("CI"));
        EXPECT_EQ(infos.TableName, QStringLiteral("CI"));
        EXPECT_TRUE(infos.Default.isEmpty());
    }
}

TEST(FolioAttributes, NothingChangesOutsideAPrintOrForAnUnknownField)
{
    platform::test_support::app();
    // Filled in beforehand so that a refused call can be seen to leave the values alone.
    TAttribInfos infos{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), {}, QStringLiteral("GUID"), {}};
    // The code is valid here; the false third argument alone causes the refusal.
    EXPECT_FALSE(GetImageAttribInfos(QStringLiteral("@CI 12"), infos, false, QString()));
    EXPECT_EQ(infos.Id, QStringLiteral("x"));
    EXPECT_FALSE(GetImageAttribInfos(QStringLiteral("@CI 9999"), infos, true, QString()));
    EXPECT_FALSE(GetImageAttribInfos(QStringLiteral("pas de code"), infos, true, QString()));
    // Read after all three refusals, so it covers each of them.
    EXPECT_EQ(infos.Name, QStringLiteral("y"));
    EXPECT_EQ(infos.BlockName, QStringLiteral("GUID"));
}

// The code number of a dataset's field, 0 when none.
int codeOf(TJvKprFerDataset& table, const char* name)
{
    // The reverse of ChpNumToField, found by trying the numbers 1 to 999 in turn. A number without
    // a field gives null and is passed over, and the first field with the name wins.
    for (int n = 1; n < 1000; ++n)
        if (const platform::TField* f = ChpNumToField(n, table); f && f->FieldName == QLatin1String(name))
            return n;
    return 0;
}

// Rows of a dataset for a test, removed afterwards.
struct TestRows {
    // Held by reference, so the dataset must outlive this object.
    TJvKprFerDataset& table;
    TestRows(TJvKprFerDataset& t, int count) : table(t)
    {
        // Rows already in the dataset are deleted, not put back later, so that record numbers 1 to
        // count are exactly the blank rows added here.
        if (!table.Active())
            table.Open();
        while (table.RecordCount() > 0)
            table.Delete();
        for (int i = 0; i < count; ++i) {
            table.Append();
            table.Post();
        }
    }
    // Running from the destructor, the clearing also happens when a fatal assertion leaves the
    // test early. The dataset itself stays open.
    ~TestRows()
    {
        while (table.RecordCount() > 0)
            table.Delete();
    }
    void set(int recNo, const char* field, const QVariant& value)
    {
        // Record numbers start at 1. The cursor stays on the edited row afterwards, and the value
        // is only stored once Post() has closed the edit.
        table.SetRecNo(recNo);
        table.Edit();
        table.FieldByName(QString::fromLatin1(field)).SetValue(value);
        table.Post();
    }
};

TEST(FolioAttributes, ADrawnContactorNamesTheCircuitsContactorInPlaceOfTheSecondDevice)
{
    platform::test_support::app();
    TJvKprFerDataset* conf = GetTableFromSignature(QStringLiteral("CONF"));
    TJvKprFerDataset* cirs = GetTableFromSignature(QStringLiteral("CI"));
    ASSERT_TRUE(conf && cirs);
    // The codes are looked up by field name, and codeOf() returns 0 for an absent field, which the
    // next assertion catches.
    const int contact = codeOf(*conf, "RepereContact"), rating = codeOf(*conf, "CalibreAppareil2"),
              poles = codeOf(*conf, "NbPolesAppareil2");
    ASSERT_TRUE(contact && rating && poles);
    // Index() counts from 0, so a CONF code is the index plus 1. The CI codes run three lower: a
    // field at index 15 would have code 15 + 1 - 3 = 13.
    const int prot = conf->FindField(QStringLiteral("RepereProt"))->Index() + 1;
    const int calibre = cirs->FindField(QStringLiteral("ProtCalibre"))->Index() + 1 - 3;
    const int neutre = cirs->FindField(QStringLiteral("ProtNeutre"))->Index() + 1 - 3;
    // Two rows in each table make it visible that the drawn circuit's row is selected, and not
    // simply the first.
    TestRows confRows(*conf, 2), cirRows(*cirs, 2);
    TMDIChild doc;
    // Selects the second circuit, hence the RecNo() of 2 expected from both tables.
    doc.CellToDraw = 2;
    // The mark lasts as long as the TContacteurToDraw object. The optional creates it only on
    // request and ends it when the lambda returns, so no call affects the next one.
    const auto ask = [&](int code, bool drawing) {
        std::optional<TContacteurToDraw> contactor;
        if (drawing)
            contactor.emplace(doc);
        TAttribInfos infos;
        EXPECT_TRUE(GetImageAttribInfos(QStringLiteral("@CONF %1").arg(code), infos, true, QString(), &doc));
        return infos;
    };
    // Each entry pairs a code of the second device with the field that replaces it while a
    // contactor is drawn. The mark stays within CONF, while rating and poles come from the
    // circuit's own table.
    const struct {
        int code;
        const char* id;
        const char* name;
        const char* table;
    } cases[] = {
        {contact, "CONF", "RepereProt", "CONF"},
        {rating, "CI", "ProtCalibre", "CI"},
        {poles, "CI", "ProtNeutre", "CI"},
    };
    // In the same order as the cases above, since both are read with the same index.
    const int numbers[] = {prot, calibre, neutre};
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        const TAttribInfos mapped = ask(c.code, true);
        EXPECT_EQ(mapped.Id, QString::fromLatin1(c.id) + QString::number(numbers[i])) << c.name;
        EXPECT_EQ(mapped.Name, QString::fromLatin1(c.name));
        EXPECT_EQ(mapped.TableName, QString::fromLatin1(c.table));
        EXPECT_EQ(conf->RecNo(), 2) << "the compliance row is the circuit drawn";
        // Not drawing a contactor: the second device's own field.
        const TAttribInfos own = ask(c.code, false);
        EXPECT_EQ(own.Id, QStringLiteral("CONF%1").arg(c.code));
        EXPECT_EQ(own.TableName, QStringLiteral("CONF"));
    }
    EXPECT_EQ(cirs->RecNo(), 2);
    {
        // Nested marks: the outer one still holds when the inner ends.
        TContacteurToDraw outer(doc);
        { TContacteurToDraw inner(doc); }
        EXPECT_TRUE(IsContacteurToDraw(doc));
    }
    // Both marks have ended with the block, so the document is no longer drawing a contactor.
    EXPECT_FALSE(IsContacteurToDraw(doc));
    // A second device of type 19 keeps its own fields, and so does any other field.
    confRows.set(2, "Appareil2Present", true);
    // Written to row 2, the one that CellToDraw selects; a change to row 1 would not concern the
    // circuit drawn.
    confRows.set(2, "TypeAppareil2", 19);
    EXPECT_EQ(ask(rating, true).Name, QStringLiteral("CalibreAppareil2"));
    // The second device is still present but of another type, and the replacement applies again.
    // It is therefore type 19 that stops it, not the presence of a device.
    confRows.set(2, "TypeAppareil2", 18);
    EXPECT_EQ(ask(rating, true).Name, QStringLiteral("ProtCalibre"));
    EXPECT_EQ(ask(prot, true).Name, QStringLiteral("RepereProt"));
}

TEST(FolioAttributes, TheDictionarysFuseAndBreakerEntriesAreNamedButNotAnswered)
{
    platform::test_support::app();
    TChampsDef def;
    ASSERT_TRUE(ExpandChamp(QStringLiteral("@DIC 27"), def));
    // The fixed names only matter when the dataset has no field 27 or 63. If it has one, the
    // lookup could find a real field, and the expectations below would not apply.
    if (ChpNumToField(27, *def.Table) || ChpNumToField(63, *def.Table))
        GTEST_SKIP() << "the dictionary dataset has fields of those numbers";
    TAttribInfos fuse, breaker;
    // Unlike an unknown field, this refusal still fills in the name and the table, so a caller
    // cannot take false to mean that nothing was written.
    EXPECT_FALSE(GetImageAttribInfos(QStringLiteral("@DIC 27"), fuse, true, QString()));
    EXPECT_EQ(fuse.Name, QStringLiteral("Fus"));
    EXPECT_EQ(fuse.TableName, QStringLiteral("DIC"));
    EXPECT_FALSE(GetImageAttribInfos(QStringLiteral("@DIC 63"), breaker, true, QString()));
    EXPECT_EQ(breaker.Name, QStringLiteral("Disj"));
}

TEST(DrawingFiles, VectorPicturesAndCadDrawingsByExtensionAnyCase)
{
    // The CAD extensions are a subset of the drawing ones: wmf and emf count as drawings only. The
    // last name shows that an extension in a directory name is ignored, and "sans" has none at
    // all.
    const struct {
        const char* name;
        bool drawing, cad;
    } cases[] = {{"plan.DWG", true, true}, {"plan.dxf", true, true}, {"fond.wmf", true, false},
                 {"fond.EMF", true, false}, {"photo.bmp", false, false}, {"sans", false, false},
                 {"dossier.dxf/image.png", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsDrawingFileExt(QString::fromUtf8(c.name)), c.drawing) << c.name;
        EXPECT_EQ(IsCadFileExt(QString::fromUtf8(c.name)), c.cad) << c.name;
    }
}

QVector<TFolioRec> folios(std::initializer_list<std::pair<int, int>> typeAndPage)
{
    QVector<TFolioRec> list;
    for (const auto& [type, page] : typeAndPage) {
        // Value initialisation clears the fields that the test does not set.
        TFolioRec f{};
        f.FolioType = type;
        f.NumPage = page;
        list << f;
    }
    return list;
}

QVector<int> pages(const QVector<TFolioRec>& list)
{
    QVector<int> out;
    for (const TFolioRec& f : list)
        out << f.NumPage;
    return out;
}

TEST(DiagramFolios, EachBoardDiagramFolioGetsAPageNumberOfItsOwn)
{
    // A number is kept if it is free and below twice the number of rows; otherwise the folio takes
    // the lowest free one. With three rows the bound is 6: in 1, 1, 5 the second folio becomes 2
    // and 5 stays, while in 1, 2, 6 the 6 becomes 3.
    const struct {
        std::initializer_list<std::pair<int, int>> stored;
        QVector<int> expected;
        bool kept;
    } cases[] = {
        {{{10, 1}, {10, 1}, {10, 5}}, {1, 2, 5}, false}, // a number taken twice
        {{{10, 1}, {10, 2}, {10, 6}}, {1, 2, 3}, false}, // beyond the room of twice the rows
        {{{10, 1}, {10, 2}, {10, 3}}, {1, 2, 3}, true},
        {{{10, 0}, {10, 4}}, {1, 2}, false},             // 0 is never given; 4 is past 2 × 2
        {{{3, 1}, {3, 1}, {10, 1}}, {1, 1, 1}, true},    // other kinds keep theirs and take none
        {{{10, -2}, {10, 1}}, {-2, 1}, true},            // a negative number is left as read
    };
    for (const auto& c : cases) {
        QVector<TFolioRec> list = folios(c.stored);
        // The renumbering works in place and returns true only when no number had to change, so
        // the pages are compared after the call.
        EXPECT_EQ(RenumberDiagramFolios(list), c.kept);
        EXPECT_EQ(pages(list), c.expected);
    }
}

TEST(DiagramFolios, ADistributionsFoliosAreReadInOrderWithTheirTextsCut)
{
    // Declared before the connections, so it is destroyed after them and the database files are
    // closed before their directory is removed.
    QTemporaryDir dir;
    platform::SqlConnection c(dir.filePath(QStringLiteral("cfg.db")));
    c.setCreateIfMissing(true);
    c.open();
    c.executeScript(QStringLiteral(
        "CREATE TABLE Folios (FolioGUID TEXT, DistribAttache TEXT, FolioID INTEGER, FolioType INTEGER, "
        "NumPage INTEGER, RepereFolio TEXT, FichierAttache TEXT, LogFont BLOB, ModePortrait INTEGER);"));
    // Longer than the mark's room in the record: of these 40 characters, 25 are expected back.
    const QString longMark = QString(40, QLatin1Char('R'));
    // Inserted first although its FolioID is 2, so the result shows that folios are ordered by
    // FolioID and not by insertion.
    c.execute(QStringLiteral("INSERT INTO Folios VALUES ('g2', 'TGBT', 2, 10, 1, ?, 'plans/a.dxf', ?, 1)"),
              {longMark, QByteArray(100, '\x07')});
    // This row also covers a NULL font and an empty attached file, both of which must load without
    // an error.
    c.execute(QStringLiteral("INSERT INTO Folios VALUES ('g1', 'TGBT', 1, 10, 1, 'F1', '', NULL, 0)"));
    // Belongs to another distribution, so it must not appear among the folios of TGBT nor take a
    // page number from them.
    c.execute(QStringLiteral("INSERT INTO Folios VALUES ('g3', 'TD1', 1, 10, 1, 'F3', '', NULL, 0)"));
    QVector<TFolioRec> list;
    // The two folios of TGBT share number 1: the second in order gets 2.
    EXPECT_FALSE(ChargeFolios(c, QStringLiteral("TGBT"), list,
                              [](const QString& f) { return QStringLiteral("/projets/") + f; }));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].FolioGUID.text(), QStringLiteral("g1"));
    EXPECT_EQ(list[0].NumPage, 1);
    EXPECT_EQ(list[1].NumPage, 2);
    EXPECT_EQ(list[1].RepereFolio.text(), QString(25, QLatin1Char('R')));
    // The stored path is relative and passes through the callback given to ChargeFolios, which
    // puts the project directory in front.
    EXPECT_EQ(list[1].FichierAttache.text(), QStringLiteral("/projets/plans/a.dxf"));
    // Index 91 lies within the 100 bytes stored, so the font data is copied at least that far.
    EXPECT_EQ(list[1].LogFont[91], 7);
    EXPECT_TRUE(list[1].ModePortrait);
    // The path callback can be omitted. The list still holds the two folios of TGBT, and the size
    // of 1 afterwards shows that loading replaces its content instead of adding to it.
    EXPECT_TRUE(ChargeFolios(c, QStringLiteral("TD1"), list));
    EXPECT_EQ(list.size(), 1);
    // A project without the table: the database's error.
    platform::SqlConnection empty(dir.filePath(QStringLiteral("empty.db")));
    empty.setCreateIfMissing(true);
    empty.open();
    EXPECT_ANY_THROW(ChargeFolios(empty, QStringLiteral("TGBT"), list));
}

} // namespace

// The references of a UPS catalogue and the copy of the chosen one.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/ups_catalogue_choice.h"
#include "boardforms/ups_catalogue_list.h"
#include "boardforms/ups_page.h"
#include "projectwindow/tests/shipped_data_module.h"
#include "controls/record_dataset.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/sql/sql_connection.h"

#include <QDir>
#include <QLabel>
#include <QTableWidget>

namespace fer::circuittest {
namespace {

using platform::SqlConnection;

// Holds a private, writable copy of the shipped catalogue behind db, so a test can run UPDATE
// statements without changing the shipped file or the rows another test reads. Some tests call the
// selection functions straight on db; the reference button test lends the same connection to the
// page.
class UpsCatalogueChoice : public CircuitFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because dir, used for the copy below, and window, used by
        // the page tests, come from it.
        CircuitFixture::SetUp();
        const QString shipped = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base/Pravelo.ups"));
        const QString copy = dir.filePath(QStringLiteral("p.ups"));
        // A failed ASSERT_TRUE leaves SetUp with db still null; GoogleTest then skips the test
        // body, so no test goes on to dereference it.
        ASSERT_TRUE(QFile::copy(shipped, copy));
        // QFile::copy carries the source's permissions over, so a read-only shipped file would
        // give a read-only copy and the UPDATE statements of the tests would fail.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<SqlConnection>(copy);
        db->open();
    }
    std::unique_ptr<SqlConnection> db;
};

TEST_F(UpsCatalogueChoice, TheShippedCatalogueListsItsActiveUnitsInOrderByABoundName)
{
    // The recordset stands on its first row after the selection, which is why the reference can be
    // read below without a call to next().
    platform::SqlRecordset rows = SelectUpsReferences(*db, QStringLiteral("Generic 2017"));
    ASSERT_EQ(rows.rowCount(), 10);
    EXPECT_EQ(rows.asString(QStringLiteral("ASI_Reference")), QStringLiteral("UPS-010K-400"));
    // The result is a zero-based row position and the comparison ignores case: 6 is the seventh of
    // the ten rows, though the catalogue writes the reference in capitals.
    EXPECT_EQ(FindUpsReference(rows, QStringLiteral("ups-100k-400")), 6);
    EXPECT_EQ(FindUpsReference(rows, QStringLiteral("UPS-999")), -1);
    // An inactive unit is not offered; a name with quotes is a plain value.
    db->execute(QStringLiteral("UPDATE UPSTable SET ASI_Actif = 0 WHERE ASI_Reference = 'UPS-010K-400'"));
    // One of the ten units was just switched off, so nine remain. The selection is run again
    // because rows was read before the update.
    EXPECT_EQ(SelectUpsReferences(*db, QStringLiteral("Generic 2017")).rowCount(), 9);
    // Spliced into the SQL text, this name would close the quote and add a condition that is true
    // for each row. Bound as a value it is just a name that no catalogue has, so the count is 0.
    EXPECT_EQ(SelectUpsReferences(*db, QStringLiteral("x' OR '1'='1")).rowCount(), 0);
}

TEST_F(UpsCatalogueChoice, TheChosenUnitFillsTheRecordAndItsCodeFallsBackOnTheMaker)
{
    // An empty CodeTKR gives way to the maker's GEN, while a filled one such as K-100 is copied as
    // it stands.
    const struct {
        const char* code;
        bool transformer;
        const char* wantCode;
        bool wantIso;
    } cases[] = {
        {"", false, "GEN", false},
        {"K-100", false, "K-100", false},
        {"", true, "GEN", true}, // a transformer's UPS keeps its isolation
    };
    for (const auto& c : cases) {
        db->execute(QStringLiteral("UPDATE UPSTable SET CodeTKR = ? WHERE ASI_Reference = 'UPS-100K-400'"),
                    {QLatin1String(c.code)});
        platform::SqlRecordset rows = SelectUpsReferences(*db, QStringLiteral("Generic 2017"));
        // The search gives a position counted from the first row and leaves the cursor there, so
        // six calls of next() reach position 6. With -1 or 0 the loop does not run, and the
        // reference check below would then see UPS-010K-400.
        for (int i = FindUpsReference(rows, QStringLiteral("UPS-100K-400")); i > 0; --i)
            rows.next();
        TDataAsi a{};
        // Set before the copy, so that the transformer case can show the flag still true
        // afterwards.
        a.WithIsoGalva = c.transformer;
        CopyUpsReference(rows, a, c.transformer);
        EXPECT_EQ(a.ASI_Reference.text(), QStringLiteral("UPS-100K-400"));
        EXPECT_EQ(a.CodeTKR.text(), QLatin1String(c.wantCode)) << c.code;
        EXPECT_EQ(bool(a.WithIsoGalva), c.wantIso);
        EXPECT_FLOAT_EQ(a.ASI_Puissance, 100.0f);
        EXPECT_EQ(a.ASI_Un, 400);
        EXPECT_FLOAT_EQ(a.nI3Max, 433.0f);
        EXPECT_EQ(a.t3Max, 100);
        EXPECT_EQ(a.t1Min, 5000);
        EXPECT_FLOAT_EQ(a.tSurchA, 600.0f); // ten minutes at 110 %
        EXPECT_EQ(int(a.ContenuSortie), 4);
    }
}

TEST_F(UpsCatalogueChoice, TheReferenceButtonShowsChoixAsiOnTheRecordsCatalogue)
{
    TASIForm page(*window);
    // The page borrows the connection through this hook; the fixture keeps ownership.
    page.UpsDatabase = [this] { return db.get(); };
    TRecASI rec{};
    rec.AsiData.ASI_Catalogue.setText("Generic 2017");
    rec.AsiData.ASI_Reference.setText("UPS-040K-400");
    rec.AsiData.ASI_Repere.setText("ASI1");
    page.FirstInit(rec, false, false);
    bool recalc = false;
    // Attached after FirstInit, so recalc reflects what the choices below report and not the
    // loading of the record. It holds the value of the latest call.
    page.DisplayState = [&recalc](bool v) { recalc = v; };
    // The program's field labels and pick lists, as in the program.
    const test::TShippedDataModule labels(QStringLiteral("FRA"));
    QString title, label;
    int rows = 0, current = -1;
    // The list window is reachable only inside the callback, so what it shows is copied into these
    // variables and checked afterwards.
    QStringList headers, firstRow;
    // Cancelled: nothing changes.
    page.ChoixReference([&](TListeASI& list) {
        for (int c = 0; c < list.cxGrid1->columnCount(); ++c) {
            headers << list.cxGrid1->horizontalHeaderItem(c)->text();
            firstRow << list.cxGrid1->item(0, c)->text();
        }
        title = list.windowTitle();
        rows = list.cxGrid1->rowCount();
        current = list.cxGrid1->currentRow();
        label = list.LblCatalogue->text();
        return false;
    });
    EXPECT_EQ(title, QStringLiteral("Choix ASI"));
    // The columns are named by the fields' labels, as on the UPS page, never by the database's columns.
    for (const char* column : {"NoOrdre", "IDFabricant", "CodeTKR", "Code TKR", "ASI_Un", "PosTransfo"})
        EXPECT_FALSE(headers.contains(QLatin1String(column))) << column;
    // These captions hold accented letters in UTF-8, hence fromUtf8 here, where the plain ASCII
    // column names above can use QLatin1String.
    for (const char* caption : {"Fabricant", "Référence", "Position du transformateur", "Contenu (entrée)",
                                "Schéma liaison terre (sortie)"})
        EXPECT_TRUE(headers.contains(QString::fromUtf8(caption))) << caption;
    // The coded columns show their texts: the transformer at the input, 3P+N in and out, TN.
    auto cell = [&](const char* caption) { return firstRow.value(headers.indexOf(QString::fromUtf8(caption))); };
    // A caption that is not among the headers gives indexOf -1, and value(-1) returns an empty
    // string, so a missing column fails the comparison instead of reading out of range.
    EXPECT_EQ(cell("Position du transformateur"), QStringLiteral("En entrée"));
    EXPECT_EQ(cell("Contenu (entrée)"), QStringLiteral("3P+N"));
    EXPECT_EQ(cell("Schéma liaison terre (sortie)"), QStringLiteral("TN"));
    EXPECT_EQ(cell("Puissance"), QStringLiteral("10.0 kVA"));
    EXPECT_EQ(rows, 10);
    // The list opens on the unit the record already holds: UPS-040K-400 is at zero-based row 3.
    EXPECT_EQ(current, 3);
    EXPECT_EQ(label, QStringLiteral("Catalogue: Generic 2017"));
    EXPECT_EQ(page.GetDataAsi().AsiData.ASI_Reference.text(), QStringLiteral("UPS-040K-400"));
    EXPECT_FALSE(recalc);
    // A double click on the 200 kVA unit.
    page.ChoixReference([](TListeASI& list) {
        // Emitting the signal does not move the current cell as a real double click would, so the
        // last of the ten rows is made current first.
        list.cxGrid1->setCurrentCell(9, 0);
        emit list.cxGrid1->cellDoubleClicked(9, 0);
        // The callback's answer stands for the outcome of the dialog. Reading result() ties it to
        // the double click: had that not accepted the list, the choice would count as cancelled
        // and the record would keep its 40 kVA unit.
        return list.result() == QDialog::Accepted;
    });
    const TRecASI got = page.GetDataAsi();
    EXPECT_EQ(got.AsiData.ASI_Reference.text(), QStringLiteral("UPS-200K-400"));
    EXPECT_FLOAT_EQ(got.AsiData.ASI_Puissance, 200.0f);
    // The mark belongs to the project and not to the catalogue, so the choice leaves it alone
    // while reference and power change.
    EXPECT_EQ(got.AsiData.ASI_Repere.text(), QStringLiteral("ASI1"));
    EXPECT_TRUE(page.GetModified());
    EXPECT_TRUE(recalc);
}

TEST_F(UpsCatalogueChoice, HorsCatalogueSwapsTheEditableRowsAndClearsOrResetsTheRecord)
{
    // Set before the page is built; the record is given this same catalogue name again when it
    // goes back to catalogue mode.
    window->FOptCalc.NameCons.CatalogueASI.setText("Generic 2017");
    TASIForm page(*window);
    TRecASI rec{};
    rec.AsiData.ASI_Catalogue.setText("Generic 2017");
    rec.AsiData.ASI_Reference.setText("UPS-040K-400");
    rec.AsiData.IDFabricant.setText("GEN");
    rec.AsiData.CodeTKR.setText("G40");
    rec.AsiData.ASI_Repere.setText("ASI1");
    rec.AsiData.RepTab.setText("TD1");
    rec.AsiData.ASI_Puissance = 40;
    rec.AsiData.WithIsoGalva = true;
    rec.AsiData.ASI_Nbre = 3;
    rec.AsiData.ASI_NbreMin = 2;
    rec.AsiData.ASI_NbreMax = 3;
    page.FirstInit(rec, false, true);
    // A field without a row answers false, the same as an editable one.
    auto readOnly = [&page](const char* field) {
        platform::TcxDBEditorRow* r = page.InspectorASI->RowByFieldName(QLatin1String(field));
        return r && r->Properties().EditProperties().ReadOnly;
    };
    // True only for a button editor whose first button exists and is visible; another kind of
    // editor or an empty button list counts as no button.
    auto referenceButton = [&page] {
        auto* b = dynamic_cast<platform::TcxButtonEditProperties*>(
            &page.InspectorASI->RowByFieldName(QStringLiteral("ASI_Reference"))->Properties().EditProperties());
        return b && !b->Buttons.isEmpty() && b->Buttons[0].Visible;
    };
    // The expected state in catalogue mode. The catalogue name is open and the reference, which
    // comes from the list, is locked; out of catalogue the two change places.
    struct State { const char* field; bool catalogueReadOnly; };
    const State states[] = {{"ASI_Catalogue", false}, {"ASI_Reference", true}, {"ASI_Puissance", true},
                            {"nI1Max", true},         {"t3Min", true},         {"ASI_Repere", false},
                            {"ASI_Nbre", false},      {"ASI_OffLine", false},  {"WithIsoGalva", true}};
    for (const State& s : states)
        EXPECT_EQ(readOnly(s.field), s.catalogueReadOnly) << s.field;
    EXPECT_TRUE(referenceButton());
    bool recalc = false;
    page.DisplayState = [&recalc](bool v) { recalc = v; };
    platform::TcxDBEditorRow* hors = page.InspectorASI->RowByFieldName(QStringLiteral("HorsCataLogue"));
    ASSERT_NE(hors, nullptr);

    page.Dataset().SetFieldValue(QStringLiteral("HorsCataLogue"), true);
    // OnChange receives just the row, so the new state must already be in the dataset when it is
    // called by hand here.
    hors->Properties().EditProperties().OnChange(hors);
    TRecASI got = page.GetDataAsi();
    EXPECT_TRUE(got.AsiData.HorsCataLogue);
    EXPECT_TRUE(got.AsiData.ASI_Catalogue.text().isEmpty());
    EXPECT_TRUE(got.AsiData.ASI_Reference.text().isEmpty());
    EXPECT_TRUE(got.AsiData.IDFabricant.text().isEmpty());
    EXPECT_TRUE(got.AsiData.CodeTKR.text().isEmpty());
    EXPECT_FLOAT_EQ(got.AsiData.ASI_Puissance, 40.0f) << "typed from now on, kept";
    EXPECT_TRUE(readOnly("ASI_Catalogue"));
    EXPECT_FALSE(readOnly("ASI_Reference"));
    EXPECT_FALSE(readOnly("ASI_Puissance"));
    EXPECT_FALSE(readOnly("nI1Max"));
    EXPECT_TRUE(readOnly("WithIsoGalva")) << "a transformer's UPS keeps its isolation read-only";
    EXPECT_FALSE(referenceButton());
    EXPECT_FALSE(readOnly("ASI_Repere"));
    EXPECT_TRUE(page.GetModified());

    page.Dataset().SetFieldValue(QStringLiteral("HorsCataLogue"), false);
    // Going back rebuilds the record instead of restoring it: mark and board link stay, the power
    // falls from 40 to 0 and the counts 3, 2, 3 become 1, 1, 1.
    hors->Properties().EditProperties().OnChange(hors);
    got = page.GetDataAsi();
    EXPECT_FALSE(got.AsiData.HorsCataLogue);
    EXPECT_EQ(got.AsiData.ASI_Catalogue.text(), QStringLiteral("Generic 2017"));
    EXPECT_EQ(got.AsiData.ASI_Repere.text(), QStringLiteral("ASI1"));
    EXPECT_EQ(got.AsiData.RepTab.text(), QStringLiteral("TD1"));
    EXPECT_FLOAT_EQ(got.AsiData.ASI_Puissance, 0.0f);
    // The flag is cleared here even though the page was opened for a transformer, unlike the
    // choice of another catalogue from the list, which sets it again.
    EXPECT_FALSE(got.AsiData.WithIsoGalva);
    EXPECT_EQ(got.AsiData.ASI_Nbre, 1);
    EXPECT_EQ(got.AsiData.ASI_NbreMin, 1);
    EXPECT_EQ(got.AsiData.ASI_NbreMax, 1);
    EXPECT_FALSE(readOnly("ASI_Catalogue"));
    EXPECT_TRUE(readOnly("ASI_Puissance"));
    EXPECT_TRUE(referenceButton());
    EXPECT_TRUE(recalc);
}

TEST_F(UpsCatalogueChoice, TheSafetySupplyRowsShowUnderVitalStandardsAndTheTypeSetsTheDuration)
{
    struct Case { uint8_t standard; bool shown; };
    for (const Case c : {Case{104, true}, Case{230, true}, Case{1, false}}) {
        // The standard has to be in place before the page is built and filled, so the loop makes a
        // new page for each case.
        window->FRecCan.DefVar.CODE_NORME = c.standard;
        TASIForm page(*window);
        TRecASI rec{};
        rec.AsiData.ASI_Repere.setText("ASI1");
        page.FirstInit(rec, false, false);
        platform::TcxDBEditorRow* type = page.InspectorASI->RowByFieldName(QStringLiteral("VitalAlimSecours"));
        platform::TcxDBEditorRow* duration = page.InspectorASI->RowByFieldName(QStringLiteral("VitalDureeFonct"));
        ASSERT_NE(type, nullptr);
        ASSERT_NE(duration, nullptr);
        EXPECT_EQ(page.CatVital->Visible(), c.shown) << int(c.standard);
        EXPECT_FALSE(duration->Visible()) << "type 0 has no duration";

        page.Dataset().SetFieldValue(QStringLiteral("VitalAlimSecours"), uint8_t(1));
        type->Properties().EditProperties().OnChange(type);
        EXPECT_EQ(duration->Visible(), c.shown);
        // Going from type 0 to type 1 proposes 60 under standards 104 and 230. Under standard 1
        // the rows stay hidden and the duration stays 0.
        EXPECT_EQ(page.GetDataAsi().AsiData.VitalDureeFonct, c.shown ? 60 : 0) << int(c.standard);

        // A duration other than 0 is stored first, so the 0 found at the end must come from the
        // handler: under standard 104 the value goes 60, 30, 0.
        page.Dataset().SetFieldValue(QStringLiteral("VitalDureeFonct"), uint8_t(30));
        page.Dataset().SetFieldValue(QStringLiteral("VitalAlimSecours"), uint8_t(0));
        type->Properties().EditProperties().OnChange(type);
        EXPECT_FALSE(duration->Visible());
        EXPECT_EQ(page.GetDataAsi().AsiData.VitalDureeFonct, 0);
    }
}

} // namespace
} // namespace fer::circuittest

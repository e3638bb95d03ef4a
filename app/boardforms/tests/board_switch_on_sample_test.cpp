// TD1 of the shipped sample walked as a user would: a switch chosen
// automatically for its normal supply and an IP 54 enclosure, validated as one
// step, calculated, saved and reopened.
#include "globalcalc/tests/sample_sizing_fixture.h"

#include "boardforms/board_edit.h"
#include "projectwindow/distribution_info.h"
#include "boardforms/board_form.h"
#include "boards/board_list.h"
#include "controls/enclosure_info_form.h"
#include "controls/record_dataset.h"
#include "globalcalc/calc_global.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "projectwindow/project_undo.h"

#include <QPushButton>
#include <QTreeView>

namespace fer::test {
namespace {

// Drives the form of board TD1 on the sample project and compares the stored record before and
// after. Edit opens the form and hands it to a callback, where Type and TypeSheet write a field
// and then fire the row's change handler; Board and Steps read the outcome from the document.
// SetUp has to open the project and find its undo journal and configuration connection before any
// of these can run. One test follows an accepted edit through calculation, saving and reopening,
// the other undoes or cancels the same device change.
struct BoardSwitchOnSample : SampleSizing {
    void SetUp() override
    {
        SampleSizing::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check Open would go on after a failed start.
        if (HasFatalFailure())
            return;
        Open("Exemple");
        ASSERT_TRUE(doc->FProjectUndo);
        // The opening completes the project's tables from the program's model,
        // found next to the installed program (not next to the tests).
        ASSERT_NE(doc->CfgConnection(), nullptr);
        platform::UpgradeSchemaFromModel(*doc->CfgConnection(), QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
    }
    bool Edit(const std::function<bool(TTabForm&)>& act)
    {
        TBoardEditContext ctx = BoardEditContext(*doc, [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); });
        return ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    // The user picks a value in a row of the form, as the grid's editor does.
    static void Type(TTabForm& form, const QString& field, const QVariant& value)
    {
        form.Dataset().SetFieldValue(field, value.toInt());
        // Writing the data set does not go through the editor, so the row's handler is called by
        // hand. The first grid with a row for the field is used, and a row without a handler is
        // accepted.
        for (QTreeView* view : form.findChildren<QTreeView*>())
            if (auto* grid = dynamic_cast<platform::TcxDBVerticalGrid*>(view))
                if (platform::TcxDBEditorRow* row = grid->RowByFieldName(field)) {
                    if (row->Properties().EditProperties().OnChange)
                        row->Properties().EditProperties().OnChange(row);
                    return;
                }
        ADD_FAILURE() << "no row " << field.toStdString();
    }
    // The user sets a field of the enclosure sheet in its editor.
    static void TypeSheet(TTabForm& form, const char* field, const QVariant& value)
    {
        ASSERT_NE(form.FInfosArmoireForm, nullptr);
        platform::TcxEditorRowProperties* editor = form.FInfosArmoireForm->EditorOf(QLatin1String(field));
        ASSERT_NE(editor, nullptr) << field;
        ASSERT_FALSE(editor->EditProperties().ReadOnly) << field;
        TJvKprFerDataset& ds = *form.FerArmoire;
        // A data set already being edited is left as it is, so successive calls add to the same
        // edit.
        if (ds.State() == platform::TDataSetState::dsBrowse)
            ds.Edit();
        ds.FieldByName(QLatin1String(field)).SetValue(value);
        editor->EditProperties().OnChange(editor);
    }
    TRecTab Board()
    {
        TRecTab rec{};
        doc->LitTab(doc->Tableaux().NoItem(QStringLiteral("TD1")), rec);
        return rec;
    }
    QStringList Steps() const { return doc->FProjectUndo->Journal().ListeUndo(); }
};

TEST_F(BoardSwitchOnSample, AnAutomaticSwitchWithAnIp54EnclosureIsOneStepCalculatedSavedAndReopened)
{
    const qsizetype steps = Steps().size();
    ASSERT_TRUE(Edit([](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        Type(form, QStringLiteral("ProtTabN"), 11);
        Type(form, QStringLiteral("ModeChoixProtecN"), 0);
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSArmoire")));
        TypeSheet(form, "IndiceIP", 54);
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));
    // Two protection fields and one enclosure field were changed, yet the journal grows by one
    // entry, not three.
    ASSERT_EQ(Steps().size(), steps + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Saisie distribution"));
    TRecTab td1 = Board();
    EXPECT_EQ(td1.TabData.ProtTabN, 11);
    EXPECT_EQ(td1.NSData.ModeChoixProtecN, 0);
    EXPECT_EQ(td1.HorsData.ErroneTab, 2);
    for (const char* c : {"C6", "C7"})
        EXPECT_EQ(Read(QLatin1String(c)).DataResult.EtatCir, 2) << c;

    // No device reference was typed above; DZI63 is expected only after this call.
    CalculGlobalAffaire(*doc, false, false);
    td1 = Board();
    EXPECT_EQ(td1.TabData.ProtTabN, 11);
    // The current in the comment below is 30 000 / (√3 × 400 × 0.85) ≈ 50.9 A.
    EXPECT_EQ(td1.NSData.RefInterneN.text(), QStringLiteral("DZI63"));
    // C5's 30 kW at 400 V and 0.85 asks 50.9 A of a four-pole switch.
    EXPECT_EQ(td1.NSData.PolProtN, 4);

    QString inPlace;
    ASSERT_TRUE(doc->WriteFile(inPlace));
    // Copied first, so the path does not depend on what OpenFile does to doc.
    const QString project = doc->FileName();
    OpenFile(project);
    td1 = Board();
    EXPECT_EQ(td1.TabData.ProtTabN, 11);
    EXPECT_EQ(td1.NSData.ModeChoixProtecN, 0);
    EXPECT_EQ(td1.NSData.RefInterneN.text(), QStringLiteral("DZI63"));
    ASSERT_NE(doc->DB_CFG, nullptr);
    // The enclosure's row is found by the board's GUID, so this also checks the link between the
    // two after reopening.
    const auto rows =
        doc->DB_CFG->select(QStringLiteral("SELECT IndiceIP FROM Armoire WHERE GUID = ?"), {td1.TabEx.GUID.text()});
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.value(0).toInt(), 54);
}

TEST_F(BoardSwitchOnSample, UndoGivesTheBoardBackAndCancelChangesNothing)
{
    const TRecTab before = Board();
    // Compares the whole record, so a leftover change in a field the test never names shows too.
    const auto bytes = [](const TRecTab& t) { return QByteArray(reinterpret_cast<const char*>(&t), int(sizeof t)); };
    struct Case {
        const char* what;
        bool ok;
    };
    // Order matters: the undone case must restore the board, since the cancelled one starts from
    // it and is compared with the same record.
    for (const Case& c : {Case{"OK then undo", true}, Case{"Cancel", false}}) {
        SCOPED_TRACE(c.what);
        const qsizetype steps = Steps().size();
        const bool accepted = Edit([&c](TTabForm& form) {
            EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
            Type(form, QStringLiteral("ProtTabN"), 11);
            Type(form, QStringLiteral("ModeChoixProtecN"), 0);
            if (c.ok)
                form.BtnOK->click();
            return c.ok && form.result() == QDialog::Accepted;
        });
        EXPECT_EQ(accepted, c.ok);
        if (c.ok) {
            ASSERT_EQ(Steps().size(), steps + 1);
            // Proves the edit changed something; otherwise the equality after Undo would hold for
            // nothing.
            EXPECT_NE(bytes(Board()), bytes(before));
            doc->FProjectUndo->Journal().Undo(1);
        }
        EXPECT_EQ(Steps().size(), steps);
        EXPECT_EQ(bytes(Board()), bytes(before));
    }
}

} // namespace
} // namespace fer::test

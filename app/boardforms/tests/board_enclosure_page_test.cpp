// The board form's enclosure page ("Spécifications") and the sheet it writes.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "controls/enclosure_info_form.h"
#include "controls/record_dataset.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace fer::circuittest {
namespace {

// Drives the board form's enclosure page against a writable copy of the model database. Each test
// opens the form of TD1 through ShowBoard, acts inside a callback while the form is alive, and
// returns whether the user validated or cancelled. What the form did is then checked on its
// widgets or in the Armoire table, where kGuid ties the board's record to its row. The window only
// borrows the fixture's connection, so the fixture connects it last in SetUp and takes it away
// first in TearDown.
const QString kGuid = QStringLiteral("{6E0B6C52-0D5C-4D8B-9A1E-1F0B0A6B1D01}");

class BoardEnclosurePage : public CircuitFixture {
protected:
    // Builds a project where TGBT feeds TD1 through F1, then gives it a database. A failed copy
    // stops here, leaving db null, and googletest then skips the test body.
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecTab td1 = Board("TD1", "F1");
        // The sheet is looked up by this GUID: Stored and SheetRows find nothing for the board if
        // the record carries another one.
        td1.TabEx.GUID.setText(kGuid);
        td1.TabData.DesiTab.setText("Atelier");
        Add(td1);
        Add(Feeder("F1", "TGBT", "X"));
        const QString cfg = dir.filePath(QStringLiteral("afr.cfg"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg));
        // QFile::copy carries the source's permissions over, so a read-only staged model would
        // give a copy that refuses every write.
        QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<platform::SqlConnection>(cfg);
        db->open();
        window->DB_CFG = db.get();
    }
    void TearDown() override
    {
        // The pointer is withdrawn before the base tears the window down. db is a member of the
        // derived class and is destroyed before the base's members, so the window must not keep
        // it.
        if (window)
            window->DB_CFG = nullptr;
        CircuitFixture::TearDown();
    }

    // Opens TD1's form, shows its enclosure page and hands it to `act`.
    bool Edit(const std::function<bool(TTabForm&)>& act)
    {
        TBoardEditContext ctx{*window, window->Tableaux(), window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&act](TDistributionFormBase& form) {
                                  // The cast is to a reference: a form of another type throws
                                  // std::bad_cast instead of letting the test run on a null form.
                                  auto& tab = dynamic_cast<TTabForm&>(form);
                                  EXPECT_TRUE(tab.SelectPage(QStringLiteral("TSArmoire")));
                                  return act(tab);
                              }};
        return ShowBoard(ctx, QStringLiteral("TD1"), QString());
    }
    // The user sets a field of the sheet in its editor.
    static void Type(TTabForm& form, const char* field, const QVariant& value)
    {
        // The fatal checks leave only this helper, not the calling test, which goes on after a
        // failed Type.
        ASSERT_NE(form.FInfosArmoireForm, nullptr);
        platform::TcxEditorRowProperties* editor = form.FInfosArmoireForm->EditorOf(QLatin1String(field));
        ASSERT_NE(editor, nullptr) << field;
        ASSERT_FALSE(editor->EditProperties().ReadOnly) << field;
        TJvKprFerDataset& ds = *form.FerArmoire;
        // Only a browsing dataset is switched to edit. One already being edited or inserted, as
        // after an earlier Type, keeps its pending values.
        if (ds.State() == platform::TDataSetState::dsBrowse)
            ds.Edit();
        ds.FieldByName(QLatin1String(field)).SetValue(value);
        // Setting the field does not go through the editor, so its change handler is called by
        // hand, as typing would.
        editor->EditProperties().OnChange(editor);
    }
    static bool Ok(TTabForm& form)
    {
        // The click may be refused by the form, so the answer is read from the dialog's result and
        // not assumed.
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }
    QVariant Stored(const QString& guid, const char* column)
    {
        // A column name cannot be a bound parameter, so it is put in the text between quotes,
        // while the GUID is bound.
        auto rows = db->select(QStringLiteral("SELECT \"%1\" FROM Armoire WHERE GUID = ?").arg(QLatin1String(column)),
                               {guid});
        // Without a row the result is an invalid QVariant, whose toInt() is 0. SheetRows tells a
        // missing sheet from a stored zero.
        return rows.isEmpty() ? QVariant() : rows.value(0);
    }
    int SheetRows() { return int(db->select(QStringLiteral("SELECT GUID FROM Armoire WHERE GUID = ?"), {kGuid}).rowCount()); }

    std::unique_ptr<platform::SqlConnection> db;
};

TEST_F(BoardEnclosurePage, ANewSheetFromTheDefaultsIsWrittenOnOkWithTheIndexTyped)
{
    bool updated = false;
    Edit([&](TTabForm& form) {
        // Nothing has been typed yet: the value comes from the defaults, and the text below from
        // the DesiTab given in SetUp.
        EXPECT_EQ(form.FerArmoire->FieldByName(QStringLiteral("Forme")).Value().toInt(), 4);
        EXPECT_EQ(form.FInfosArmoireForm->dxEdit1->text(), QStringLiteral("Atelier"));
        Type(form, "IndiceIP", 54);
        const bool ok = Ok(form);
        // Read after the click on OK and copied out, since the form is only at hand inside the
        // callback.
        updated = form.QryUpdated;
        return ok;
    });
    EXPECT_TRUE(updated);
    EXPECT_EQ(SheetRows(), 1);
    EXPECT_EQ(Stored(kGuid, "IndiceIP").toInt(), 54);
    EXPECT_EQ(Stored(kGuid, "Repere").toString(), QStringLiteral("TD1"));
    EXPECT_EQ(Stored(kGuid, "Position").toInt(), 2);
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();

    // Opened again: the stored sheet, changed once more on the same row.
    Edit([&](TTabForm& form) {
        EXPECT_EQ(form.FerArmoire->FieldByName(QStringLiteral("IndiceIP")).Value().toInt(), 54);
        Type(form, "Observations", QStringLiteral("Local humide"));
        return Ok(form);
    });
    // Still one row: the second validation updated the sheet instead of inserting another, and
    // left the index of 54 alone.
    EXPECT_EQ(SheetRows(), 1);
    EXPECT_EQ(Stored(kGuid, "Observations").toString(), QStringLiteral("Local humide"));
    EXPECT_EQ(Stored(kGuid, "IndiceIP").toInt(), 54);
}

TEST_F(BoardEnclosurePage, CancelWritesNoSheet)
{
    Edit([&](TTabForm& form) {
        Type(form, "IndiceIP", 54);
        return false;
    });
    EXPECT_EQ(SheetRows(), 0);
}

TEST_F(BoardEnclosurePage, ASheetThatCannotBeReadIsToldOnceAndItsPageIsReadOnly)
{
    // Renaming the table makes the read of the sheet fail while the connection itself stays open.
    db->execute(QStringLiteral("ALTER TABLE Armoire RENAME TO ArmoireAilleurs"));
    Edit([&](TTabForm& form) {
        // The message has already come by the time the page is shown, before the user does
        // anything.
        EXPECT_EQ(shown.size(), 1);
        EXPECT_TRUE(form.FInfosArmoireForm->Locked(QStringLiteral("IndiceIP")));
        EXPECT_FALSE(form.BtnDefValues->isEnabled());
        // Back on the page: no second message.
        form.SelectPage(QStringLiteral("TSTableau"));
        form.SelectPage(QStringLiteral("TSArmoire"));
        const bool ok = Ok(form);
        // Validating the form must not try to write a sheet that was never read.
        EXPECT_FALSE(form.QryUpdated);
        return ok;
    });
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.value(0).contains(QStringLiteral("fiche de fabrication")));
}

TEST_F(BoardEnclosurePage, AProjectOfTheVdeFamilyHasNoServiceIndex)
{
    // NFC is the control: its row must be visible, so a row hidden for every family would fail.
    for (const char* family : {"NFC", "VDE"}) {
        window->FRecCan.DefVar.Famille.setText(QLatin1String(family));
        Edit([&](TTabForm& form) {
            platform::TcxEditorRowProperties* p = form.FInfosArmoireForm->EditorOf(QStringLiteral("IndiceService"));
            EXPECT_EQ(p->Row()->Visible(), QLatin1String(family) != QLatin1String("VDE")) << family;
            return false;
        });
    }
}

TEST_F(BoardEnclosurePage, TheDefaultOptionsBoxMakesTheStoredSheetTheDefault)
{
    // A sheet never written gives nothing: the default row stays.
    const int shippedIp = Stored(QStringLiteral("000"), "IndiceIP").toInt();
    Edit([&](TTabForm& form) {
        Type(form, "IndiceIP", 44);
        form.CHKDefaultOpts->setChecked(true);
        return false;
    });
    EXPECT_EQ(SheetRows(), 0);
    EXPECT_EQ(Stored(QStringLiteral("000"), "IndiceIP").toInt(), shippedIp);
    // Validated: the written sheet becomes the default.
    Edit([&](TTabForm& form) {
        Type(form, "IndiceIP", 54);
        form.CHKDefaultOpts->setChecked(true);
        return Ok(form);
    });
    EXPECT_EQ(Stored(QStringLiteral("000"), "IndiceIP").toInt(), 54);
    // The default row takes the values of the sheet but keeps its own mark, and the board's row
    // keeps TD1.
    EXPECT_EQ(Stored(QStringLiteral("000"), "Repere").toString(), QStringLiteral("DEFAULT"));
    EXPECT_EQ(Stored(kGuid, "Repere").toString(), QStringLiteral("TD1"));
    // Cancelled: the sheet as stored, not the value typed.
    Edit([&](TTabForm& form) {
        Type(form, "IndiceIP", 20);
        form.CHKDefaultOpts->setChecked(true);
        return false;
    });
    EXPECT_EQ(Stored(QStringLiteral("000"), "IndiceIP").toInt(), 54);
    EXPECT_EQ(Stored(kGuid, "IndiceIP").toInt(), 54);
}

TEST_F(BoardEnclosurePage, TheDefaultValuesButtonAsksThenReloadsTheProjectDefaults)
{
    // 30 differs from the 44 typed below, so the stored value tells which answer was followed: No
    // leaves 44, Yes brings 30.
    db->execute(QStringLiteral("UPDATE Armoire SET IndiceIP = 30 WHERE GUID = '000'"));
    for (const int answer : {mrNo, mrYes}) {
        QStringList asked;
        platform::DialogTestHook::setHandler([&asked, answer](const platform::DialogSnapshot& s) {
            asked << s.instruction + s.content;
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        Edit([&](TTabForm& form) {
            Type(form, "IndiceIP", 44);
            form.BtnDefValues->click();
            return Ok(form);
        });
        // Fatal, because the next line indexes the first question. One question per click is
        // expected, and none from OK.
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("Remplacer les valeurs par les informations par défaut ?")));
        EXPECT_EQ(Stored(kGuid, "IndiceIP").toInt(), answer == mrYes ? 30 : 44);
        // Reloading the defaults must not bring the default row's mark into the board's sheet.
        EXPECT_EQ(Stored(kGuid, "Repere").toString(), QStringLiteral("TD1"));
    }
}

using BoardChoiceMode = BoardEnclosurePage;

// The alias runs this test with the same fixture under another suite name. The board starts with a
// forced device in mode 1.
TEST_F(BoardChoiceMode, TheAutomaticChoiceOnAForcedDeviceLeavesItTheUsersChoice)
{
    TRecTab td1{};
    window->LitTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    td1.NSData.ProtecForceN = true;
    td1.NSData.ModeChoixProtecN = 1;
    td1.TabData.ProtTabN = 11;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    // Edit is not used here because it would move to the enclosure page, and the row under test is
    // on InspTableau.
    TBoardEditContext ctx{*window, window->Tableaux(), window->AsiList(),
                          [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                          [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                          [](TDistributionFormBase& form) {
                              auto& tab = dynamic_cast<TTabForm&>(form);
                              platform::TcxDBEditorRow* row =
                                  tab.InspTableau->RowByFieldName(QStringLiteral("ModeChoixProtecN"));
                              tab.Dataset().SetFieldValue(QStringLiteral("ModeChoixProtecN"), uint8_t(0));
                              row->Properties().EditProperties().OnChange(row);
                              // Starts at a value that is neither 0 nor 1, so a read that sets
                              // nothing cannot pass for the expected mode.
                              uint8_t shown = 9;
                              tab.Dataset().GetFieldValue(QStringLiteral("ModeChoixProtecN"), shown);
                              EXPECT_EQ(shown, 1);
                              return Ok(tab);
                          }};
    EXPECT_TRUE(ShowBoard(ctx, QStringLiteral("TD1"), QString()));
    // Read back from the project after validation: the mode refused in the form must not reach the
    // stored record either.
    TRecTab after{};
    window->LitTab(window->Tableaux().NoItem(QStringLiteral("TD1")), after);
    EXPECT_EQ(after.NSData.ModeChoixProtecN, 1);
    EXPECT_TRUE(bool(after.NSData.ProtecForceN));
}

} // namespace
} // namespace fer::circuittest

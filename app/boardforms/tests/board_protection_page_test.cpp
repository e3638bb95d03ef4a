// The board form's page "Protection": the incoming devices' inspectors as
// the user meets them, and the changes of the device kind on the first page.
#include "circuits/tests/circuit_fixture.h"

#include "boardforms/board_description_rows.h"
#include "boardforms/board_edit.h"
#include "boardforms/board_form.h"
#include "calculation/c_amont.h"
#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/fic_const.h"
#include "services/catalogue_file_service.h"
#include "controls/editor_helpers.h"
#include "controls/record_dataset.h"
#include "platform/dataset/field.h"
#include "platform/dbcontrols/edit_properties.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "projectwindow/tests/shipped_data_module.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QTimer>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace fer::circuittest {
namespace {

// Checks how the board form shows and changes the incoming devices, from the kinds offered on the
// first page to the protection, impedance and short-circuit pages. A test usually changes TD1's
// stored record with EcritTab, opens the form through Edit, and plays the user by setting a
// dataset field and firing its row's OnChange. The form keeps its values twice, in the DataTab
// record and in the dataset, so many tests check both. Returning false from the callback cancels
// the form, and Stored then shows what the project holds. The derived catalogue fixture adds real
// catalogue files to the same project.
class BoardProtectionPage : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", "SRC"));
        TRecTab td1 = Board("TD1", "F1");
        // The starting device the tests build on: a modular breaker of kind 2, family DZC, rated
        // 63, with the mark Q1. The expected texts and ratings below come from these lines.
        td1.TabData.ProtTabN = 2;
        td1.TabData.ProtUCN = 1;
        td1.NSData.FicConstTN.setText(QStringLiteral("Modulaires.dmi"));
        td1.NSData.RefInterneN.setText(QStringLiteral("DZC63"));
        td1.NSData.FamProtN1.setText(QStringLiteral("DZC"));
        td1.NSData.CalProtN = 63;
        td1.NSData.PolProtN = 4;
        td1.RepereAppN.RepereProt.setText(QStringLiteral("Q1"));
        Add(td1);
        Add(Feeder("F1", "TGBT", "X"));
    }

    // Leaves the form on the page it opens with; a test that needs another page selects it itself.
    // A mark other than TD1 opens another board, such as TGBT, which the source feeds directly.
    bool Edit(const std::function<bool(TTabForm&)>& act, const QString& mark = QStringLiteral("TD1"))
    {
        TBoardEditContext ctx{*window, window->Tableaux(), window->AsiList(),
                              [this](int index, const TRecTab& rec) { window->EcritTab(index, rec); },
                              [this](int index, const TRecASI& rec) { window->EcritAsi(index, rec); },
                              [&act](TDistributionFormBase& form) { return act(dynamic_cast<TTabForm&>(form)); }};
        return ShowBoard(ctx, mark, QString());
    }
    // The device kinds the first page offers for a supply.
    static QList<int> OfferedKinds(TTabForm& form, const char* field)
    {
        // Reads the list from the row's own editor, so it reflects what this form filled in for
        // this board. The static cast holds only for rows whose editor is an image combo box.
        QList<int> kinds;
        platform::TcxDBEditorRow* row = form.InspTableau->RowByFieldName(QLatin1String(field));
        const auto& items = static_cast<platform::TcxImageComboBoxProperties&>(row->Properties().EditProperties()).Items;
        for (int i = 0; i < items.Count(); ++i)
            kinds << items.Item(i).Value.toInt();
        return kinds;
    }
    static QString KindText(TTabForm& form, const char* field, int kind)
    {
        platform::TcxDBEditorRow* row = form.InspTableau->RowByFieldName(QLatin1String(field));
        return static_cast<platform::TcxImageComboBoxProperties&>(row->Properties().EditProperties()).DescriptionOf(kind);
    }
    // The user picks a value in an editor of the first page.
    static void Pick(TTabForm& form, const char* field, const QVariant& value)
    {
        platform::TcxDBEditorRow* row = form.InspTableau->RowByFieldName(QLatin1String(field));
        ASSERT_NE(row, nullptr) << field;
        // The value goes into the dataset first, because the handler called next works from the
        // new value. Without that call the form would not react to the pick.
        form.Dataset().FieldByName(QLatin1String(field)).SetValue(value);
        row->Properties().EditProperties().OnChange(row);
    }
    static bool Shown(TTabForm& form, const char* row, bool backup = false)
    {
        platform::TcxCustomRow* r = form.ProtRow(QLatin1String(row), backup);
        // A missing row is a failure and not just a hidden one; otherwise a misspelt name would
        // satisfy an EXPECT_FALSE on Shown.
        EXPECT_NE(r, nullptr) << row;
        return r && r->Visible();
    }
    static bool PageShown(TTabForm& form)
    {
        return form.PageControl->isTabVisible(form.PageControl->indexOf(form.TSProtection));
    }
    TRecTab Stored()
    {
        // Reads the project's record and not the form's, so it shows only what was written back.
        // Each call gives a fresh copy that can be changed and stored again.
        TRecTab rec{};
        window->LitTab(window->Tableaux().NoItem(QStringLiteral("TD1")), rec);
        return rec;
    }
};

TEST_F(BoardProtectionPage, AModularBreakerShowsItsRowsAndItsText)
{
    Edit([](TTabForm& form) {
        EXPECT_TRUE(PageShown(form));
        EXPECT_FALSE(form.ProtNInspector->isHidden());
        EXPECT_TRUE(form.ProtSInspector->isHidden());
        // The text starts with the family and the rating given in SetUp, DZC and 63.
        EXPECT_TRUE(form.ProtectionRowText(false).startsWith(QStringLiteral("DZC   63A"))) << form.ProtectionRowText(false).toStdString();
        EXPECT_TRUE(Shown(form, "Declencheur"));
        EXPECT_FALSE(Shown(form, "InSurchProt"));
        EXPECT_FALSE(Shown(form, "DeclFus"));
        // The INCCProt row serves several kinds of device: it is captioned Isd for this breaker
        // and Cal. Fus. for a fuse.
        auto* isd = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("INCCProt"), false));
        EXPECT_TRUE(isd->Properties().EditProperties().ReadOnly);
        EXPECT_EQ(isd->Properties().Caption, QStringLiteral("Isd"));
        return false;
    });
}

// A board fed by a circuit calculated under the utility's rules of a
// monitored-power connection takes a breaker or a switch (or no device):
// the list offers no other kind but the board's own.
TEST_F(BoardProtectionPage, InsideTheUtilitysDomainTheIncomingDeviceIsOfTheKindsTheDomainAllows)
{
    // The program's pick lists.
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    // Opens a new form at each call, so the list follows the state of the project at that moment.
    const auto offered = [this] {
        QList<int> kinds;
        Edit([&kinds](TTabForm& form) {
            kinds = OfferedKinds(form, "ProtTabN");
            return false;
        });
        return kinds;
    };
    window->FNormale->FData.NatSource = 6;
    const QList<int> usual = offered();
    EXPECT_TRUE(usual.contains(7) && usual.contains(14)) << "a feeder of the usual calculation";
    const int f1 = circuits().NoItem(QStringLiteral("F1"));
    TRecCir feeder = Read(circuits(), f1);
    // Naming TD1 as the feeder's downstream board changes nothing by itself; the list is checked
    // to stay the same before the way of calculating changes.
    feeder.CtrlX2.RepAval.setText(QStringLiteral("TD1"));
    ASSERT_TRUE(Store().WriteRecord(circuits(), f1, &feeder));
    EXPECT_EQ(offered(), usual);
    // This is the one change that narrows the list. Kinds 7 and 14, offered before, must go, while
    // 2 stays only because the board already has it.
    feeder.CirCalcule = TTypeCalcul::tc_AutreReferentiel;
    ASSERT_TRUE(Store().WriteRecord(circuits(), f1, &feeder));
    const QList<int> kinds = offered();
    for (const int k : kinds)
        EXPECT_TRUE(k == 1 || k == 2 || k == 11 || k == 15) << k << " (2: the board's own)";
    EXPECT_TRUE(kinds.contains(1));
    EXPECT_TRUE(kinds.contains(11));
}

TEST_F(BoardProtectionPage, NoDeviceHidesThePageAndClearsTheDeviceMark)
{
    TRecTab kept{};
    EXPECT_TRUE(Edit([&](TTabForm& form) {
        // Kind 15 is the choice of no device: the page goes at once, before the form is validated.
        Pick(form, "ProtTabN", 15);
        EXPECT_FALSE(PageShown(form));
        EXPECT_FALSE(form.FAvecProtNormal);
        EXPECT_FALSE(form.InspTableau->RowByFieldName(QStringLiteral("RepereProtN"))->Visible());
        form.BtnOK->click();
        kept = form.DataTab;
        return form.result() == QDialog::Accepted;
    }));
    const TRecTab rec = Stored();
    EXPECT_EQ(rec.TabData.ProtTabN, 15);
    // The mark Q1, the file and the reference given in SetUp must all be gone from the stored
    // record, so that no trace of the former device stays with the board.
    EXPECT_TRUE(rec.RepereAppN.RepereProt.isEmpty());
    EXPECT_TRUE(rec.NSData.FicConstTN.isEmpty());
    EXPECT_TRUE(rec.NSData.RefInterneN.isEmpty());
    EXPECT_EQ(rec.NSData.PolProtN, 20);
}

// At opening, the setting rows of a supply shown with a breaker carry the
// device's ranges as hints; a fuse's rows carry none.
TEST_F(BoardProtectionPage, TheSettingRowsOfABreakerShowTheDevicesRangesAtOpening)
{
    // The base folder is shared by the whole program, so it is put back at the end. The checks in
    // between are non-fatal and do not skip that step.
    const QString saved = Folders().RepBase();
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    const struct {
        uint8_t kind;
        const char* file;
        const char* ref;
        // For the breaker DZE250 the hint gives the range of the thermal setting, 100 to 250 A,
        // and the 200 stored below lies inside it. The fuse expects an empty hint.
        const char* hint;
    } cases[] = {
        {1, "DiziBoitiers.dug", "DZE250", "Entrer le réglage thermique: 100 à 250 A"},
        {7, "DiziGG.fsb", "", ""},
    };
    for (const auto& c : cases) {
        TRecTab td1 = Stored();
        td1.TabData.ProtTabN = c.kind;
        td1.NSData.FicConstTN.setText(QLatin1String(c.file));
        td1.NSData.RefInterneN.setText(QLatin1String(c.ref));
        td1.NSData.CalProtN = 250;
        td1.NSData.InSurchProtN = 200;
        window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
        // Proves that the callback ran. Without it a board whose form never opened would pass with
        // no hint checked.
        bool seen = false;
        Edit([&](TTabForm& form) {
            seen = true;
            auto* row = dynamic_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("InSurchProt"), false));
            if (!row) {
                ADD_FAILURE() << int(c.kind);
                return false;
            }
            EXPECT_EQ(row->Properties().Hint, QString::fromUtf8(c.hint)) << int(c.kind);
            return false;
        });
        EXPECT_TRUE(seen) << int(c.kind);
    }
    Folders().SetRepBase(saved);
}

TEST_F(BoardProtectionPage, AKindChangeKeepsTheDeviceOnlyBetweenGeneralPurposeBreakers)
{
    // 1 → 17 keeps the chosen device; 17 → 7 drops it.
    TRecTab td1 = Stored();
    // The record starts as kind 1 with the DZC63 reference of SetUp, so there is a device to keep
    // or to lose.
    td1.TabData.ProtTabN = 1;
    td1.NSData.FicConstTN.setText(QStringLiteral("Boitiers.dmo"));
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    EXPECT_TRUE(Edit([](TTabForm& form) {
        // From 1 to 17 the reference and the rating of 63 stay. From 17 to 7 the reference is
        // emptied and the rating becomes 0, in the form's record and before OK is pressed.
        Pick(form, "ProtTabN", 17);
        EXPECT_EQ(form.DataTab.NSData.RefInterneN.text(), QStringLiteral("DZC63"));
        EXPECT_EQ(form.DataTab.NSData.CalProtN, 63);
        Pick(form, "ProtTabN", 7);
        EXPECT_TRUE(form.DataTab.NSData.RefInterneN.isEmpty());
        EXPECT_EQ(form.DataTab.NSData.CalProtN, 0);
        // A fuse shows its fuse rows.
        EXPECT_TRUE(Shown(form, "DeclFus"));
        EXPECT_FALSE(Shown(form, "Declencheur"));
        // The same row as a breaker's Isd, now captioned for the rating of the fuse.
        auto* rating = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("INCCProt"), false));
        EXPECT_EQ(rating->Properties().Caption, QStringLiteral("Cal. Fus."));
        form.BtnOK->click();
        return form.result() == QDialog::Accepted;
    }));
    EXPECT_EQ(Stored().TabData.ProtTabN, 7);
}

TEST_F(BoardProtectionPage, ACutOffDeviceIsOutOfCatalogueAsCoupure)
{
    Edit([](TTabForm& form) {
        Pick(form, "ProtTabN", 14);
        EXPECT_EQ(form.DataTab.NSData.FamProtN1.text(), QStringLiteral("Coupure"));
        // The kind alone moves the board to mode 3, out of catalogue. Record and dataset must both
        // say so, or the page would show a mode the record does not hold.
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 3);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ModeChoixProtecN")).Value().toInt(), 3);
        // Without a catalogue there is no file to name and no automatic choice to override, so
        // both rows go.
        EXPECT_FALSE(Shown(form, "FicConstT"));
        EXPECT_FALSE(Shown(form, "FamProtForce"));
        return false;
    });
}

TEST_F(BoardProtectionPage, TheModeMenuIsDisabledOnALockedBoardAndChecksTheModeOtherwise)
{
    Edit([](TTabForm& form) {
        form.ppModesPopup(false);
        // The actions are taken once and looked at again after the second popup: the menu updates
        // its existing actions and must not replace them.
        QList<QAction*> items = form.ppModesN->actions();
        // A failure that returns, since the checks below index up to the fourth action.
        if (items.size() != 4) {
            ADD_FAILURE() << items.size();
            return false;
        }
        EXPECT_TRUE(items[0]->isChecked());
        EXPECT_TRUE(items[3]->isEnabled());
        EXPECT_FALSE(items[2]->isVisible()); // no costing tool
        // The lock comes after a popup that enabled and checked items, so the second popup has to
        // take both states away, not merely leave them unset.
        form.State().Verrouille = true;
        form.ppModesPopup(false);
        for (QAction* a : items) {
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
            EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
        }
        return false;
    });
}

TEST_F(BoardProtectionPage, TheAutomaticChoiceOnAForcedDeviceStaysTheUsersChoice)
{
    TRecTab td1 = Stored();
    td1.NSData.ProtecForceN = true;
    td1.NSData.ModeChoixProtecN = 1;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([](TTabForm& form) {
        // Says which supply the mode commands act on: false is the normal one, whose fields end in
        // N.
        form.isSecoursSelected = false;
        form.ChoixFerlanClick();
        // The mode stays 1 and the device stays forced, yet the form counts as modified by the
        // command.
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 1);
        EXPECT_TRUE(form.DataTab.NSData.ProtecForceN);
        EXPECT_TRUE(form.Modified());
        return false;
    });
}

TEST_F(BoardProtectionPage, TheOfferedDeviceKindsDependOnWhatFeedsTheBoard)
{
    // The program's pick lists.
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    // Fed by a circuit: no fuse with thermal relay, no breaker without thermal release.
    Edit([](TTabForm& form) {
        const QList<int> kinds = OfferedKinds(form, "ProtTabN");
        // These kinds are refused, and the next loop checks that the others remain, so an empty
        // list cannot pass.
        for (int k : {8, 9, 10})
            EXPECT_FALSE(kinds.contains(k)) << k;
        for (int k : {1, 2, 7, 11, 14, 15, 17})
            EXPECT_TRUE(kinds.contains(k)) << k;
        EXPECT_EQ(KindText(form, "ProtTabN", 7), QStringLiteral("Fusible gG"));
        return false;
    });
    // Fed directly by the project's source.
    Edit([](TTabForm& form) {
        const QList<int> kinds = OfferedKinds(form, "ProtTabN");
        for (int k : {4, 5, 6, 8, 9, 10, 14, 16, 18, 19, 20})
            EXPECT_FALSE(kinds.contains(k)) << k;
        EXPECT_TRUE(kinds.contains(1));
        EXPECT_TRUE(kinds.contains(7));
        return false;
    }, QStringLiteral("TGBT"));
    // ... by a monitored-power utility connection: only 1, 11 and 15, no "Fusible aD" to show.
    window->FNormale->FData.NatSource = 6;
    Edit([](TTabForm& form) {
        // The whole list is compared, order included, so any extra kind would fail. TGBT has no
        // device kind set in SetUp that would be added to it.
        EXPECT_EQ(OfferedKinds(form, "ProtTabN"), (QList<int>{1, 11, 15}));
        return false;
    }, QStringLiteral("TGBT"));
}

TEST_F(BoardProtectionPage, AFeederLockedOrAReadOnlyProjectLocksTheBoard)
{
    TRecCir f1{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), f1));
    // The lock is on the feeder F1 and not on the board: the form of TD1 must find it through the
    // circuit that feeds it.
    f1.DataSais.Verrou = true;
    window->EcritCir(QStringLiteral("F1"), f1, nullptr);
    Edit([](TTabForm& form) {
        EXPECT_TRUE(form.State().Verrouille);
        form.ppModesPopup(false);
        for (QAction* a : form.ppModesN->actions())
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        return false;
    });
    // Unlocking the feeder frees the board at the next opening, so the lock is worked out each
    // time and not kept in the board's record.
    f1.DataSais.Verrou = false;
    window->EcritCir(QStringLiteral("F1"), f1, nullptr);
    Edit([](TTabForm& form) {
        EXPECT_FALSE(form.State().Verrouille);
        return false;
    });
}

TEST_F(BoardProtectionPage, ADistributionBreakerTemperatureMarksOnlyTheFeederOfSuchADevice)
{
    Add(Feeder("F2", "TGBT", "X"));
    TRecTab td1 = Stored();
    td1.TabData.CircAmontS.setText(QStringLiteral("F2"));
    // The two supplies get different devices, kind 2 from SetUp on F1 and kind 1 on F2, so the
    // mark set below must tell them apart.
    td1.TabData.ProtTabS = 1;
    td1.HorsData.ModeTab = 2;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([](TTabForm& form) {
        platform::TcxDBEditorRow* row = form.InspDivers->RowByFieldName(QStringLiteral("LocTetaProtPdj"));
        form.Dataset().FieldByName(QStringLiteral("LocTetaProtPdj")).SetValue(3);
        row->Properties().EditProperties().OnChange(row);
        // The form is cancelled, yet F1 is expected to carry its mark afterwards: the temperature
        // change reaches the feeder without waiting for OK.
        return false;
    });
    TRecCir f1{}, f2{};
    ASSERT_TRUE(window->LitCir(QStringLiteral("F1"), f1));
    ASSERT_TRUE(window->LitCir(QStringLiteral("F2"), f2));
    EXPECT_EQ(f1.DataResult.EtatCir, 2);  // normal device of kind 2
    EXPECT_NE(f2.DataResult.EtatCir, 2);  // backup device of kind 1
}

// Needs no project or form: the layout is a function of the kind alone, and the technology's text
// of the kind, a number and the list of names.
TEST(BoardDescriptionRows, TheTechnologyAndLimiterRowsFollowTheDeviceKind)
{
    struct Case {
        int kind;
        bool techno, technoInter, limiterShown, limiterEnabled;
    };
    // After the kind come four flags: technology row, switch technology row, limiter row shown,
    // limiter row enabled. Kinds 12 and 16 are the case where the limiter is seen but cannot be
    // changed.
    const Case cases[] = {
        {1, true, false, true, true},   {2, true, false, true, true},    {17, true, false, true, true},
        {7, false, false, false, false}, {16, false, false, true, false}, {11, false, true, false, false},
        {14, false, false, false, false}, {12, false, false, true, false},
    };
    for (const Case& c : cases) {
        const TDescriptionRows l = DescriptionRowsLayout(c.kind);
        EXPECT_EQ(l.TechnologieVisible, c.techno) << c.kind;
        EXPECT_EQ(l.TechnologieInterVisible, c.technoInter) << c.kind;
        EXPECT_EQ(l.LimiteurVisible, c.limiterShown) << c.kind;
        EXPECT_EQ(l.LimiteurEnabled, c.limiterEnabled) << c.kind;
    }
    const QStringList names{QStringLiteral("Boîtier moulé"), QStringLiteral("Modulaire")};
    // The number counts from 1: with two names, 2 gives the second, Modulaire. 0 means none and 3
    // is past the end, and both give an empty text.
    EXPECT_EQ(TechnologieText(2, 2, names), QStringLiteral("Modulaire"));
    EXPECT_TRUE(TechnologieText(2, 0, names).isEmpty());
    EXPECT_TRUE(TechnologieText(2, 3, names).isEmpty());
    EXPECT_TRUE(TechnologieText(7, 1, names).isEmpty()) << "a fuse has no breaker technology";
}

TEST_F(BoardProtectionPage, TheBreakersTechnologyIsShownByNameOnTheProtectionPage)
{
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    TRecTab td1 = Stored();
    // Stored as a number; the page has to turn it into the second name of the program's list.
    td1.DataComplementN.ProtTechnologie = 2;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        auto* techno = dynamic_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("ProtTechnologie"), false));
        if (!techno) {
            ADD_FAILURE() << "no technology row";
            return false;
        }
        EXPECT_TRUE(techno->Visible());
        // The name is in the row's unbound text, since the record holds only the number. The
        // editor is read-only: the technology is shown here, not chosen.
        EXPECT_EQ(techno->Properties().UnboundText, QStringLiteral("Modulaire"));
        EXPECT_TRUE(techno->Properties().EditProperties().ReadOnly);
        EXPECT_FALSE(form.ProtRow(QStringLiteral("ProtTechnologieInter"), false)->Visible());
        EXPECT_TRUE(form.ProtRow(QStringLiteral("ProtBlocLimiteur"), false)->Visible());
        return false;
    });
}

TEST_F(BoardProtectionPage, TheImpedancePageIsOnlyForABoardFedByACircuit)
{
    // The page stays in the tab control either way; only its tab is hidden, so it is found by
    // index and asked for its visibility.
    const auto shown = [](TTabForm& form) {
        return form.PageControl->isTabVisible(form.PageControl->indexOf(form.TSImpedance));
    };
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(shown(form));
        return false;
    });
    // TGBT is fed by the source and has no feeder, so the page has nothing to show for it.
    Edit([&](TTabForm& form) {
        EXPECT_FALSE(shown(form));
        return false;
    }, QStringLiteral("TGBT"));
}

// "Copier" of the impedance page is offered while the board's data hold for
// a new project fed by it: not in error, not on a DC network, not in a
// project that may not be changed.
TEST_F(BoardProtectionPage, TheImpedanceCopyIsOfferedWhileTheBoardsDataHold)
{
    struct Case {
        const char* what;
        uint8_t erreur, nature;
        bool lectureSeule, offert;
    } cases[] = {
        {"a sound board", 0, 1, false, true},
        {"a board in error", 1, 1, false, false},
        {"a DC network", 0, 8, false, false},
        {"a read-only project", 0, 1, true, false},
    };
    // Every case starts from this copy, so the error flag of one does not carry over to the next.
    const TRecTab kept = Stored();
    const uint8_t nature = window->FNormale->FData.NatSource;
    for (const Case& c : cases) {
        TRecTab td1 = kept;
        td1.HorsData.ErroneTab = c.erreur;
        window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
        window->FNormale->FData.NatSource = c.nature;
        // Set after the record is written. The read-only case is also the last, so no EcritTab in
        // the loop runs while the flag is on.
        window->FLectureSeule = c.lectureSeule;
        Edit([&](TTabForm& form) {
            EXPECT_TRUE(form.SelectPage(QStringLiteral("TSImpedance")));
            EXPECT_EQ(form.BtnCopier->isEnabled(), c.offert) << c.what;
            EXPECT_EQ(form.BtnCopier->text(), QStringLiteral("Copier"));
            return false;
        });
    }
    window->FLectureSeule = false;
    window->FNormale->FData.NatSource = nature;
}

TEST_F(BoardProtectionPage, TheShortCircuitPageShowsTheBoardsCurrentsByItsConductors)
{
    TRecTab td1 = Stored();
    // Three phases without a neutral: the three-phase current applies, the single-phase one does
    // not.
    td1.HorsData.ContenuTab = TContenu::tc3PT;
    td1.HorsData.TabAvecT = true;
    // 12.5 has an exact binary form, so the float read through the row can be compared for
    // equality.
    td1.NSData.ICCMaxTabTriN = 12.5f;
    td1.NSData.IDTabN = 0;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSICC_Du")));
        platform::TcxDBVerticalGrid* grid = form.dxDBEnhInspectorICCdUN;
        EXPECT_FALSE(grid->isHidden());
        EXPECT_TRUE(form.dxDBEnhInspectorICCdUS->isHidden());
        platform::TcxDBEditorRow* ik3 = grid->RowByFieldName(QStringLiteral("ICCMaxTabTriN"));
        EXPECT_EQ(ik3->Properties().Value().toFloat(), 12.5f);
        // A row's Tag tells its state: 0 is enabled, 1 greyed. The single-phase row stays in the
        // grid but greyed, while the earth-fault row disappears because its current is 0.
        EXPECT_EQ(ik3->Tag, 0); // enabled: three-phase
        EXPECT_EQ(grid->RowByFieldName(QStringLiteral("ICCMaxTabMonoN"))->Tag, 1); // no neutral
        EXPECT_FALSE(grid->RowByFieldName(QStringLiteral("IDTabN"))->Visible()); // no earth-fault current
        return false;
    });
}

TEST_F(BoardProtectionPage, OutOfCatalogueIsChosenInItsDialogAndCancelGivesTheModeBack)
{
    TRecTab td1 = Stored();
    td1.TabData.ProtTabN = 11;
    td1.NSData.FicConstTN.setText(QStringLiteral("DiziInter.itr"));
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    const auto answer = [](bool ok) {
        // The dialog blocks the caller in its own event loop, so the answer is queued beforehand
        // and runs once that loop turns. One call answers one dialog, which is why it is repeated
        // before each command.
        QTimer::singleShot(0, [ok] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                ok ? dialog->accept() : dialog->reject();
            else
                ADD_FAILURE() << "no dialog";
        });
    };
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        form.isSecoursSelected = false;
        answer(false);
        form.ChoixHorsCatalogueClick();
        // Cancelling leaves the mode at 0 in the record and in the dataset, and the switch file is
        // still there.
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 0);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ModeChoixProtecN")).Value().toInt(), 0);
        EXPECT_EQ(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("DiziInter.itr"));

        answer(true);
        form.ChoixHorsCatalogueClick();
        // Accepting moves both copies to mode 3, empties the file and sets the board's error state
        // to 2, so the board no longer counts as a sound one.
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 3);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ModeChoixProtecN")).Value().toInt(), 3);
        EXPECT_TRUE(form.DataTab.NSData.FicConstTN.isEmpty());
        EXPECT_EQ(form.DataTab.HorsData.ErroneTab, 2);
        EXPECT_TRUE(form.Modified());
        // Out of catalogue: no file row, the rating is the user's.
        EXPECT_FALSE(Shown(form, "FicConstT"));
        EXPECT_EQ(form.ProtRow(QStringLiteral("CalProt"), false)->Tag, 0);
        return false;
    });
}

TEST_F(BoardProtectionPage, TitlesNameTheFeedersAndOnlyASourceFedBoardTakesALocation)
{
    // The location can be edited only when the source feeds the board; for TD1, behind F1, the
    // editor is read-only.
    const auto placeReadOnly = [](TTabForm& form) {
        return form.InspTableau->RowByFieldName(QStringLiteral("PtTab"))->Properties().EditProperties().ReadOnly;
    };
    Edit([&](TTabForm& form) {
        EXPECT_EQ(form.ShortStyle->text(), QStringLiteral("TD1"));
        EXPECT_EQ(form.Label1->text(), QStringLiteral("Tableau alimenté par : F1"));
        EXPECT_TRUE(placeReadOnly(form));
        return false;
    });
    Edit([&](TTabForm& form) {
        EXPECT_EQ(form.Label1->text(), QStringLiteral("Tableau alimenté par : SRC"));
        EXPECT_FALSE(placeReadOnly(form));
        return false;
    }, QStringLiteral("TGBT"));
}

TEST_F(BoardProtectionPage, PendingPhaseBalancingClearsTheStoredPhaseCurrentsOfTheSuppliesShown)
{
    TRecTab td1 = Stored();
    td1.ITotalDistEquil.IPh1N = 12;
    td1.ITotalDistEquil.IPh2N = 8;
    td1.ITotalDistEquil.IPh1S = 5; // mode 1: the backup figures are not shown, not touched
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    // The first pass is the control: with nothing pending, the 12 and 8 stored above must survive
    // the opening. With balancing pending, both become 0.
    for (const bool pending : {false, true}) {
        window->FaEquilibrer = pending;
        Edit([&](TTabForm& form) {
            EXPECT_EQ(form.DataTab.ITotalDistEquil.IPh1N, pending ? 0.0f : 12.0f) << pending;
            EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("IPh2N")).Value().toFloat(), pending ? 0.0f : 8.0f);
            EXPECT_EQ(form.DataTab.ITotalDistEquil.IPh1S, 5.0f);
            EXPECT_FALSE(form.Modified()); // figures brought up to date, not an edit
            // Both flags start at the opposite of what is expected, so a row missing from the
            // inspector fails instead of passing unseen.
            bool backupShown = true, toldPending = !pending;
            for (platform::TcxCustomRow* r : form.InspIntensite->AllRows()) {
                if (r->objectName() == QLatin1String("PnlIntensitesS"))
                    backupShown = r->Visible();
                // The zeroes say why: the phases are to be balanced.
                if (r->objectName() == QLatin1String("lbAEquilibrerN"))
                    toldPending = r->Visible();
            }
            EXPECT_FALSE(backupShown);
            EXPECT_EQ(toldPending, pending);
            return false;
        });
    }
}

TEST_F(BoardProtectionPage, ABoardsOwnDeviceKindStaysWhenWhatFeedsItNoLongerOffersIt)
{
    const test::TShippedDataModule shipped(QStringLiteral("FRA"));
    TRecTab tgbt{};
    window->LitTab(window->Tableaux().NoItem(QStringLiteral("TGBT")), tgbt);
    tgbt.TabData.ProtTabN = 5; // a motor breaker, not offered for a board the source feeds
    tgbt.NSData.PolProtN = 4;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TGBT")), tgbt);
    Edit([](TTabForm& form) {
        const QList<int> kinds = OfferedKinds(form, "ProtTabN");
        // Kind 5 is added for this board alone. Kind 4, just as unavailable from the source but
        // not the board's own, stays out.
        EXPECT_TRUE(kinds.contains(5));
        EXPECT_FALSE(kinds.contains(4));
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ProtTabN")).Value().toInt(), 5);
        form.BtnOK->click();
        EXPECT_EQ(form.DataTab.TabData.ProtTabN, 5);
        // Opening the form and pressing OK must neither replace the kind nor count as a change.
        EXPECT_FALSE(form.Modified());
        return false;
    }, QStringLiteral("TGBT"));
}

TEST_F(BoardProtectionPage, TheSettingRowsForceTheDeviceAndClearWhatTheyTurnOff)
{
    // Sets the field, then fires the row's handler. Row and field are given apart because the
    // row's name has no supply suffix, while the field ends in N.
    const auto type = [](TTabForm& form, const char* row, const QString& field, const QVariant& value) {
        form.Dataset().FieldByName(field).SetValue(value);
        auto* r = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QLatin1String(row), false));
        r->Properties().EditProperties().OnChange(r);
    };
    // Mode 0 is a device from the catalogue and mode 3 one out of catalogue. Each pass starts from
    // the stored record, since cancelling the form writes nothing.
    for (const int mode : {0, 3}) {
        TRecTab td1 = Stored();
        td1.NSData.ModeChoixProtecN = uint8_t(mode);
        td1.IsSelLogicN = true;
        td1.T2LogicN = 40;
        td1.T3LogicN = 80;
        td1.TabEx.IInstantN = 800;
        window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
        Edit([&](TTabForm& form) {
            EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
            // A catalogue breaker's rating is greyed: nothing typed there forces it.
            platform::TcxCustomRow* rating = form.ProtRow(QStringLiteral("CalProt"), false);
            if (mode == 0) {
                EXPECT_EQ(rating->Tag, 1);
                type(form, "CalProt", QStringLiteral("CalProtN"), 50.0);
                EXPECT_FALSE(form.DataTab.NSData.ProtecForceN);
                // Lifts the greying by hand, so the same typing that was ignored with 50 takes
                // effect with 40.
                ApplyRowStyles(rating, true, nullptr, nullptr);
            }
            // A rating typed in an editable row forces a catalogue device; out of
            // catalogue the device is the user's anyway.
            type(form, "CalProt", QStringLiteral("CalProtN"), 40.0);
            EXPECT_EQ(bool(form.DataTab.NSData.ProtecForceN), mode == 0) << mode;
            // Logic selectivity unchecked: no delays.
            type(form, "IsSelLogic", QStringLiteral("IsSelLogicN"), false);
            // The delays of 40 and 80 stored above fall to 0 with the box, in the record and in
            // the dataset; otherwise they would return when the box is ticked again.
            EXPECT_EQ(form.DataTab.T2LogicN, 0);
            EXPECT_EQ(form.DataTab.T3LogicN, 0);
            EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("T3LogicN")).Value().toInt(), 0);
            // The instantaneous setting switched off: no threshold.
            type(form, "IInstantOnOff", QStringLiteral("IInstantOnOffN"), true);
            EXPECT_EQ(form.DataTab.TabEx.IInstantN, 0.0f);
            return false;
        });
    }
    // Nothing to force without a rating.
    TRecTab td1 = Stored();
    td1.NSData.ModeChoixProtecN = 0;
    // With both the rating and the thermal setting at 0, ticking the box is refused: the device
    // stays unforced and the mode stays 0.
    td1.NSData.CalProtN = 0;
    td1.NSData.InSurchProtN = 0;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([&](TTabForm& form) {
        type(form, "FamProtForce", QStringLiteral("ProtecForceN"), true);
        EXPECT_FALSE(form.DataTab.NSData.ProtecForceN);
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 0);
        return false;
    });
}

TEST_F(BoardProtectionPage, ARatingTypedOutsideTheDevicesRangeIsPutBackWhenItsRowOrThePageIsLeft)
{
    // A fuse: its rating is the fuse's, derated by temperature.
    TRecTab td1 = Stored();
    td1.TabData.ProtTabN = 7;
    td1.NSData.FicConstTN.setText(QStringLiteral("DiziGG.fsb"));
    td1.NSData.ModeChoixProtecN = 1;
    td1.NSData.INCCProtN = 63;
    td1.NSData.CalProtN = 63;
    // A factor of 1 means no derating, so the fuse of 63 gives a rating of 63. That makes 80 and
    // 100 out of range and 63 acceptable.
    td1.KDeclFusN = 1;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        platform::TcxCustomRow* rating = form.ProtRow(QStringLiteral("CalProt"), false);
        platform::TcxCustomRow* other = form.ProtRow(QStringLiteral("FamProtForce"), false);
        const auto typeRating = [&](double value) {
            // Taking the focus is what makes the form remember the value to put back. The
            // arguments are the supply, the row left and the row entered.
            form.ProtInspectorItemChanged(false, other, rating); // the row is focused
            EXPECT_TRUE(form.FOldValueN.startsWith(QStringLiteral("63"))) << form.FOldValueN.toStdString();
            form.Dataset().SetFieldValue(QStringLiteral("CalProtN"), value);
            auto* editor = static_cast<platform::TcxDBEditorRow*>(rating);
            editor->Properties().EditProperties().OnChange(rating);
        };
        shown.clear();
        typeRating(80);
        // The typed value is only pending here. The range is checked when the row is left, not
        // while typing.
        EXPECT_TRUE(form.FFieldModified);
        form.ProtInspectorItemChanged(false, rating, other);
        EXPECT_EQ(shown.size(), 1) << "the range is told";
        // The old rating returns to the record and to the dataset, and the pending flag is cleared
        // so that the check does not run twice.
        EXPECT_EQ(form.DataTab.NSData.CalProtN, 63.0);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("CalProtN")).AsFloat(), 63.0);
        EXPECT_FALSE(form.FFieldModified);

        // The same typed, then the page left.
        shown.clear();
        typeRating(100);
        // The row still has the focus when the page changes, so leaving the page must run the same
        // check by itself.
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSTableau")));
        EXPECT_EQ(shown.size(), 1);
        EXPECT_EQ(form.DataTab.NSData.CalProtN, 63.0);

        // The rating the fuse gives is kept without a word.
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        shown.clear();
        // Typing the value that was already there still goes through the check, but gives no
        // message.
        typeRating(63);
        form.ProtInspectorItemChanged(false, rating, other);
        EXPECT_TRUE(shown.isEmpty());
        return false;
    });
}

TEST_F(BoardProtectionPage, AModularDeviceOffersArcFaultDetectionAndItsKindGoesWithTheBox)
{
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        EXPECT_TRUE(Shown(form, "ProtArcFault"));
        EXPECT_FALSE(Shown(form, "ProtArcFaultType"));
        auto* box = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("ProtArcFault"), false));
        form.Dataset().SetFieldValue(QStringLiteral("ProtArcFaultN"), true);
        // Ticking the box shows the row for the kind of detection, which was hidden until now.
        box->Properties().EditProperties().OnChange(box);
        EXPECT_TRUE(bool(form.DataTab.ProtArcFaultN));
        EXPECT_TRUE(Shown(form, "ProtArcFaultType"));
        EXPECT_TRUE(form.Modified());
        // Puts a kind in both copies, as a pick would, so that clearing it afterwards can be seen
        // in each.
        form.DataTab.ProtArcFaultTypeN = 2;
        form.Dataset().SetFieldValue(QStringLiteral("ProtArcFaultTypeN"), uint8_t(2));
        form.Dataset().SetFieldValue(QStringLiteral("ProtArcFaultN"), false);
        box->Properties().EditProperties().OnChange(box);
        EXPECT_FALSE(Shown(form, "ProtArcFaultType"));
        // A kind left behind by an unticked box would stay in the record with no row to show it,
        // so it goes back to 0.
        EXPECT_EQ(form.DataTab.ProtArcFaultTypeN, 0);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ProtArcFaultTypeN")).Value().toInt(), 0);
        return false;
    });
    // A moulded-case breaker has none.
    TRecTab td1 = Stored();
    // Only the kind changes, from 2 to 1; the rest of the record is that of the modular breaker.
    td1.TabData.ProtTabN = 1;
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        EXPECT_FALSE(Shown(form, "ProtArcFault"));
        return false;
    });
}

TEST_F(BoardProtectionPage, AFileOfAnotherKindIsResolvedAgainAtOpeningWithoutMarkingTheForm)
{
    TRecTab td1 = Stored();
    td1.NSData.FicConstTN.setText(QStringLiteral("DiziInter.itr")); // a switch file for a modular breaker
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    // The project's preferred file for this kind of breaker. The check below asks only that the
    // switch file is replaced, not by which one.
    window->FOptCalc.NameCons.PdjFichier.setText(QStringLiteral("DiziModulaires.dmi"));
    Edit([&](TTabForm& form) {
        EXPECT_NE(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("DiziInter.itr"));
        // The correction belongs to the opening and not to the user, so closing the form must not
        // ask to save it.
        EXPECT_FALSE(form.Modified());
        return false;
    });
    // A file of the kind stays.
    td1.NSData.FicConstTN.setText(QStringLiteral("Modulaires.dmi"));
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([&](TTabForm& form) {
        EXPECT_EQ(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("Modulaires.dmi"));
        return false;
    });
}

// The staged catalogue folder as the program's catalogue files.
class BoardCatalogueFileRow : public BoardProtectionPage {
protected:
    // Loads the staged catalogue and lends it to the window, then notes the title and maker code
    // of two modular breaker files. titles and codes run in step: index 0 is DiziModulaires.dmi,
    // index 1 the 25kA file.
    void SetUp() override
    {
        BoardProtectionPage::SetUp();
        const QString base = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/");
        fic = std::make_unique<TFicConst>(base, QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
        files = std::make_unique<TCatalogueFiles>(base, fic.get(), TCatalogueMessage{});
        window->FCatalogues = files.get();
        // The list for device kind 2, that of TD1: a file sought in the list of another kind would
        // not be found.
        const TStringListConst* list = fic->GetFilesOfTypeEx(TFicConst::IndexOfProt(2, true));
        ASSERT_NE(list, nullptr);
        for (const char* file : {"DiziModulaires.dmi", "DiziModulaires25kA.dmi"}) {
            const int i = list->ShortNameIndexOf(QLatin1String(file));
            // Fatal, because the index is used on the next two lines, and -1 would read outside
            // the list.
            ASSERT_GE(i, 0) << file;
            titles << list->Strings(i);
            // Cut to five characters, the length in which the tests expect the code in the board's
            // record.
            codes << QString::fromLatin1(list->Objects(i)->Header.CodeConstrTKR).left(5);
        }
        // An empty code would make the comparisons with the record pass without a code ever being
        // set.
        ASSERT_FALSE(codes[0].isEmpty());
        TRecTab td1 = Stored();
        // The device starts forced in mode 1, which decides what a change of file keeps.
        td1.NSData.ModeChoixProtecN = 1;
        td1.NSData.ProtecForceN = true;
        window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    }
    void TearDown() override
    {
        // The window drops its pointer before the fixture destroys the catalogue files it refers
        // to.
        window->FCatalogues = nullptr;
        BoardProtectionPage::TearDown();
    }
    static QString FileRowText(TTabForm& form)
    {
        auto* row = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("FicConstT"), false));
        return row->Properties().UnboundText;
    }
    std::unique_ptr<TFicConst> fic;
    // files was built with a raw pointer to fic. Members are destroyed in reverse order, so it
    // must stay declared after fic.
    std::unique_ptr<TCatalogueFiles> files;
    QStringList titles, codes;
};

TEST_F(BoardCatalogueFileRow, AnotherFileClearsTheChosenDeviceAndItsForcingButKeepsAForcedRating)
{
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        // A file the lists do not know shows its own name; the row takes no typing.
        EXPECT_EQ(FileRowText(form), QStringLiteral("Modulaires.dmi"));
        auto* row = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("FicConstT"), false));
        // A key handler swallows a key by setting it to null, so the test starts from a real
        // character.
        QChar key = u'x';
        row->Properties().EditProperties().OnKeyPress(row, key);
        EXPECT_EQ(key, QChar(0));

        // The title is matched without its surrounding spaces.
        EXPECT_TRUE(form.FicConstTRowValidate(false, QStringLiteral(" ") + titles[0] + QStringLiteral(" ")));
        const TRecTab& r = form.DataTab;
        EXPECT_EQ(r.NSData.FicConstTN.text(), QStringLiteral("DiziModulaires.dmi"));
        EXPECT_EQ(r.NSData.ModeChoixProtecN, 0);
        // The new file ends the forcing, though the forced rating of 63 survives this one change.
        // The device is therefore unforced when the next file is chosen, and then the rating does
        // fall to 0.
        EXPECT_FALSE(r.NSData.ProtecForceN);
        EXPECT_TRUE(r.NSData.RefInterneN.isEmpty());
        EXPECT_EQ(r.NSData.CalProtN, 63.0) << "a forced rating is kept";
        EXPECT_EQ(r.DataComplementN.ProtCodeConstTKR.text(), codes[0]);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("FicConstTN")).AsString(), QStringLiteral("DiziModulaires.dmi"));
        EXPECT_FALSE(form.Dataset().FieldByName(QStringLiteral("ProtecForceN")).AsBoolean());
        EXPECT_EQ(FileRowText(form), titles[0]);
        EXPECT_TRUE(form.ConstructeurNChange);
        EXPECT_TRUE(form.Modified());
        // The recent list holds the title as shown to the user, trimmed, and not the name of the
        // file.
        EXPECT_EQ(form.FRecentFicConstN, QStringList{titles[0]});

        // The same file again changes nothing.
        EXPECT_FALSE(form.FicConstTRowValidate(false, titles[0]));
        // An unforced device loses its rating and its families with its file.
        EXPECT_TRUE(form.FicConstTRowValidate(false, titles[1]));
        EXPECT_EQ(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("DiziModulaires25kA.dmi"));
        EXPECT_EQ(form.DataTab.NSData.CalProtN, 0.0);
        EXPECT_TRUE(form.DataTab.NSData.FamProtN1.isEmpty());
        return false;
    });
    EXPECT_EQ(Stored().NSData.FicConstTN.text(), QStringLiteral("Modulaires.dmi")) << "cancelled: nothing written";
}

TEST_F(BoardCatalogueFileRow, AnUnknownTitleIsToldAndChangesNothingAndAnEmptyOneIsOutOfCatalogue)
{
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        shown.clear();
        EXPECT_FALSE(form.FicConstTRowValidate(false, QStringLiteral("Aucun fabricant")));
        // One message naming the title as typed, and the file, the forcing and the mode all stay
        // as they were.
        EXPECT_EQ(shown, QStringList{QStringLiteral("Fichier Aucun fabricant non trouvé")});
        EXPECT_EQ(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("Modulaires.dmi"));
        EXPECT_TRUE(form.DataTab.NSData.ProtecForceN);
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 1);

        // SetUp gives the board no maker code, so one is planted here to show that the empty title
        // removes it.
        form.DataTab.DataComplementN.ProtCodeConstTKR.setText(QStringLiteral("XX"));
        // An empty title is a valid entry, unlike an unknown one: it means out of catalogue, so
        // the mode becomes 3 and the file is emptied.
        EXPECT_TRUE(form.FicConstTRowValidate(false, QString()));
        EXPECT_EQ(form.DataTab.NSData.ModeChoixProtecN, 3);
        EXPECT_TRUE(form.DataTab.NSData.FicConstTN.isEmpty());
        EXPECT_TRUE(form.DataTab.DataComplementN.ProtCodeConstTKR.isEmpty());
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ModeChoixProtecN")).Value().toInt(), 3);
        return false;
    });
}

TEST_F(BoardCatalogueFileRow, TheFileIsPickedInTheChoiceDialogAndCancelKeepsIt)
{
    const auto answer = [this](bool ok) {
        // Queued before the click, because the click does not return until the dialog closes. The
        // timer then finds the dialog as the active modal widget.
        QTimer::singleShot(0, [this, ok] {
            auto* dialog = dynamic_cast<TChoixConstFrm*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no choice dialog";
                return;
            }
            // The dialog opens on the board's present file, even though the lists do not know it.
            EXPECT_EQ(dialog->FSelectedName, QStringLiteral("Modulaires.dmi"));
            for (QTreeWidgetItemIterator it(dialog->ListViewFichiers); *it; ++it)
                if ((*it)->text(0) == titles[1])
                    dialog->ListViewFichiers->setCurrentItem(*it);
            ok ? dialog->accept() : dialog->reject();
        });
    };
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        auto* row = static_cast<platform::TcxDBEditorRow*>(form.ProtRow(QStringLiteral("FicConstT"), false));
        auto& button = static_cast<platform::TcxButtonEditProperties&>(row->Properties().EditProperties());
        answer(false);
        // Calls the editor's button handler directly. It returns once the dialog is closed, so the
        // result can be checked on the next line.
        button.OnButtonClick(row, 0);
        EXPECT_EQ(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("Modulaires.dmi"));
        answer(true);
        button.OnButtonClick(row, 0);
        EXPECT_EQ(form.DataTab.NSData.FicConstTN.text(), QStringLiteral("DiziModulaires25kA.dmi"));
        EXPECT_EQ(FileRowText(form), titles[1]);
        return false;
    });
}

TEST_F(BoardCatalogueFileRow, LeavingTheProtectionPageGivesAMissingMakerCodeFromTheFile)
{
    TRecTab td1 = Stored();
    td1.NSData.FicConstTN.setText(QStringLiteral("DiziModulaires.dmi"));
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        EXPECT_EQ(FileRowText(form), titles[0]);
        // Showing the page does not fill the code in: it is still missing here and appears only
        // when the page is left.
        EXPECT_TRUE(form.DataTab.DataComplementN.ProtCodeConstTKR.isEmpty());
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSTableau")));
        // The code found from the file goes to the record and to the dataset alike.
        EXPECT_EQ(form.DataTab.DataComplementN.ProtCodeConstTKR.text(), codes[0]);
        EXPECT_EQ(form.Dataset().FieldByName(QStringLiteral("ProtCodeConstTKRN")).AsString(), codes[0]);
        return false;
    });
}

TEST_F(BoardCatalogueFileRow, TheFileRowOfEitherInspectorTakesNoKeysTheOtherRowsDo)
{
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        // Both inspectors are tried, even though only the normal supply has a device here.
        for (const bool backup : {false, true}) {
            platform::TcxDBVerticalGrid* grid = backup ? form.ProtSInspector : form.ProtNInspector;
            struct Case {
                const char* row;
                bool dropped;
            };
            for (const Case c : {Case{"FicConstT", true}, Case{"CalProt", false}, Case{"TempoT", false}}) {
                platform::TcxCustomRow* row = form.ProtRow(QLatin1String(c.row), backup);
                // The handler belongs to the grid and serves all its rows, so the row is focused
                // first, as it would be when a user types.
                grid->SetFocusedRow(row);
                QChar key = QLatin1Char('7');
                grid->OnKeyPress(row, key);
                // A null key was swallowed. The file row drops it because its file is picked and
                // not typed, while the other two rows must let the digit through.
                EXPECT_EQ(key.isNull(), c.dropped) << c.row << " " << backup;
            }
        }
        return false;
    });
}

TEST_F(BoardCatalogueFileRow, WithoutCataloguesOfItsOwnTheProjectUsesTheProgramsFiles)
{
    TRecTab td1 = Stored();
    td1.NSData.FicConstTN.setText(QStringLiteral("DiziModulaires.dmi"));
    window->EcritTab(window->Tableaux().NoItem(QStringLiteral("TD1")), td1);
    // Takes the project's own catalogues away, so the title can come only from the program-wide
    // files set next.
    window->FCatalogues = nullptr;
    SetProgramCatalogueFiles(fic.get());
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        EXPECT_EQ(FileRowText(form), titles[0]);
        return false;
    });
    // The pointer is program-wide and fic belongs to this fixture, so it is withdrawn before the
    // test ends. The second form then checks the case with no files at all.
    SetProgramCatalogueFiles(nullptr);
    Edit([&](TTabForm& form) {
        EXPECT_TRUE(form.SelectPage(QStringLiteral("TSProtection")));
        EXPECT_EQ(FileRowText(form), QStringLiteral("DiziModulaires.dmi")) << "no files known: the file's own name";
        return false;
    });
}

// Overrides only the comparison setting, so that a test can switch it between two openings of the
// form.
struct CompareVersionServices : TMainWindowServices {
    bool Compare = false;
    bool CompareVersion() const override { return Compare; }
};

TEST_F(BoardProtectionPage, TheUpsCheckButtonShowsOnlyWithTheComparisonSettingACallingCircuitAndAUpsUpstream)
{
    window->FAmont = std::make_unique<TCAmont>();
    CompareVersionServices services;
    // Declared after the services it installs, so it ends before they are destroyed.
    TMainWindowServicesScope scope(&services);
    struct Case { bool compare, circuit, upsUpstream, shown; };
    // The first case meets all three conditions; each of the others drops one of them, and the
    // button must then stay hidden.
    for (const Case c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, true, false},
                         Case{true, true, false, false}}) {
        services.Compare = c.compare;
        // The normal side is held at false, so the case depends only on the UPS found on the
        // backup side.
        window->Amont()->FAsiTrouveN = false;
        window->Amont()->FAsiTrouveS = c.upsUpstream;
        // Starts at the opposite of the expected state, so a form that never opened fails the
        // check.
        bool shown = !c.shown;
        Edit([&](TTabForm& form) {
            if (c.circuit)
                form.RecCir = std::make_unique<TRecCir>(Feeder("F1", "TGBT", "TD1"));
            // The calling circuit is set after the form has opened, so the pages are switched away
            // and back to make the form decide again whether the button shows.
            form.PageControl->setCurrentWidget(form.TSDivers);
            form.PageControl->setCurrentWidget(form.TSTableau);
            shown = !form.btVerifASI->isHidden();
            return false;
        });
        EXPECT_EQ(shown, c.shown) << c.compare << c.circuit << c.upsUpstream;
    }
}

} // namespace
} // namespace fer::circuittest

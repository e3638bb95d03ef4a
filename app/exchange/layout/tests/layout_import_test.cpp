// The layout and SPAC imports on a new project of a shown main window, run
// from their commands with the dialog answered: one undo step, the boards
// and circuits of the fixtures, lengths in metres, the power factor and
// current of a compensated motor, the journal entry, and nothing new when
// the same file is imported again.
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "circuits/list_circuits.h"
#include "circuits/revision_indices_form.h"
#include "circuits/style_file.h"
#include "circuits/style_service.h"
#include "services/folders.h"
#include "controls/form_placement.h"
#include "platform/settings/settings_store.h"
#include "helpers/message_dialogs.h"
#include "document/afr_list_items.h"
#include "exchange/exchange_history.h"
#include "exchange/layout/implant_form.h"
#include "platform/dialogs/unattended.h"
#include "exchange/layout/tests/bim_tables_fake.h"
#include "platform/jet/jet_tables.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"
#include "projectwindow/log_dial.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "exchange/layout/tests/layout_import_fixture.h"
#include "sample_projects_fixture.h"

#include <QCoreApplication>
#include <cmath>
#include <cstring>
#include <tuple>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QFocusEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Root of the fixture files. The tests append paths with a leading slash to it: /Plan.zip for the
// packed layout export, /Plan/ for the same export's loose files and /SPAC for the folder holding
// LINEE.TXT and UTILIZZ.TXT.
const QString& kFixtures = fer::test::LayoutFixtures();

// Drives an import through its menu command rather than through the import code. Run installs a
// hook that plays the user in the dialog, the command runs with it, and the helpers then read the
// project back. What the dialog knew is copied into members, because the model is reached only
// inside the hook and the assertions come after the command has returned.
class LayoutImport : public fer::test::LayoutImportWindow {
protected:
    // Runs `command` with the dialog taking `path` and confirming.
    void Run(const char* command, const QString& path, bool expectOk = true)
    {
        // The hook captures Run's parameters by reference, so it may fire only while the
        // RunCommand call below is on the stack. Every later command that opens the dialog needs a
        // hook of its own.
        ImplantFormHook = [&](TImplantFormModel& m) {
            m.ImportPath = path;
            // A SPAC import is confirmed straight from its folder path, while a layout file has to
            // be loaded first so that its trees exist before OK is judged.
            if (!m.Spac()) {
                QString error;
                EXPECT_TRUE(m.LoadImportFile(&error)) << error.toStdString();
            }
            // With expectOk false, the && below keeps Confirm from being called at all: the dialog
            // is left unconfirmed and the command has nothing to import. That is how a test shows
            // that an incomplete choice leaves no trace.
            EXPECT_EQ(m.OkEnabled(), expectOk);
            last = m.Status;
            const bool closed = expectOk && m.Confirm();
            // Read a second time because Confirm sets the outcome. The value taken before it
            // remains when Confirm was not called.
            last = m.Status;
            leftOut = m.LeftOut;
            messages.clear();
            return closed;
        };
        window->RunCommand(QString::fromLatin1(command), nullptr);
        QCoreApplication::processEvents();
    }
    // References of the boards in list order, counted from 1. The result is not sorted, so
    // expectations such as TGBT before TD2 also fix the order in which an import adds boards.
    static QStringList Boards(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Tableaux().Count(); ++i)
            out << c.Tableaux().GetIdx(i)->Repere.text();
        return out;
    }
    // Each circuit as "board/circuit", for example TGBT/C1. The list is sorted so that comparisons
    // don't depend on the order in which the import passes create the circuits.
    static QStringList Circuits(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Circuits().Count(); ++i)
            out << c.Circuits().GetIdx(i)->Cir.TabAmont.text() + QLatin1Char('/') +
                       c.Circuits().GetIdx(i)->Repere.text();
        out.sort();
        return out;
    }
    // Finds a circuit by its reference alone, without its board, so the reference must be unique
    // in the project. A missing circuit fails the EXPECT but still returns a zeroed record, and
    // the field checks that follow then fail too instead of stopping the test.
    static TRecCir Circuit(TMDIChild& c, const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(c.LitCir(c.Circuits().NoItem(ref), rec)) << ref.toStdString();
        return rec;
    }
    QStringList messages, leftOut;
    int last = -1;
};

} // namespace

// Covers the whole round trip on one project: import, undo, then two more imports. The state
// before the first import is kept so that the undo can be compared with it, and the expected
// circuit list is reused at the end to show that a repeat adds no duplicates.
TEST_F(LayoutImport, PlanArchiveBuildsTheProjectInOneUndoStepAndAgainChangesNothing)
{
    TMDIChild& doc = NewProject();
    ASSERT_EQ(Boards(doc), QStringList{"TGBT"});
    const QStringList before = Circuits(doc);
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    EXPECT_EQ(Boards(doc), (QStringList{"TGBT", "TD2"}));
    const QStringList expected{"TD2/C3", "TD2/C4", "TGBT/B1", "TGBT/C1", "TGBT/C2", "TGBT/D1"};
    // The full list is compared, not just searched, so an extra circuit made by the import fails
    // here as well as a lost one.
    EXPECT_EQ(Circuits(doc), expected);
    // 2350 mm is 2 m, 2500 mm 2 m and 3500 mm 4 m (halves to even).
    EXPECT_EQ(Circuit(doc, "C1").DataSais.Longueur, 2);
    EXPECT_EQ(Circuit(doc, "C3").DataSais.Longueur, 2);
    EXPECT_EQ(Circuit(doc, "C4").DataSais.Longueur, 4);
    // D1's row carries 25000 mm, which divides to exactly 25 m, so unlike the three lengths above
    // it does not depend on the rounding.
    EXPECT_EQ(Circuit(doc, "D1").DataSais.Longueur, 25);
    // A 10 A motor at cos φ 0.8 with a 4 A capacitor: 8 A active, 6 - 4 = 2 A
    // reactive, cos φ = 8 / √68 = 0.970 and IB = √68 = 8.25 A.
    const TRecCir motor = Circuit(doc, "C1");
    EXPECT_EQ(motor.DataSais.TypRecepteur, 1);
    EXPECT_NEAR(motor.DataSais.CosPhi, 0.970, 0.0005);
    EXPECT_NEAR(motor.DataResult.IBC, std::sqrt(68.0), 0.02);
    // C1 stays on the board TGBT in the list above and names its busbar separately here: board and
    // busbar are two independent links of the circuit.
    EXPECT_EQ(motor.DataSais.JdbAmont.text(), QStringLiteral("B1"));
    // Three sockets: the mean utilisation factor; one heater: simultaneity back to 1.
    EXPECT_NEAR(Circuit(doc, "C3").DataSais.kUtil, 0.7, 1e-5);
    EXPECT_EQ(Circuit(doc, "C4").DataSais.KFoison, 1.0f);
    EXPECT_TRUE(
        doc.LogDial()
            ->Lines()
            .join(QLatin1Char('\n'))
            .contains(QStringLiteral(
                "Coefficient de simultanéité ≠ 1 alors que le circuit ne comporte qu'un seul récepteur. Corrigé à 1")));
    EXPECT_EQ(Circuit(doc, "C2").DataSais.zDesiCir.text(), QString::fromUtf8("Éclairage hall"));
    std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    // An ASSERT, since the lines after it index journal[0] and must not run on an empty vector.
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].IOType, TIOType::ioImportImplant);
    EXPECT_EQ(journal[0].IOStatus, 1);
    EXPECT_EQ(journal[0].IOObjet.text(), QStringLiteral("TGBT"));

    // One undo step takes the project back.
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Boards(doc), QStringList{"TGBT"});
    EXPECT_EQ(Circuits(doc), before);

    // Imported twice: the second import finds every row and creates nothing.
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    EXPECT_EQ(Boards(doc), (QStringList{"TGBT", "TD2"}));
    EXPECT_EQ(Circuits(doc), expected);
    EXPECT_EQ(last, 1);
}

// References are cut to 25 characters on import. "TABLEAU-DIVISIONNAIRE-ATELIER2" has 30 and
// becomes "TABLEAU-DIVISIONNAIRE-ATE". What matters is that every link to the board is cut the
// same way: the circuits on it, the feeder that names it and the receivers attached to them.
TEST_F(LayoutImport, ThirtyCharacterReferencesImportUnderTheirFirst25)
{
    TMDIChild& doc = NewProject();
    const QString longName = QStringLiteral("TABLEAU-DIVISIONNAIRE-ATELIER"); // 29
    const QString name30 = longName + QLatin1Char('2');
    ASSERT_EQ(name30.size(), 30);
    // The name is replaced in every .csv of the archive, so the rows of the different files still
    // agree with one another on the long name. Changing one file alone would test a broken link
    // instead of a cut one.
    const QString zip = EditedPlan([&](const QString& file, QString& text) {
        if (file.endsWith(QLatin1String(".csv")))
            text.replace(QStringLiteral("TD2"), name30);
    });
    Run("ActImpExpImplant", zip);
    const QString cut = name30.left(25);
    EXPECT_EQ(Boards(doc), (QStringList{"TGBT", cut}));
    EXPECT_EQ(Circuit(doc, "C3").DataSais.TabAmont.text(), cut);
    EXPECT_EQ(Circuit(doc, "C4").DataSais.TabAmont.text(), cut);
    EXPECT_EQ(Circuit(doc, "D1").CtrlX2.RepAval.text(), cut);
    EXPECT_NEAR(Circuit(doc, "C3").DataSais.kUtil, 0.7, 1e-5) << "the receivers still follow their circuit";
    EXPECT_TRUE(doc.LogDial()->Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Le repère sera tronqué.")));
}

// A length the record cannot hold (negative, beyond 32,767 m) is refused at
// its row and named; the circuit keeps its own and the other rows come in.
TEST_F(LayoutImport, ALengthOutOfRangeIsRefusedAtItsRow)
{
    // D1's two lengths are spoilt in one row: -2350 mm is negative, and 99999999999 mm is about
    // 100,000,000 m, far beyond 32,767. Both must be reported, so the first refusal may not end
    // the reading of the row.
    TMDIChild& doc = NewProject();
    const QString zip = EditedPlan([&](const QString& file, QString& text) {
        if (file == QLatin1String("Circuit.csv"))
            text.replace(QStringLiteral("TGBT;D1;D\u00e9part TD2;;4;1;25000;25000;"),
                         QStringLiteral("TGBT;D1;D\u00e9part TD2;;4;1;-2350;99999999999;"));
    });
    Run("ActImpExpImplant", zip);
    const TRecCir d1 = Circuit(doc, "D1");
    // Neither bad value may arrive in a disguised form: 32767 would mean that the excessive length
    // had been clamped to the limit, and a negative Dist1erRecep that the minimum had been stored
    // as it came.
    EXPECT_NE(d1.DataSais.Longueur, 32767);
    EXPECT_GE(d1.DataSais.Dist1erRecep, 0);
    const QString log = doc.LogDial()->Lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("LongueurMax = 1e+11 mm hors des limites d'une longueur")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("LongueurMin = -2350 mm hors des limites d'une longueur")))
        << log.toStdString();
    // C3 hangs on TD2, the board that D1 feeds. Its presence shows that the refused lengths did
    // not cost D1's row, its board or the circuits below it.
    EXPECT_EQ(Circuit(doc, "C3").DataSais.TabAmont.text(), QStringLiteral("TD2"));
}

// A SPAC folder whose files are not text (a garbage file) imports nothing and says which file.
TEST_F(LayoutImport, ASpacFileThatIsNotTextIsSaid)
{
    TMDIChild& doc = NewProject();
    QTemporaryDir dir;
    // Both files must exist for the import to start. LINEE.TXT gets four characters of plain text,
    // so that UTILIZZ.TXT is the one that has to be named in the message.
    for (const char* name : {"LINEE.TXT", "UTILIZZ.TXT"}) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray garbage(4096, '\0');
        // 7919 is odd, so i * 7919 modulo 256 runs through all 256 byte values, 16 times over the
        // 4096 bytes. The content is the same on every run and includes NUL and other control
        // bytes. The product stays near 32 million at most, well inside an int.
        for (int i = 0; i < garbage.size(); ++i)
            garbage[i] = char((i * 7919) & 0xFF);
        f.write(QByteArray(name) == "LINEE.TXT" ? QByteArray("TGBT") : garbage);
    }
    QString said;
    // This test installs its own hook instead of calling Run because it needs to replace
    // ShowMessage and collect the text before Confirm is called.
    ImplantFormHook = [&](TImplantFormModel& m) {
        m.ImportPath = dir.path();
        m.ShowMessage = [&](const QString& text) { said += text; };
        return m.Confirm();
    };
    window->RunCommand(QStringLiteral("ActImpExpSPAC"), nullptr);
    EXPECT_TRUE(said.contains(QStringLiteral("UTILIZZ.TXT n'est pas un fichier SPAC lisible"))) << said.toStdString();
    EXPECT_EQ(doc.Circuits().Count(), 0);
}

// The first import creates C3; the test then locks it with values that the file does not hold, 99A
// and 77 m where the import gave 2 m. After the second import an unlocked circuit would show the
// file's values again, so unchanged fields prove that the lock was respected.
TEST_F(LayoutImport, LockedCircuitsKeepTheirData)
{
    TMDIChild& doc = NewProject();
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    TRecCir c3 = Circuit(doc, "C3");
    c3.DataSais.Verrou = true;
    c3.DataSais.Consommation.setText(QStringLiteral("99A"));
    c3.DataSais.Longueur = 77;
    // The edited record has to be written back: Circuit returns a copy, and changing c3 alone
    // would leave the project as it was.
    ASSERT_TRUE(doc.EcritCir(doc.Circuits().NoItem(QStringLiteral("C3")), c3, false, nullptr));
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    EXPECT_EQ(Circuit(doc, "C3").DataSais.Consommation.text(), QStringLiteral("99A"));
    EXPECT_EQ(Circuit(doc, "C3").DataSais.Longueur, 77);
    EXPECT_TRUE(doc.LogDial()
                    ->Lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Circuit verrouillé la mise à jour n'est pas effectuée")));
}

// A data error lowers the status without stopping the import: the message is logged, the circuit
// is still made and the journal keeps status 2 instead of 1.
TEST_F(LayoutImport, DataErrorsAreJournalledWithTheirStatus)
{
    TMDIChild& doc = NewProject();
    // A receiver without power factor: logged, the circuit still built, status 2.
    const QString zip = EditedPlan([](const QString& file, QString& text) {
        // Only the value between 0.2 and 6 is emptied, which is the power factor. The longer
        // search text is needed because 0.9 occurs twice in the row and the first one must stay.
        if (file == QLatin1String("Recept.csv"))
            text.replace(QStringLiteral(";16A;0.9;0.2;0.9;6"), QStringLiteral(";16A;0.9;0.2;;6"));
    });
    Run("ActImpExpImplant", zip);
    EXPECT_EQ(last, 2);
    EXPECT_TRUE(Circuits(doc).contains(QStringLiteral("TD2/C3")));
    EXPECT_TRUE(doc.LogDial()->Lines().join(QLatin1Char('\n')).contains(QStringLiteral(": Cosinus φ non défini")));
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].IOStatus, 2);
}

// Runs the command twice on one project: first on a folder with a single file, where OK must stay
// off, then on the complete folder. The journal must end with one entry, so the unconfirmed
// attempt may not have written any.
TEST_F(LayoutImport, SpacFolderBuildsOneBoardAndThreeCircuits)
{
    TMDIChild& doc = NewProject();
    const QStringList before = Circuits(doc);
    // OK needs both files in the folder.
    QTemporaryDir half;
    QFile::copy(kFixtures + QStringLiteral("/SPAC/LINEE.TXT"), QDir(half.path()).filePath(QStringLiteral("LINEE.TXT")));
    // expectOk is false: Run checks that OK is disabled and leaves the dialog without calling
    // Confirm.
    Run("ActImpExpSPAC", half.path(), false);
    EXPECT_TRUE(TGestionExchangeHistory::Of(&doc).Entries().empty());

    Run("ActImpExpSPAC", kFixtures + QStringLiteral("/SPAC"));
    EXPECT_EQ(Boards(doc), (QStringList{"TGBT", "TD1"}));
    EXPECT_EQ(Circuits(doc), (QStringList{"TD1/L2", "TD1/L3", "TGBT/L1"}));
    EXPECT_EQ(Circuit(doc, "L2").DataSais.Longueur, 18);
    EXPECT_EQ(Circuit(doc, "L3").DataSais.TypRecepteur, 1);
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].IOType, TIOType::ioImportSPAC);
    EXPECT_EQ(journal[0].IOStatus, 1);
    // As with the layout archive, one undo must take away the board TD1 and its circuits together.
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Boards(doc), QStringList{"TGBT"});
    EXPECT_EQ(Circuits(doc), before);
}

// A SPAC folder whose result would not hold against the project before it
// (here the feeder of TD1 put on TD1) is refused whole and undone.
TEST_F(LayoutImport, ASpacFolderThatWouldLoopIsRefusedWholeAndUndone)
{
    // The first import builds a valid project in which L1 feeds TD1 from TGBT. The second moves L1
    // onto TD1 itself, so that TD1 would be fed from its own circuit. The check therefore has to
    // judge the result of the import and not just the rows of the file.
    TMDIChild& doc = NewProject();
    Run("ActImpExpSPAC", kFixtures + QStringLiteral("/SPAC"));
    ASSERT_EQ(Circuits(doc), (QStringList{"TD1/L2", "TD1/L3", "TGBT/L1"}));
    QTemporaryDir looped;
    for (const char* name : {"LINEE.TXT", "UTILIZZ.TXT"}) {
        QFile in(kFixtures + QStringLiteral("/SPAC/") + QLatin1String(name));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray text = in.readAll();
        // The file has fixed-width columns, so the new text is as long as the old one: "30" padded
        // to 4 characters, then the board padded to 25. A shorter replacement would shift the
        // columns after it and the line would be read wrongly.
        if (QLatin1String(name) == QLatin1String("LINEE.TXT"))
            text.replace("30  TGBT                     ", "30  TD1                      ");
        QFile out(QDir(looped.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    }
    // Drops the messages of the first import, so that the text searched below can come only from
    // the refused one.
    dialogs.clear();
    Run("ActImpExpSPAC", looped.path());
    EXPECT_EQ(Circuits(doc), (QStringList{"TD1/L2", "TD1/L3", "TGBT/L1"}));
    // The import ran and was then rejected, so it reports 2 and not success, although the circuits
    // are as they were before.
    EXPECT_EQ(last, 2);
    const QString said = dialogs.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        said.contains(QStringLiteral("Le tableau TD1 serait alimenté depuis sa propre arborescence (bouclage)")))
        << said.toStdString();
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    // The refused import keeps its own journal entry, marked IOCanceled, while its data is undone.
    // The undo must therefore not remove the entry along with the boards and circuits.
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_TRUE(journal[1].IOCanceled);
}

// Two files of zero bytes satisfy the test for OK, which asks that they exist, yet they hold no
// circuit. The import must then say so in a box and record a status other than 1, so that an empty
// result is not taken for a success.
TEST_F(LayoutImport, ASpacFolderThatImportsNothingIsNoSuccess)
{
    TMDIChild& doc = NewProject();
    QTemporaryDir dir;
    for (const char* name : {"LINEE.TXT", "UTILIZZ.TXT"}) {
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool said = false;
    ImplantFormHook = [&](TImplantFormModel& m) {
        m.ImportPath = dir.path();
        // The flag is or-ed with its earlier value, because a later message without the expected
        // words would otherwise reset it.
        m.ShowMessage = [&](const QString& text) { said = said || text.contains(QStringLiteral("Aucun circuit")); };
        EXPECT_TRUE(m.OkEnabled());
        return m.Confirm();
    };
    window->RunCommand(QStringLiteral("ActImpExpSPAC"), nullptr);
    EXPECT_TRUE(said);
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].IOStatus, 1);
}

// Works on a real form built over a model, without the command or the hook, to check what the
// widgets do: Return in the file box loads the file, the tree is filled, and the check boxes
// control OK.
TEST_F(LayoutImport, TheDialogShowsTheNetworkAndReturnInTheFileBoxDoesNotConfirm)
{
    TMDIChild& doc = NewProject();
    TImplantFormModel model(&doc, TImplantMode::Layout);
    model.SetConfig(TCfgImportImpl{});
    TImplantForm form(model, nullptr);
    form.show();
    auto* file = form.findChild<QLineEdit*>(QStringLiteral("dxMRUEdit1"));
    ASSERT_NE(file, nullptr);
    file->setFocus();
    file->setText(kFixtures + QStringLiteral("/Plan.zip"));
    // Return in a dialog normally triggers its default button. Here it must be consumed by the
    // file box: the tree gets loaded, but the form stays open and the project still has its one
    // board.
    QTest::keyClick(file, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isVisible()) << "Return took the file without importing";
    EXPECT_EQ(Boards(doc), QStringList{"TGBT"});
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeListReseauNormal"));
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("TGBT"));
    EXPECT_EQ(root->checkState(0), Qt::Checked) << "the project has the root";
    // Below it: the feeder of TD2 with TD2, the busbar with the motor, the lighting.
    QStringList kinds;
    // Looks at the direct children of the root only and joins column 0, the reference, with column
    // 3, the kind of circuit. D1 and B1 must both hang immediately below TGBT.
    for (int i = 0; i < root->childCount(); ++i)
        kinds << root->child(i)->text(0) + QLatin1Char(':') + root->child(i)->text(3);
    EXPECT_TRUE(kinds.contains(QStringLiteral("D1:Circuit distribution")))
        << kinds.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(kinds.contains(QStringLiteral("B1:Circuit jeu de barres")))
        << kinds.join(QLatin1Char(' ')).toStdString();
    auto* ok = form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isEnabled());
    // Unchecking the root leaves nothing selected: OK goes off.
    root->setCheckState(0, Qt::Unchecked);
    // The tree reports the change through its signal, so the button is already up to date when
    // setCheckState returns; no event loop is run in between.
    EXPECT_FALSE(ok->isEnabled());
}

// Stops an import midway and checks that nothing of it remains. TD2 is still present right after
// Confirm, inside the hook, and gone once the command has returned, so the undo belongs to the
// command's work after the dialog and not to Confirm.
TEST_F(LayoutImport, AnAbortBetweenPassesIsUndoneInTheSameStep)
{
    TMDIChild& doc = NewProject();
    const QStringList before = Circuits(doc);
    int asked = 0;
    ImplantFormHook = [&](TImplantFormModel& m) {
        m.ImportPath = kFixtures + QStringLiteral("/Plan.zip");
        QString error;
        EXPECT_TRUE(m.LoadImportFile(&error));
        // The check of the circuits and the distributions run; the terminal pass stops.
        m.AskAbort = [&] { return ++asked > 6 + 2; };
        const bool closed = m.Confirm();
        EXPECT_TRUE(Boards(doc).contains(QStringLiteral("TD2"))) << "the distributions pass wrote its board";
        last = m.Status;
        return closed;
    };
    window->RunCommand(QStringLiteral("ActImpExpImplant"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_NE(last, 1);
    // The stopped import is refused and its step undone as a whole.
    EXPECT_EQ(Boards(doc), QStringList{"TGBT"});
    EXPECT_EQ(Circuits(doc), before);
}

// The status combines two independent findings. Success is 1, a data error adds 1 and a tree error
// adds 4: 1 + 1 = 2, 1 + 4 = 5 and 1 + 1 + 4 = 6. The table runs through all four combinations on
// the same project.
TEST_F(LayoutImport, TheJournalStatusTellsDataAndTreeErrorsApart)
{
    struct {
        bool dataError, treeError;
        int status;
    } cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 5}, {true, true, 6}};
    TMDIChild& doc = NewProject();
    const QString broken = EditedPlan([](const QString& file, QString& text) {
        if (file == QLatin1String("Recept.csv"))
            text.replace(QStringLiteral(";16A;0.9;0.2;0.9;6"), QStringLiteral(";16A;0.9;0.2;;6"));
    });
    // LayoutImportHost gives shared hooks, so the original CheckArbo is saved here and put back
    // after the loop. There is no ASSERT in between, as its early return would leave the
    // replacement installed for later tests.
    const auto checkArbo = LayoutImportHost().CheckArbo;
    for (const auto& c : cases) {
        // Replaces the real tree check by a fixed answer, which allows a tree error to be reported
        // for an archive whose tree is sound. Returning true means that an error was found.
        LayoutImportHost().CheckArbo = [&](TProjectDocument&) { return c.treeError; };
        Run("ActImpExpImplant", c.dataError ? broken : kFixtures + QStringLiteral("/Plan.zip"));
        EXPECT_EQ(last, c.status) << c.dataError << c.treeError;
    }
    LayoutImportHost().CheckArbo = checkArbo;
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    // Each of the four runs adds its entry, including those that ended with errors; the last one
    // has both.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[3].IOStatus, 6);
}

namespace {

using layout_tests::TBimTables;

// Fifteen columns, and the rows added in BimExport give their values in exactly this order. Moving
// or inserting a column here means changing both rows as well.
const QStringList kSourceColumns{"SrcRepere",   "SrcDesignation", "SrcActive", "SrcNormale",   "SrcPuissance",
                                 "SrcSchema",   "SrcUTransfo",    "SrcNature", "SrcCabContenu", "RepereTGBT",
                                 "SrcFrequence", "GUID_",         "NBSources", "NBSourceActMin", "NBSourceActMax"};

// A normal transformer S1 of 800 kVA feeding TGBT and a 410 V backup S2 on the same board.
TBimTables BimExport(int normalNature = 1)
{
    // S1 and S2 share the board TGBT and differ in SrcNormale, 1 for the normal supply and 0 for
    // the backup. Their voltages, 400 and 410, differ on purpose for the tests: that is what makes
    // the import give the backup a main board of its own.
    TBimTables t;
    t.Add("Source", kSourceColumns,
          {{"S1", "Transfo 1", qint64(1), qint64(1), qint64(800), qint64(3), qint64(400), qint64(normalNature),
            qint64(2), "TGBT", qint64(50), "{BIM-S1}", qint64(1), qint64(1), qint64(1)},
           {"S2", "Groupe", qint64(1), qint64(0), qint64(250), qint64(3), qint64(410), qint64(2), qint64(2), "TGBT",
            qint64(50), "{BIM-S2}", qint64(1), qint64(1), qint64(1)}});
    // Impedances for the normal supply of TGBT. They count when S1 is given nature 4, a supply
    // described by R and X; with the default nature 1 the row is simply there.
    t.Add("SourceRX", {"SrcNormale", "RepereTGBT", "R1PhPh", "R0PhPh", "XPhPh", "XPh"},
          {{qint64(1), "TGBT", 2.5, 2.5, 7.0, 7.0}});
    return t;
}

// Adds the two questions that a BIM import asks. The tables are handed to the model as an open
// source built in memory, so projet.fbim is just a path and no such file is written.
class BimImport : public LayoutImport {
protected:
    // Runs the BIM command on an export of `tables`, the mode question
    // answered `mode` and the GUID question `guidYes`; the confirmation's
    // result in `confirmed`.
    void RunBim(TBimTables tables, int mode, bool guidYes = true)
    {
        asked.clear();
        // The tables and answers are copied into the hook, the members asked and confirmed are
        // reached through this. The lambda is mutable because the captured tables would otherwise
        // be const inside it.
        ImplantFormHook = [&, tables, mode, guidYes](TImplantFormModel& m) mutable {
            m.ImportPath = tmp.filePath(QStringLiteral("projet.fbim"));
            auto source = std::make_unique<TLayoutSource>();
            source->OpenTables(tables, m.ImportPath);
            m.UseSource(std::move(source));
            m.AskSupplyImportMode = [&, mode](const QString& project, bool canCreate) {
                // Records how the question was put, not just that it was. "mode projet +" means
                // that a project was named and creating one was allowed; "mode - +" means that
                // there was no project to update.
                asked << QStringLiteral("mode %1 %2").arg(project.isEmpty() ? "-" : "projet", canCreate ? "+" : "-");
                return mode;
            };
            m.AskGuidMismatch = [&, guidYes] {
                asked << QStringLiteral("guid");
                return guidYes;
            };
            EXPECT_TRUE(m.OkEnabled());
            confirmed = m.Confirm();
            return confirmed;
        };
        window->RunCommand(QStringLiteral("ActImpFBim"), nullptr);
        QCoreApplication::processEvents();
    }
    QStringList asked;
    bool confirmed = false;
};

} // namespace

// Mode 100 updates the open project. The test follows the change through everything that depends
// on it: the normal supply, the board that names it, the new backup supply with its own board, and
// one undo that takes all of it back.
TEST_F(BimImport, TheOpenProjectsSuppliesAreUpdatedInOneUndoStep)
{
    TMDIChild& doc = NewProject();
    // A copy and not a reference: the record in the project is overwritten by the import, and the
    // original values are needed again after the undo.
    const TRecSource before = doc.SourceNormale()->FData;
    ASSERT_FALSE(doc.SecoursExiste());
    RunBim(BimExport(), 100);
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(asked, (QStringList{"mode projet +", "guid"})) << "no GUID to compare for a new backup supply";
    const TRecSource& n = doc.SourceNormale()->FData;
    EXPECT_EQ(n.Repere.text(), QStringLiteral("S1"));
    EXPECT_EQ(n.PSource, 800);
    EXPECT_EQ(n.GUID.text(), QStringLiteral("{BIM-S1}"));
    EXPECT_TRUE(bool(n.ARecalculer));
    // The main board follows its supply's new reference.
    TRecTab tgbt{};
    ASSERT_TRUE(doc.LitTab(doc.TableauxItems().NoItem(QStringLiteral("TGBT")), tgbt));
    EXPECT_EQ(tgbt.TabData.CircAmontN.text(), QStringLiteral("S1"));
    // A backup supply the project lacked: made, with its own main board
    // (other voltage on the same board).
    ASSERT_TRUE(doc.SecoursExiste());
    const TSourceData* s = doc.SourceSecours();
    EXPECT_EQ(s->FData.Repere.text(), QStringLiteral("S2"));
    EXPECT_EQ(s->FData.UTransfo, 410);
    EXPECT_EQ(s->FTabAval.TabData.RepTab.text(), QStringLiteral("TGBTS"));
    ASSERT_TRUE(doc.LitTab(doc.TableauxItems().NoItem(QStringLiteral("TGBT")), tgbt));
    EXPECT_TRUE(tgbt.TabData.CircAmontS.isEmpty()) << "the normal main board is not fed by the other voltage";

    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(doc.SourceNormale()->FData.Repere.text(), before.Repere.text());
    EXPECT_EQ(doc.SourceNormale()->FData.PSource, before.PSource);
    EXPECT_FALSE(doc.SecoursExiste());
}

// There are two ways of backing out: answer 2 to the mode question, or agree to the update with
// 100 and then refuse the differing GUID. Both must make Confirm return false and leave supply,
// backup and journal untouched. The cases share one project, so a trace left by the first would
// show in the second.
TEST_F(BimImport, CancelOrADifferentGuidRefusedKeepsTheDialogOpenAndTheProject)
{
    struct Case {
        const char* name;
        int mode;
        bool guidYes;
    } cases[] = {{"cancel", 2, true}, {"GUID refused", 100, false}};
    TMDIChild& doc = NewProject();
    const TRecSource before = doc.SourceNormale()->FData;
    for (const Case& c : cases) {
        RunBim(BimExport(), c.mode, c.guidYes);
        EXPECT_FALSE(confirmed) << c.name;
        EXPECT_EQ(doc.SourceNormale()->FData.Repere.text(), before.Repere.text()) << c.name;
        EXPECT_EQ(doc.SourceNormale()->FData.PSource, before.PSource) << c.name;
        EXPECT_FALSE(doc.SecoursExiste()) << c.name;
        EXPECT_TRUE(TGestionExchangeHistory::Of(&doc).Entries().empty()) << c.name;
    }
}

// With nature 4 the supply is defined by its impedances instead of by a transformer's power. The
// SourceRX values 2.5 and 7.0 must arrive in R1PhPhG and XPhPhG, and ImpedGforce must be set along
// with them.
TEST_F(BimImport, ASupplyFedByRAndXTakesTheBoardsLoops)
{
    TMDIChild& doc = NewProject();
    RunBim(BimExport(4), 100);
    EXPECT_TRUE(confirmed);
    const TRecSource& n = doc.SourceNormale()->FData;
    EXPECT_EQ(n.NatSource, 4);
    EXPECT_FLOAT_EQ(n.R1PhPhG, 2.5f);
    EXPECT_FLOAT_EQ(n.XPhPhG, 7.0f);
    EXPECT_TRUE(bool(n.ImpedGforce));
}

// Mode 101 makes a new project out of the supplies. The same import must then carry on into that
// project, which is why its journal is expected to hold the entry.
TEST_F(BimImport, WithoutAProjectTheExportsSuppliesMakeANewOne)
{
    // The default standard's tables, which a supply made without its dialog loads.
    for (const char* ext : {".pse", ".dat", ".cof"}) {
        const QString name = QStringLiteral("Config/C1510002") + QLatin1String(ext);
        // QFile::copy refuses to overwrite, so a file left in the install folder would make the
        // copy fail; it is removed first. A failed removal of a missing file does not matter.
        QFile::remove(install + name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + name, install + name));
    }
    TMainFerlan5& w = shown();
    ASSERT_TRUE(w.ProjectWindows().isEmpty());
    RunBim(BimExport(), 101);
    EXPECT_TRUE(confirmed) << dialogs.join(QLatin1Char('|')).toStdString();
    // value(0) gives an empty string if no question was asked, so the comparison fails in the
    // normal way instead of reading past the list.
    EXPECT_EQ(asked.value(0), QStringLiteral("mode - +")) << "only the creation is offered";
    ASSERT_EQ(w.ProjectWindows().size(), 1);
    TMDIChild& doc = *w.ProjectWindows().constFirst();
    EXPECT_EQ(doc.SourceNormale()->FData.Repere.text(), QStringLiteral("S1"));
    EXPECT_EQ(doc.SourceNormale()->FData.PSource, 800);
    EXPECT_TRUE(doc.SecoursExiste());
    EXPECT_EQ(doc.SourceSecours()->FData.Repere.text(), QStringLiteral("S2"));
    // The import went on into the new project: its journal has the entry.
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].IOType, TIOType::ioImportFBIM);
}

// A refused import into the project the BIM supplies made is undone there,
// down to the project as the supplies made it, and never saved.
TEST_F(BimImport, WithoutAProjectARefusedImportIsUndoneInTheNewProject)
{
    for (const char* ext : {".pse", ".dat", ".cof"}) {
        const QString name = QStringLiteral("Config/C1510002") + QLatin1String(ext);
        QFile::remove(install + name);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + name, install + name));
    }
    TMainFerlan5& w = shown();
    TBimTables tables = BimExport();
    const auto columns = [](int n) {
        QStringList c;
        for (int i = 1; i <= n; ++i)
            c << QStringLiteral("c%1").arg(i);
        return c;
    };
    // Builds a row of n empty cells and fills the given ones. Columns are numbered from 1 as in
    // the table layout, hence the minus one: {4, "S1"} lands at index 3. The columns are merely
    // named c1 to cn, so what counts is the position of a value.
    const auto row = [](int n, const std::vector<std::pair<int, QString>>& cells) {
        QVariantList r;
        for (int i = 0; i < n; ++i)
            r << QString();
        for (const auto& [col, value] : cells)
            r[col - 1] = value;
        return r;
    };
    // TD2 fed by D1, which the file puts on TD2 itself.
    tables.Add("Tableau", columns(24),
               {row(24, {{1, "TGBT"}, {4, "S1"}, {14, "1"}}), row(24, {{1, "TD2"}, {4, "D1"}, {14, "1"}})});
    // D1 stands on TD2 while the Tableau row of TD2 names D1 as its feeder, which closes the loop.
    // C3 is an ordinary circuit beside it; it must disappear too, since the refusal covers the
    // whole import.
    tables.Add("Circuit", columns(29),
               {row(29, {{1, "TD2"}, {2, "D1"}, {5, "4"}, {6, "1"}, {19, "6"}}),
                row(29, {{1, "TD2"}, {2, "C3"}, {5, "6"}, {6, "1"}, {19, "2"}})});
    bool refused = false;
    QStringList made;
    ImplantFormHook = [&](TImplantFormModel& m) {
        m.ImportPath = tmp.filePath(QStringLiteral("projet.fbim"));
        auto source = std::make_unique<TLayoutSource>();
        source->OpenTables(tables, m.ImportPath);
        m.UseSource(std::move(source));
        m.AskSupplyImportMode = [](const QString&, bool) { return 101; };
        // The boards of the project as the supplies made it.
        m.ProjectCreated = [&made](TProjectDocument* d) { made = Boards(*dynamic_cast<TMDIChild*>(d)); };
        EXPECT_FALSE(m.NormalTree.empty());
        // Guards front() on an empty tree. An ASSERT cannot do that here, because it returns
        // without a value and the hook has to return a bool.
        if (!m.NormalTree.empty())
            m.SelectTreeDistribution(true, m.NormalTree.front(), true);
        const bool closed = m.Confirm();
        refused = m.Refused;
        return closed;
    };
    window->RunCommand(QStringLiteral("ActImpFBim"), nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(w.ProjectWindows().size(), 1);
    TMDIChild& doc = *w.ProjectWindows().constFirst();
    EXPECT_TRUE(refused);
    ASSERT_TRUE(made.contains(QStringLiteral("TGBT")));
    // The undo goes back to the supplies' project and no further: the new window stays open with
    // S1 and its boards, but without any circuit from the file.
    EXPECT_EQ(Boards(doc), made);
    EXPECT_TRUE(Circuits(doc).isEmpty()) << Circuits(doc).join(' ').toStdString();
    EXPECT_EQ(doc.SourceNormale()->FData.Repere.text(), QStringLiteral("S1"));
    const QString said = dialogs.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        said.contains(QStringLiteral("Le tableau TD2 serait alimenté depuis sa propre arborescence (bouclage)")))
        << said.toStdString();
    // This message would mean that the refused import could not be rolled back, in which case the
    // comparisons above would no longer describe a proper undo.
    EXPECT_FALSE(said.contains(QStringLiteral("n'a pu être annulée"))) << said.toStdString();
}

namespace {

// Makes one fixed-width record ended by CR LF. The loop follows the widths, so missing fields
// become blanks and surplus ones are dropped; a field that is too long is cut. "TD1" in a width of
// 25 becomes three letters and 22 spaces.
QString Fixed(const QStringList& fields, const std::vector<int>& widths)
{
    QString line;
    for (size_t i = 0; i < widths.size(); ++i)
        line += fields.value(int(i)).leftJustified(widths[i], QLatin1Char(' '), true);
    return line + QStringLiteral("\r\n");
}

// A SPAC folder in `dir` of those lines and uses, each given by its fields.
void WriteSpacFolder(const QTemporaryDir& dir, const std::vector<QStringList>& lines,
                     const std::vector<QStringList>& uses)
{
    // Column widths of the two files, adding up to 166 characters for a line of LINEE.TXT and 120
    // for one of UTILIZZ.TXT, without the line end. The fields in the tests' rows follow these
    // columns in order.
    const std::vector<int> lineW{25, 50, 25, 4, 25, 2, 25, 4, 4, 1, 1};
    const std::vector<int> useW{25, 50, 25, 2, 12, 2, 4};
    for (const auto& [name, rows, widths] : {std::tuple{"LINEE.TXT", &lines, &lineW}, std::tuple{"UTILIZZ.TXT", &uses, &useW}}) {
        QString text;
        for (const QStringList& fields : *rows)
            text += Fixed(fields, *widths);
        QFile f(QDir(dir.path()).filePath(QLatin1String(name)));
        // An ASSERT in this helper leaves the helper only. The calling test goes on, and its own
        // checks on the imported circuits then fail.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written in a single-byte code page so that one character is one byte. In UTF-8 an
        // accented letter would take two and push every later column of its line out of place.
        f.write(platform::toCp1252(text));
    }
}

} // namespace

// The use of an unknown kind must be reported and left out of both the count and the current. With
// U2X included, L2 would have 3 receivers and 30 A over three phases, 10 A, instead of 2 receivers
// and 6.67 A.
TEST_F(LayoutImport, SpacUsesCountPerPhaseAndAnUnknownKindIsReported)
{
    TMDIChild& doc = NewProject();
    QTemporaryDir dir;
    // Two single-phase 10 A uses on a three-phase line, and one of no kind.
    WriteSpacFolder(dir,
                    {{"L1", "DM TD1", "", "30", "TGBT", "4", "", "0", "0", "0", "0"},
                     {"L2", "Prises", "", "18", "TD1", "4", "", "0", "0", "0", "0"}},
                    {{"TD1", "Tableau", "L1", "6", "", "4", ""},
                     {"U2A", "Prise A", "L2", "2", "10A", "6", "1"},
                     {"U2B", "Prise B", "L2", "2", "10A", "6", "1"},
                     {"U2X", "Inconnu", "L2", "0", "10A", "6", "1"}});
    Run("ActImpExpSPAC", dir.path());
    ASSERT_TRUE(Circuits(doc).contains(QStringLiteral("TD1/L2")));
    // 10 A on one phase each: 20 A over three phases.
    EXPECT_NEAR(Circuit(doc, "L2").DataResult.IBC, 20.0 / 3, 0.05);
    EXPECT_EQ(Circuit(doc, "L2").DataSais.NbRecept, 2);
    EXPECT_TRUE(doc.LogDial()
                    ->Lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Erreur à l'importation du récepteur U2X, type inconnu")));
    // The unknown kind counts as a data error, so the status is 2 even though the circuit was
    // built from its other two uses.
    EXPECT_EQ(last, 2);
}

TEST_F(LayoutImport, ACircuitOnABusbarTheProjectLacksCreatesTheBusbarAndItsReturn)
{
    TMDIChild& doc = NewProject();
    // C2 hangs on a busbar B9 that no row holds.
    const QString zip = EditedPlan([](const QString& file, QString& text) {
        if (file == QLatin1String("Circuit.csv")) {
            QStringList rows = text.split(QStringLiteral("\r\n"));
            for (QString& row : rows)
                if (row.contains(QStringLiteral(";C2;"))) {
                    // Field 4 of a Circuit.csv row, index 3, names the busbar the circuit hangs
                    // on. The row is found by ";C2;", that is by its reference, and is split and
                    // joined with the same separators so that all its other fields keep their
                    // positions.
                    QStringList f = row.split(QLatin1Char(';'));
                    f[3] = QStringLiteral("B9");
                    row = f.join(QLatin1Char(';'));
                }
            text = rows.join(QStringLiteral("\r\n"));
        }
    });
    Run("ActImpExpImplant", zip);
    // Indexes in the lists start at 1, so anything above 0 means that the busbar was found.
    // ActImpExpImplant had to create it, since no row of the archive describes B9.
    ASSERT_GT(doc.Circuits().NoItem(QStringLiteral("B9")), 0);
    EXPECT_EQ(Circuit(doc, "B9").DataSais.TypRecepteur, 10);
    int returns = 0;
    // The return is kept among the associated circuits, with kind 12 and RepAval naming its
    // busbar. Both conditions are needed, because the same list holds other kinds and the returns
    // of other busbars.
    for (int i = 1; i <= doc.CircuitsAsso().Count(); ++i) {
        TRecCir a{};
        if (doc.LitCirAss(i, a) && a.DataSais.TypRecepteur == 12 && a.CtrlX2.RepAval.text() == QStringLiteral("B9"))
            ++returns;
    }
    EXPECT_EQ(returns, 1);
    // Again: the busbar is found, nothing more is made.
    Run("ActImpExpImplant", zip);
    int after = 0;
    for (int i = 1; i <= doc.CircuitsAsso().Count(); ++i) {
        TRecCir a{};
        if (doc.LitCirAss(i, a) && a.DataSais.TypRecepteur == 12 && a.CtrlX2.RepAval.text() == QStringLiteral("B9"))
            ++after;
    }
    EXPECT_EQ(after, 1);
}

// Each receiver a busbar trunking feeds directly becomes a circuit of its own
// on it, named after the trunking and the receiver's number as the row types
// them: a receiver whose circuit would bear the name of an earlier one's under
// the project's rule is refused at its row, the earlier one kept as it came.
TEST_F(LayoutImport, AReceiverOnABusbarTrunkingWhoseCircuitWouldBearAnothersNameIsRefusedAtItsRow)
{
    // One row of Recept.csv, reduced to what the cases vary. The trunking is kept as typed because
    // the difference between cep1 and CEP1 is the very thing under test.
    struct Receiver {
        int id;
        const char* trunking; // its AffectCEP as typed
        const char* guid;
    };
    struct Case {
        const char* what;
        std::vector<Receiver> receivers;
        // "trunking/circuit" of the circuits on CEP1 with their GUIDs, then the rows left out.
        QStringList circuits, left;
        int status;
    };
    // The circuit's name is the trunking, a dot and the receiver's number: CEP1 and 9 give CEP1.9.
    // References are compared in capitals, so cep1.9 collides with it. The first row keeps its
    // spelling, and later rows with another number still come in. In the sorted lists CEP1.10
    // stands before CEP1.9, as text is compared character by character.
    const Case cases[] = {
        {"two receivers, two numbers",
         {{9, "CEP1", "{R9}"}, {10, "CEP1", "{R10}"}},
         {"CEP1/CEP1.10 {R10}", "CEP1/CEP1.9 {R9}"},
         {},
         1},
        {"the second of the same number typed on cep1, a third after it",
         {{9, "CEP1", "{R9}"}, {9, "cep1", "{R10}"}, {10, "CEP1", "{R11}"}},
         {"CEP1/CEP1.10 {R11}", "CEP1/CEP1.9 {R9}"},
         {"cep1.9 : récepteur {R10} de la canalisation cep1 : son circuit porterait le même repère que celui du "
          "récepteur {R9} (l'un et l'autre s'écrivent « CEP1.9 » en majuscules) : non importé"},
         2},
        {"the second without GUID, said by its number",
         {{9, "cep1", "{R9}"}, {9, "CEP1", ""}},
         {"cep1/cep1.9 {R9}"},
         {"CEP1.9 : récepteur 9 de la canalisation CEP1 : son circuit porterait le même repère que celui du "
          "récepteur {R9} (l'un et l'autre s'écrivent « CEP1.9 » en majuscules) : non importé"},
         2},
    };
    TMDIChild& doc = NewProject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The busbar trunking CEP1 fed from TGBT by K1, and its receivers.
        const QString zip = EditedPlan([&c](const QString& file, QString& text) {
            // Three files have to agree: the trunking is a row of the boards naming K1 as its
            // feeder, K1 is a circuit on TGBT, and the receivers name the trunking. The rows are
            // added after those of the fixture, which stay as they are.
            if (file == QLatin1String("Tableau.csv"))
                text += QStringLiteral("CEP1;Canalisation atelier;;K1;;;;;;;;;;3;;20000;{CEP1};;;;;;;\r\n");
            if (file == QLatin1String("Circuit.csv"))
                text += QStringLiteral("TGBT;K1;Départ CEP1;;4;1;5000;5000;;;;;;;;;;;7;{K1};;;;;;;;;N\r\n");
            if (file == QLatin1String("Recept.csv"))
                for (const Receiver& r : c.receivers) {
                    // Starts from 23 empty fields, so that the line has its full width and just
                    // the needed ones are set. Index 20 is the trunking as typed and index 22 the
                    // GUID, while fields 2 and 3 always say CEP1; the spelling therefore varies in
                    // one place.
                    QStringList f(23);
                    f[0] = QStringLiteral("Atelier");
                    f[1] = QString::number(r.id);
                    f[2] = f[3] = QStringLiteral("CEP1");
                    f[5] = QStringLiteral("3");
                    f[7] = QStringLiteral("1A");
                    f[8] = f[9] = QStringLiteral("1");
                    f[10] = QStringLiteral("0.9");
                    f[11] = QStringLiteral("6");
                    f[20] = QString::fromLatin1(r.trunking);
                    f[22] = QString::fromLatin1(r.guid);
                    text += f.join(QLatin1Char(';')) + QStringLiteral("\r\n");
                }
        });
        Run("ActImpExpImplant", zip);
        ASSERT_GT(doc.KanaPrefs().NoItem(QStringLiteral("CEP1")), 0);
        QStringList onTrunking;
        for (int i = 1; i <= doc.Circuits().Count(); ++i) {
            const TIdx* item = doc.Circuits().GetIdx(i);
            // Compared with SameRef and not with ==, because in the last case the circuit stands
            // on "cep1" and would be missed by an exact comparison.
            if (SameRef(item->Cir.TabAmont.text(), QStringLiteral("CEP1")))
                onTrunking << item->Cir.TabAmont.text() + QLatin1Char('/') + item->Repere.text() + QLatin1Char(' ') +
                                  item->GUID.text();
        }
        onTrunking.sort();
        EXPECT_EQ(onTrunking.join('\n').toStdString(), c.circuits.join('\n').toStdString());
        EXPECT_EQ(leftOut.join('\n').toStdString(), c.left.join('\n').toStdString());
        // Said in the log at the row's circuit, and journalled as a data error.
        for (const QString& line : c.left)
            EXPECT_TRUE(doc.LogDial()->Lines().join('\n').contains(line.section(QStringLiteral(" : "), 1)));
        EXPECT_EQ(last, c.status);
        // Undone after every case, so that the next one starts from a project without the
        // trunking. Otherwise its receivers would be matched with the circuits of the case before.
        window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(doc.KanaPrefs().Count(), 0);
    }
}

// A row of style 11 does not stand for a circuit of its own but for one attached to another. It
// must therefore appear in CircuitsAsso, not in the main list, and a second import must find it
// there instead of adding a twin.
TEST_F(LayoutImport, AnAssociatedCircuitRowBecomesAnAssociatedCircuitOfItsCircuit)
{
    TMDIChild& doc = NewProject();
    // A1 goes with the motor circuit C1 (style 11, its column JdbAmont naming C1).
    const QString zip = EditedPlan([](const QString& file, QString& text) {
        if (file == QLatin1String("Circuit.csv"))
            text += QStringLiteral("TGBT;A1;Contacteur pompe;C1;3;1;;;;;;;;;;;;;11;{7D1C0099-0000-4000-8000-000000000099};1;;;;;;;;N\r\n");
    });
    // Gives each one as "own reference>its circuit@position", so A1>C1@1 checks the three values
    // in one comparison. Kind 11 is filtered because the list also contains busbar returns, which
    // are of kind 12.
    const auto associated = [&doc] {
        QStringList out;
        for (int i = 1; i <= doc.CircuitsAsso().Count(); ++i) {
            TRecCir a{};
            if (doc.LitCirAss(i, a) && a.DataSais.TypRecepteur == 11)
                out << a.DataSais.RepCir.text() + QLatin1Char('>') + a.CtrlX2.RepAval.text() + QLatin1Char('@') +
                           QString::number(a.DataUnif.PosCirAss);
        }
        return out;
    };
    Run("ActImpExpImplant", zip);
    EXPECT_EQ(associated(), QStringList{"A1>C1@1"});
    EXPECT_FALSE(Circuits(doc).contains(QStringLiteral("TGBT/A1"))) << "not a circuit of its own";
    // The busbar of its circuit (C1 hangs on B1) follows it.
    for (int i = 1; i <= doc.CircuitsAsso().Count(); ++i) {
        TRecCir a{};
        if (doc.LitCirAss(i, a) && a.DataSais.RepCir.text() == QStringLiteral("A1")) {
            EXPECT_EQ(a.DataSais.JdbAmont.text(), Circuit(doc, "C1").DataSais.JdbAmont.text());
        }
    }
    // Imported again: the same associated circuit, updated.
    Run("ActImpExpImplant", zip);
    EXPECT_EQ(associated(), QStringList{"A1>C1@1"});
}

// D9 has a feeder row in Circuit.csv but no row in Tableau.csv. Its distribution style, 6, is
// enough for a board to be made, which takes the feeder's reference and designation. Feeder and
// board then name each other, and the second import must find the pair again.
TEST_F(LayoutImport, AFeederRowOfADistributionStyleWithoutItsBoardRowBuildsTheBoard)
{
    TMDIChild& doc = NewProject();
    const QString zip = EditedPlan([](const QString& file, QString& text) {
        if (file == QLatin1String("Circuit.csv"))
            text += QStringLiteral("TGBT;D9;Départ atelier;;4;1;10000;10000;;;;;;;;;;;6;{7D1C0098-0000-4000-8000-000000000098};;;;;;;;;N\r\n");
    });
    Run("ActImpExpImplant", zip);
    ASSERT_TRUE(Boards(doc).contains(QStringLiteral("D9"))) << Boards(doc).join(QLatin1Char(' ')).toStdString();
    TRecTab d9{};
    ASSERT_TRUE(doc.LitTab(doc.TableauxItems().NoItem(QStringLiteral("D9")), d9));
    EXPECT_EQ(d9.TabData.CircAmontN.text(), QStringLiteral("D9"));
    EXPECT_EQ(d9.TabData.DesiTab.text(), QString::fromUtf8("Départ atelier"));
    EXPECT_EQ(Circuit(doc, "D9").DataSais.TypRecepteur, 6);
    EXPECT_EQ(Circuit(doc, "D9").CtrlX2.RepAval.text(), QStringLiteral("D9")) << "the feeder names its board";
    const QStringList boards = Boards(doc), circuits = Circuits(doc);
    Run("ActImpExpImplant", zip);
    EXPECT_EQ(Boards(doc), boards);
    EXPECT_EQ(Circuits(doc), circuits);
}

// Checks rules of the dialog's model without showing a form: the calculation options it borrows,
// the validation of a revision index, and when it may be closed. The inner block matters, as the
// options are given back when the model is destroyed at its end.
TEST_F(LayoutImport, TheDialogsRulesOfItsIndexItsClosingAndTheCalculationOptions)
{
    TMDIChild& doc = NewProject();
    TOptCalcAuto before = window->GetCalcAuto();
    // Both options are set to the opposite of what the dialog uses, so that the change while it
    // lives and the return to the old values are both visible.
    before.AvecRapport = false;
    before.ValiderAlertes = true;
    window->SetCalcAuto(before);
    {
        TImplantFormModel model(&doc, TImplantMode::Layout);
        // While the dialog lives the calculation reports to the log, without boxes.
        EXPECT_TRUE(bool(window->GetCalcAuto().AvecRapport));
        EXPECT_FALSE(bool(window->GetCalcAuto().ValiderAlertes));

        const QString general = doc.FInfos.IndiceG.text();
        ASSERT_FALSE(model.RevisionIndices().contains(QStringLiteral("Z9")));
        // An index the project lacks: refused, the general index comes back.
        QStringList questions;
        model.AskYesNo = [&](const QString& q) {
            questions << q;
            return false;
        };
        // Answering no must leave no trace: the box falls back to the project's general index and
        // Z9 is not added. The same call is made again below with yes, which shows that the answer
        // alone makes the difference.
        EXPECT_EQ(model.ValidateIndex(QStringLiteral("Z9"), nullptr), general);
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].startsWith(QStringLiteral("L'indice de révision Z9 n'existe pas")));
        // Accepted: the editor makes it, the box keeps it.
        model.AskYesNo = [](const QString&) { return true; };
        // The editor of indices is answered by a hook as well. It is shared between tests and is
        // cleared right after its one use.
        SetRevisionIndicesFormHook([](TFormIndice&) { return true; });
        EXPECT_EQ(model.ValidateIndex(QStringLiteral("Z9"), nullptr), QStringLiteral("Z9"));
        SetRevisionIndicesFormHook({});
        EXPECT_TRUE(model.RevisionIndices().contains(QStringLiteral("Z9")));
        EXPECT_EQ(model.IndexText, QStringLiteral("Z9"));

        // Trees shown and nothing selected: the dialog does not close.
        model.ImportPath = kFixtures + QStringLiteral("/Plan.zip");
        QString error;
        ASSERT_TRUE(model.LoadImportFile(&error));
        EXPECT_TRUE(model.CanClose()) << "the project's root is selected";
        // Deselecting the root takes everything below it along, so nothing is left to import and
        // CanClose changes from true to false.
        SelectDistribution(model.NormalTree, model.NormalTree.front(), false);
        EXPECT_FALSE(model.CanClose());
    }
    EXPECT_FALSE(bool(window->GetCalcAuto().AvecRapport)) << "given back";
    EXPECT_TRUE(bool(window->GetCalcAuto().ValiderAlertes));
}

// The dialog proposes earlier files from the project's journal. An import has to run first to fill
// it, and the list depends on the dialog's mode: the layout archive is offered to the layout
// dialog and not to the SPAC one.
TEST_F(LayoutImport, TheDialogOffersTheFilesOfItsKindFromTheJournal)
{
    TMDIChild& doc = NewProject();
    const QString plan = kFixtures + QStringLiteral("/Plan.zip");
    Run("ActImpExpImplant", plan);
    {
        TImplantFormModel layout(&doc, TImplantMode::Layout);
        EXPECT_TRUE(layout.HasHistory());
        // Compared as absolute paths, since the spelling of the fixture path may differ from the
        // one kept in the journal.
        EXPECT_EQ(layout.HistoryFiles(), QStringList{QFileInfo(plan).absoluteFilePath()});
        TImplantFormModel spac(&doc, TImplantMode::Spac);
        EXPECT_FALSE(spac.HasHistory()) << "only imports of the dialog's kind";
    }
    // Opened without a file, the dialog takes the journal's and shows its tree.
    TImplantFormModel model(&doc, TImplantMode::Layout);
    model.SetConfig(TCfgImportImpl{});
    model.ImportPath.clear();
    // The form is not shown. Its constructor alone must take the path from the journal, put it
    // into the model and fill the tree.
    TImplantForm form(model, nullptr);
    EXPECT_EQ(QFileInfo(model.ImportPath).absoluteFilePath(), QFileInfo(plan).absoluteFilePath());
    auto* history = form.findChild<QPushButton*>(QStringLiteral("BtnHistory"));
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isEnabled());
    auto* tree = form.findChild<QTreeWidget*>(QStringLiteral("TreeListReseauNormal"));
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}

namespace {

// The dialog's stored value `name` written as `value` under its storage key.
void StoreImportFormBool(const QString& name, bool value)
{
    QWidget form;
    TFormPlacement placement(form, QStringLiteral("ImportForm\\"), true);
    // The value is registered with an empty setter and a getter that returns it; Save then writes
    // what the getter gives. Registration must come before Save, and the key prefix has to be the
    // dialog's own or the form would not find the value.
    placement.Store().AddBool(name, value, [](bool&) {}, [value] { return value; });
    placement.Save();
}

} // namespace

// Opens the dialog twice over the same model. The first form checks the supply lists and the path
// box and leaves a moved splitter; between the two a setting is stored; the second form must show
// both the splitter position and the option that the setting reveals.
TEST_F(BimImport, TheDialogShowsTwoSupplyListsAShortPathAndKeepsItsSplitters)
{
    TMDIChild& doc = NewProject();
    TBimTables tables = BimExport();
    TImplantFormModel model(&doc, TImplantMode::Bim);
    model.SetConfig(TCfgImportImpl{});
    model.ImportPath = tmp.filePath(QStringLiteral("a/very/long/folder/name/that/does/not/fit/in/the/box/projet.fbim"));
    auto source = std::make_unique<TLayoutSource>();
    source->OpenTables(tables, model.ImportPath);
    model.UseSource(std::move(source));
    {
        TImplantForm form(model, nullptr);
        // The width is fixed so that the long path cannot fit into its box, and the same size is
        // used for the second form so that the splitter sizes can be compared.
        form.resize(500, 400);
        form.show();
        QCoreApplication::processEvents();
        // One list per kind, the active supply of each checked in "Sélection".
        auto* normal = form.findChild<QTreeWidget*>(QStringLiteral("dxTreeListSourcesN"));
        auto* backup = form.findChild<QTreeWidget*>(QStringLiteral("dxTreeListSourcesS"));
        ASSERT_NE(normal, nullptr);
        ASSERT_NE(backup, nullptr);
        ASSERT_EQ(normal->topLevelItemCount(), 1);
        ASSERT_EQ(backup->topLevelItemCount(), 1);
        EXPECT_EQ(normal->topLevelItem(0)->text(0), QStringLiteral("S1"));
        EXPECT_EQ(normal->topLevelItem(0)->text(3), QStringLiteral("Normal"));
        EXPECT_EQ(normal->topLevelItem(0)->text(5), QStringLiteral("800kVA"));
        EXPECT_EQ(normal->topLevelItem(0)->text(6), QStringLiteral("TGBT"));
        EXPECT_EQ(normal->topLevelItem(0)->checkState(1), Qt::Checked);
        EXPECT_EQ(backup->topLevelItem(0)->text(0), QStringLiteral("S2"));
        EXPECT_EQ(backup->topLevelItem(0)->text(3), QStringLiteral("Secours"));
        EXPECT_TRUE(normal->isVisibleTo(&form));
        EXPECT_TRUE(backup->isVisibleTo(&form));
        // Unchecking the backup supply leaves the normal one selected.
        backup->topLevelItem(0)->setCheckState(1, Qt::Unchecked);
        // The selections are indexes into the supplies, with -1 for none. S1 stays at 0, so the
        // two lists are independent of each other.
        EXPECT_EQ(model.SelectedSupplyS, -1);
        EXPECT_EQ(model.SelectedSupplyN, 0);

        // The box shows the path shortened; ending its edit takes nothing else.
        auto* file = form.findChild<QLineEdit*>(QStringLiteral("dxMRUEdit1"));
        ASSERT_NE(file, nullptr);
        // Takes the focus away from the path box, which shows the path with an ellipsis, U+2026,
        // as long as it is not being edited.
        normal->setFocus();
        QCoreApplication::processEvents();
        EXPECT_NE(file->text(), model.ImportPath);
        EXPECT_TRUE(file->text().contains(QChar(0x2026))) << file->text().toStdString();
        const QString full = model.ImportPath;
        // The signal is raised while the box holds the shortened text. If that text were taken as
        // a path, ImportPath would be lost and the tables already loaded would be replaced.
        emit file->editingFinished();
        EXPECT_EQ(model.ImportPath, full);
        EXPECT_EQ(model.SelectedSupplyN, 0) << "the shortened text is not a file to load";
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(file, &in);
        EXPECT_EQ(file->text(), full);

        // The synchronisation choice stays hidden unless stored visible.
        auto* synchro = form.findChild<QWidget*>(QStringLiteral("RdGTypeSynchro"));
        ASSERT_NE(synchro, nullptr);
        EXPECT_FALSE(synchro->isVisibleTo(&form));
        EXPECT_EQ(model.Synchro, 0);
        auto* split = form.findChild<QSplitter*>(QStringLiteral("SplitterNS"));
        ASSERT_NE(split, nullptr);
        // Gives the first pane 120 pixels and the rest to the second, so that the sum stays the
        // same and the splitter has no reason to redistribute the sizes.
        split->setSizes({120, split->sizes().value(0) + split->sizes().value(1) - 120});
        // Closed as cancelled on purpose: the layout of the window must be stored whether or not
        // the import was confirmed.
        form.done(QDialog::Rejected);
    }
    StoreImportFormBool(QStringLiteral("TypeSynchroVisible"), true);
    {
        TImplantForm form(model, nullptr);
        auto* synchro = form.findChild<QWidget*>(QStringLiteral("RdGTypeSynchro"));
        ASSERT_NE(synchro, nullptr);
        EXPECT_TRUE(synchro->isVisibleTo(&form));
        auto* byRef = form.findChild<QRadioButton*>();
        ASSERT_NE(byRef, nullptr);
        // The option is found by its caption, as the form holds several radio buttons. Checking it
        // must set Synchro in the model to 1 without any further step.
        for (QRadioButton* b : form.findChildren<QRadioButton*>())
            if (b->text() == QStringLiteral("Par repères"))
                b->setChecked(true);
        EXPECT_EQ(model.Synchro, 1);
        form.resize(500, 400);
        form.show();
        QCoreApplication::processEvents();
        auto* split = form.findChild<QSplitter*>(QStringLiteral("SplitterNS"));
        ASSERT_NE(split, nullptr);
        EXPECT_EQ(split->sizes().value(0), 120) << "the splitter comes back where it was left";
        form.done(QDialog::Rejected);
    }
    // The setting outlives the form, so it is switched off again for whatever opens the dialog
    // next.
    StoreImportFormBool(QStringLiteral("TypeSynchroVisible"), false);
}

// A user style can bring circuits of its own. C2 is given the style Trio and must receive K1 as
// its associated circuit; on the second import, the K1 already there must be recognised, or every
// import would add another.
TEST_F(LayoutImport, AUserStyleWithAssociatedCircuitsBringsThemOnce)
{
    TMDIChild& doc = NewProject();
    // "Trio": a lighting style whose second circuit is an associated circuit K1.
    TStyle style{};
    std::memset(&style, 0, sizeof style);
    style.BaseStd = 3;
    style.StyleIdent.setText("Trio");
    style.StyleName.setText("Trio");
    style.ExSchema.m_NbCir = 2;
    style.ExSchema.m_CirPrinc = 1;
    // Data counts from 0, so Data[1] is the second of the two circuits. Its kind 11 makes it an
    // associated circuit, the same kind that the search below filters on.
    style.ExSchema.Data[1].RepCir.setText("K1");
    style.ExSchema.Data[1].TypRecepteur = 11;
    // A style of the project: the import works with the project's own styles.
    ASSERT_TRUE(WriteStyleRecord(0, ProjectStyleFile(doc), style));
    // The start of the GUID is part of the search text, so the style changes in C2's row alone and
    // not in other rows of style 3.
    const QString zip = EditedPlan([](const QString& file, QString& text) {
        if (file == QLatin1String("Circuit.csv"))
            text.replace(QStringLiteral(";3;{7D1C0013-"), QStringLiteral(";Trio;{7D1C0013-"));
    });
    const auto associated = [&doc] {
        QStringList out;
        for (int i = 1; i <= doc.CircuitsAsso().Count(); ++i) {
            TRecCir a{};
            if (doc.LitCirAss(i, a) && a.DataSais.TypRecepteur == 11)
                out << a.DataSais.TabAmont.text() + QLatin1Char('/') + a.DataSais.RepCir.text() + QLatin1Char('>') +
                           a.CtrlX2.RepAval.text();
        }
        return out.join(QLatin1Char(' ')).toStdString();
    };
    Run("ActImpExpImplant", zip);
    EXPECT_EQ(Circuit(doc, "C2").DataSais.Style.text(), QStringLiteral("Trio"));
    EXPECT_EQ(associated(), "TGBT/K1>C2");
    EXPECT_EQ(last, 1);
    // Imported again: C2 already has its associated circuit, the style adds no second one.
    Run("ActImpExpImplant", zip);
    EXPECT_EQ(associated(), "TGBT/K1>C2");
}

// A file of a layout archive that is not single-byte text (UTF-16, NUL
// bytes) refuses the archive by the file's name: nothing is imported, and a
// box says it.
TEST_F(LayoutImport, AnArchiveFileThatIsNotSingleByteTextIsRefusedByName)
{
    TMDIChild& doc = NewProject();
    const QStringList before = Circuits(doc);
    const struct {
        const char* file;
        bool bom;
        const char* said;
    } cases[] = {
        {"Circuit.csv", true, "Circuit.csv est un texte UTF-16"},
        {"Circuit.csv", false, "Circuit.csv contient des octets nuls"},
        {"Tableau.csv", true, "Tableau.csv est un texte UTF-16"},
        {"DEFAUT.INI", true, "DEFAUT.INI est un texte UTF-16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.bom ? " with its mark" : ""));
        const QString folder = tmp.filePath(QStringLiteral("utf16"));
        // Every case starts from an empty folder, so that the converted file of the case before
        // cannot get into the next archive.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QStringList files;
        for (const char* name : {"Tableau.csv", "Circuit.csv", "Recept.csv", "DEFAUT.INI"}) {
            QFile in(kFixtures + QStringLiteral("/Plan/") + QLatin1String(name));
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            QByteArray bytes = in.readAll();
            // Just the file named by the case is converted; the other three stay as they are, so
            // the message has to point to the right one.
            if (qstrcmp(name, c.file) == 0) {
                const QString text = platform::fromCp1252(bytes);
                // Each UTF-16 unit gives two bytes, so a plain letter such as T is followed by a
                // NUL. That is what the case without the mark relies on. The units are in the
                // machine's own order, which the mark FF FE describes on a little-endian machine.
                bytes = QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
                if (c.bom)
                    bytes.prepend("\xff\xfe");
            }
            QFile out(QDir(folder).filePath(QLatin1String(name)));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            files << out.fileName();
        }
        const QString zip = tmp.filePath(QStringLiteral("Utf16.zip"));
        QFile::remove(zip);
        // The output files have been closed by now, each at the end of its loop pass, so the
        // archive gets their full content and not what was still in a buffer.
        ASSERT_TRUE(platform::ZipFiles(zip, folder, files));
        dialogs.clear();
        ImplantFormHook = [&](TImplantFormModel& m) {
            m.ImportPath = zip;
            m.ShowMessage = [&](const QString& text) { dialogs << text; };
            QString error;
            // The load fails first with the reason in error. Confirm is called all the same, to
            // show that it imports nothing and repeats the reason in a box.
            EXPECT_FALSE(m.LoadImportFile(&error));
            EXPECT_TRUE(error.contains(QLatin1String(c.said)) && error.contains(QStringLiteral("Rien n'est importé")))
                << error.toStdString();
            return m.Confirm();
        };
        window->RunCommand(QStringLiteral("ActImpExpImplant"), nullptr);
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.join(QLatin1Char('\n')).contains(QLatin1String(c.said))) << dialogs.join('\n').toStdString();
        EXPECT_EQ(Circuits(doc), before);
    }
}

// A SPAC line on a board neither the project nor the folder has, its board,
// and a use of a line LINEE.TXT lacks: each is left out by name, in the log
// and in the box that ends the import, and the journal says a data error.
TEST_F(LayoutImport, SpacRowsLeftOutAreSaidByName)
{
    TMDIChild& doc = NewProject();
    QTemporaryDir dir;
    // One unknown board sets off a chain: L1 hangs on -999 and is left out, so TD1 has no feeder,
    // so L2 has no board. U9A fails on its own because L9 does not exist. L3 on TGBT is
    // independent of all this and must still come in.
    WriteSpacFolder(dir,
                    {{"L1", "DM TD1", "", "30", "-999", "4", "", "0", "0", "0", "0"},
                     {"L2", "Prises", "", "18", "TD1", "4", "", "0", "0", "0", "0"},
                     {"L3", "Eclairage", "", "12", "TGBT", "4", "", "0", "0", "0", "0"}},
                    {{"TD1", "Tableau", "L1", "6", "", "4", ""},
                     {"U2A", "Prise A", "L2", "2", "10A", "6", "1"},
                     {"U3A", "Lampes", "L3", "3", "2kW", "4", "1"},
                     {"U9A", "Perdu", "L9", "2", "10A", "6", "1"}});
    dialogs.clear();
    ImplantFormHook = [&](TImplantFormModel& m) {
        m.ImportPath = dir.path();
        m.ShowMessage = [&](const QString& text) { dialogs << text; };
        const bool closed = m.Confirm();
        last = m.Status;
        return closed;
    };
    window->RunCommand(QStringLiteral("ActImpExpSPAC"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Circuits(doc).contains(QStringLiteral("TGBT/L3")));
    EXPECT_FALSE(Circuits(doc).contains(QStringLiteral("TD1/L2")));
    const QString log = doc.LogDial()->Lines().join(QLatin1Char('\n'));
    const QString box = dialogs.join(QLatin1Char('\n'));
    for (const QString& said : {QStringLiteral("L1 : distribution amont '-999' inconnue"),
                                QStringLiteral("TD1 : son circuit amont 'L1' n'est ni importé ni dans l'affaire"),
                                QStringLiteral("L2 : distribution amont 'TD1' absente de l'affaire"),
                                QStringLiteral("UTILIZZ.TXT, ligne 4 : utilisation U9A de la ligne L9, absente de "
                                               "LINEE.TXT, non importée")}) {
        SCOPED_TRACE(said.toStdString());
        // The box gives the whole line, while the log names the circuit or board apart from the
        // message. So the part before the first " : " is dropped for the log, except for the
        // UTILIZZ line, which is looked for in full.
        const QString text = said.section(QStringLiteral(" : "), 1);
        EXPECT_TRUE(log.contains(said.startsWith(QLatin1String("UTILIZZ")) ? said : text)) << log.toStdString();
        EXPECT_TRUE(box.contains(said)) << box.toStdString();
    }
    // The closing box must also tell the user where the complete report can be opened.
    EXPECT_TRUE(box.contains(QStringLiteral("Affichage › Rapport de calcul")));
    EXPECT_EQ(last, 2);
}

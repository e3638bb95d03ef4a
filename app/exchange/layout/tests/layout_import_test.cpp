// The layout and SPAC imports on a new project of a shown main window, run
// from their commands with the dialog answered: one undo step, the boards
// and circuits of the fixtures, lengths in metres, the power factor and
// current of a compensated motor, the journal entry, and nothing new when
// the same file is imported again.
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "helpers/message_dialogs.h"
#include "document/afr_list_items.h"
#include "exchange/exchange_history.h"
#include "exchange/layout/implant_form.h"
#include "platform/dialogs/unattended.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"
#include "projectwindow/log_dial.h"
#include "records/rec_cir.h"
#include "sample_projects_fixture.h"

#include <QCoreApplication>
#include <cmath>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kFixtures = QStringLiteral(FERLAN_EXCHANGE_FIXTURES);

class LayoutImport : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        ImplantFormHook = {};
        SampleProjectsFixture::TearDown();
    }
    TMDIChild& NewProject()
    {
        TMainFerlan5& w = shown();
        w.ActFileNew1Execute();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.ProjectWindows().size(), 1);
        return *w.ProjectWindows().constFirst();
    }
    // Runs `command` with the dialog taking `path` and confirming.
    void Run(const char* command, const QString& path, bool expectOk = true)
    {
        ImplantFormHook = [&](TImplantFormModel& m) {
            m.ImportPath = path;
            if (!m.Spac()) {
                QString error;
                EXPECT_TRUE(m.LoadImportFile(&error)) << error.toStdString();
            }
            EXPECT_EQ(m.OkEnabled(), expectOk);
            last = m.Status;
            const bool closed = expectOk && m.Confirm();
            last = m.Status;
            messages.clear();
            return closed;
        };
        window->RunCommand(QString::fromLatin1(command), nullptr);
        QCoreApplication::processEvents();
    }
    static QStringList Boards(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Tableaux().Count(); ++i)
            out << c.Tableaux().GetIdx(i)->Repere.text();
        return out;
    }
    static QStringList Circuits(TMDIChild& c)
    {
        QStringList out;
        for (int i = 1; i <= c.Circuits().Count(); ++i)
            out << c.Circuits().GetIdx(i)->Cir.TabAmont.text() + QLatin1Char('/') +
                       c.Circuits().GetIdx(i)->Repere.text();
        out.sort();
        return out;
    }
    static TRecCir Circuit(TMDIChild& c, const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(c.LitCir(c.Circuits().NoItem(ref), rec)) << ref.toStdString();
        return rec;
    }
    // Plan.zip with its files changed by `edit` (file name, text).
    QString EditedPlan(const std::function<void(const QString&, QString&)>& edit)
    {
        const QString folder = tmp.filePath(QStringLiteral("plan"));
        QDir().mkpath(folder);
        QStringList files;
        for (const char* name : {"Tableau.csv", "Circuit.csv", "Recept.csv", "DEFAUT.INI"}) {
            QFile in(kFixtures + QStringLiteral("/Plan/") + QLatin1String(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QString text = platform::fromCp1252(in.readAll());
            edit(QLatin1String(name), text);
            QFile out(QDir(folder).filePath(QLatin1String(name)));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(platform::toCp1252(text));
            files << out.fileName();
        }
        const QString zip = tmp.filePath(QStringLiteral("Plan2.zip"));
        EXPECT_TRUE(platform::ZipFiles(zip, folder, files));
        return zip;
    }
    QTemporaryDir tmp;
    QStringList dialogs, messages;
    int last = -1;
};

} // namespace

TEST_F(LayoutImport, PlanArchiveBuildsTheProjectInOneUndoStepAndAgainChangesNothing)
{
    TMDIChild& doc = NewProject();
    ASSERT_EQ(Boards(doc), QStringList{"TGBT"});
    const QStringList before = Circuits(doc);
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    EXPECT_EQ(Boards(doc), (QStringList{"TGBT", "TD2"}));
    const QStringList expected{"TD2/C3", "TD2/C4", "TGBT/B1", "TGBT/C1", "TGBT/C2", "TGBT/D1"};
    EXPECT_EQ(Circuits(doc), expected);
    // 2350 mm is 2 m, 2500 mm 2 m and 3500 mm 4 m (halves to even).
    EXPECT_EQ(Circuit(doc, "C1").DataSais.Longueur, 2);
    EXPECT_EQ(Circuit(doc, "C3").DataSais.Longueur, 2);
    EXPECT_EQ(Circuit(doc, "C4").DataSais.Longueur, 4);
    EXPECT_EQ(Circuit(doc, "D1").DataSais.Longueur, 25);
    // A 10 A motor at cos φ 0.8 with a 4 A capacitor: 8 A active, 6 - 4 = 2 A
    // reactive, cos φ = 8 / √68 = 0.970 and IB = √68 = 8.25 A.
    const TRecCir motor = Circuit(doc, "C1");
    EXPECT_EQ(motor.DataSais.TypRecepteur, 1);
    EXPECT_NEAR(motor.DataSais.CosPhi, 0.970, 0.0005);
    EXPECT_NEAR(motor.DataResult.IBC, std::sqrt(68.0), 0.02);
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

TEST_F(LayoutImport, ThirtyCharacterReferencesImportUnderTheirFirst25)
{
    TMDIChild& doc = NewProject();
    const QString longName = QStringLiteral("TABLEAU-DIVISIONNAIRE-ATELIER"); // 29
    const QString name30 = longName + QLatin1Char('2');
    ASSERT_EQ(name30.size(), 30);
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

TEST_F(LayoutImport, LockedCircuitsKeepTheirData)
{
    TMDIChild& doc = NewProject();
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    TRecCir c3 = Circuit(doc, "C3");
    c3.DataSais.Verrou = true;
    c3.DataSais.Consommation.setText(QStringLiteral("99A"));
    c3.DataSais.Longueur = 77;
    ASSERT_TRUE(doc.EcritCir(doc.Circuits().NoItem(QStringLiteral("C3")), c3, false, nullptr));
    Run("ActImpExpImplant", kFixtures + QStringLiteral("/Plan.zip"));
    EXPECT_EQ(Circuit(doc, "C3").DataSais.Consommation.text(), QStringLiteral("99A"));
    EXPECT_EQ(Circuit(doc, "C3").DataSais.Longueur, 77);
    EXPECT_TRUE(doc.LogDial()
                    ->Lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Circuit verrouillé la mise à jour n'est pas effectuée")));
}

TEST_F(LayoutImport, DataErrorsAreJournalledWithTheirStatus)
{
    TMDIChild& doc = NewProject();
    // A receiver without power factor: logged, the circuit still built, status 2.
    const QString zip = EditedPlan([](const QString& file, QString& text) {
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

TEST_F(LayoutImport, SpacFolderBuildsOneBoardAndThreeCircuits)
{
    TMDIChild& doc = NewProject();
    const QStringList before = Circuits(doc);
    // OK needs both files in the folder.
    QTemporaryDir half;
    QFile::copy(kFixtures + QStringLiteral("/SPAC/LINEE.TXT"), QDir(half.path()).filePath(QStringLiteral("LINEE.TXT")));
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
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Boards(doc), QStringList{"TGBT"});
    EXPECT_EQ(Circuits(doc), before);
}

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
    EXPECT_FALSE(ok->isEnabled());
}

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
        last = m.Status;
        return closed;
    };
    window->RunCommand(QStringLiteral("ActImpExpImplant"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Boards(doc).contains(QStringLiteral("TD2"))) << "the distributions pass wrote its board";
    EXPECT_NE(last, 1);
    window->RunCommand(QStringLiteral("ActEditUndo"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(Boards(doc), QStringList{"TGBT"});
    EXPECT_EQ(Circuits(doc), before);
}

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
    const auto checkArbo = LayoutImportHost().CheckArbo;
    for (const auto& c : cases) {
        LayoutImportHost().CheckArbo = [&](TProjectDocument&) { return c.treeError; };
        Run("ActImpExpImplant", c.dataError ? broken : kFixtures + QStringLiteral("/Plan.zip"));
        EXPECT_EQ(last, c.status) << c.dataError << c.treeError;
    }
    LayoutImportHost().CheckArbo = checkArbo;
    const std::vector<TExchangeHistory> journal = TGestionExchangeHistory::Of(&doc).Entries();
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[3].IOStatus, 6);
}

// The catalogue rows of the circuit sheet's complementary data walked on the
// calculated sample as a user does: each row's "..." opens "Liste des
// fichiers constructeurs" on the catalogue files of its kind, with its view
// and sort menus, the circuit's catalogue selected; the entry taken is the
// circuit's catalogue, "Annuler" changes nothing; the row's drop-down holds
// the recent catalogues only.
#include "sheet_on_sample.h"

#include "circuit_records.h"

#include "catalogues/catalogue_choice_dialog.h"
#include "catalogues/catalogue_choice_menu.h"
#include "catalogues/catalogue_files.h"
#include "catalogues/catalogue_files_of.h"
#include "catalogues/fic_const.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/complementary_grid.h"
#include "editing/circuit_sheet_entry.h"
#include "records/rec_cir.h"
#include "services/catalogue_file_service.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>

namespace fer::test {
namespace {

struct CatalogueRowChoice : SheetOnSample {
    // The staged catalogue folder as the program's catalogue files, as the
    // main window gives them to every project window.
    void SetUp() override
    {
        SheetOnSample::SetUp();
        fic = std::make_unique<TFicConst>(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"),
                                          QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/"));
        SetProgramCatalogueFiles(fic.get());
    }
    void TearDown() override
    {
        SetProgramCatalogueFiles(nullptr);
        SheetOnSample::TearDown();
    }
    std::unique_ptr<TFicConst> fic;
    // The sheet of circuit `mark`, changed first by `prepare`, driven by `drive`.
    void Drive(const char* mark, const std::function<void(TRecCir&)>& prepare,
               const std::function<void(TCirForm&)>& drive)
    {
        if (prepare)
            test_support::ChangeCircuit(*doc, mark, prepare);
        const int n = doc->Circuits().IndexOf(QLatin1String(mark));
        ASSERT_GT(n, 0);
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(n, rec));
        TCirForm form(*doc, nullptr);
        form.FirstInit(rec, n, false);
        form.SetActivePage(QStringLiteral("TSDonneeSup"));
        drive(form);
        form.done(QDialog::Rejected);
    }
    static QToolButton* Button(TCirForm& f, const QString& row)
    {
        return f.dxInspCompEdit->findChild<QToolButton*>(row + QStringLiteral("Button"));
    }
    // What the dialog showed when the row's button opened it.
    struct Shown {
        bool opened = false;
        QString caption, selected;
        QStringList titles, menus;
    };
    // Clicks the row's button; the dialog takes the entry titled `take`
    // (empty: "Annuler").
    static Shown Choose(TCirForm& f, const QString& row, const QString& take)
    {
        Shown s;
        QToolButton* button = Button(f, row);
        if (!button) {
            ADD_FAILURE() << "no button on " << row.toStdString();
            return s;
        }
        QTimer::singleShot(0, [&s, take] {
            auto* dialog = dynamic_cast<TChoixConstFrm*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            s.opened = true;
            s.caption = dialog->windowTitle();
            if (QTreeWidgetItem* current = dialog->ListViewFichiers->currentItem())
                s.selected = current->text(ccTitre);
            QTreeWidgetItem* wanted = nullptr;
            for (QTreeWidgetItemIterator it(dialog->ListViewFichiers); *it; ++it)
                if ((*it)->parent()) {
                    s.titles << (*it)->text(ccTitre);
                    if ((*it)->text(ccTitre) == take)
                        wanted = *it;
                }
            dialog->Menu().Popup();
            for (QAction* a : dialog->Menu().Menu->actions())
                if (a->menu())
                    s.menus << a->text();
            if (wanted) {
                dialog->ListViewFichiers->setCurrentItem(wanted);
                dialog->accept();
            } else {
                dialog->reject();
            }
        });
        button->click();
        // The grid filled again once the row took the entry, its old editors gone.
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return s;
    }
    // The title of another catalogue of `kind` than `current`, and its file.
    std::pair<QString, QString> Other(int kind, const QString& current) const
    {
        const TFicConst* files = CatalogueFilesOf(*doc);
        const TStringListConst* list = files ? files->GetFilesOfTypeEx(kind) : nullptr;
        for (int i = 0; list && i < list->Count(); ++i)
            if (list->Strings(i) != current && TCatalogueFiles::IsPlainFileName(list->Objects(i)->FileName))
                return {list->Strings(i), list->Objects(i)->FileName};
        return {};
    }
    static QString RowValue(TCirForm& f, const char* row)
    {
        const TCompRow* r = f.DonneesComplementaires().Row(QLatin1String(row));
        return r ? r->Value : QString();
    }
};

TEST_F(CatalogueRowChoice, TheProtectionsCatalogueIsChosenInTheListOfCatalogueFiles)
{
    // The project has no catalogue files of its own: the program's serve.
    ASSERT_EQ(doc->FCatalogues, nullptr);
    ASSERT_NE(CatalogueFilesOf(*doc), nullptr);
    Drive("C4", nullptr, [&](TCirForm& f) {
        const QString current = RowValue(f, "dxInspConstructeur");
        ASSERT_FALSE(current.isEmpty());
        const int kind = TFicConst::IndexOfProt(f.Model().RecCir.DataSais.ProtBase, false);
        const auto [other, file] = Other(kind, current);
        ASSERT_FALSE(other.isEmpty()) << "a second catalogue of the kind";
        const QString before = f.Model().RecCir.CtrlX1.FicConst.text();
        // Cancelled: nothing changes.
        const Shown cancelled = Choose(f, QStringLiteral("dxInspConstructeur"), QString());
        ASSERT_TRUE(cancelled.opened);
        EXPECT_TRUE(cancelled.caption.startsWith(QStringLiteral("Liste des fichiers constructeurs")))
            << cancelled.caption.toStdString();
        EXPECT_EQ(cancelled.selected, current) << "the circuit's catalogue is selected";
        EXPECT_TRUE(cancelled.titles.contains(other));
        EXPECT_TRUE(cancelled.menus.contains(QStringLiteral("Affichage")));
        EXPECT_TRUE(cancelled.menus.contains(QStringLiteral("Trier les fichiers par")));
        EXPECT_EQ(f.Model().RecCir.CtrlX1.FicConst.text(), before);
        // Another one taken: the circuit's catalogue, chosen from automatically.
        const Shown taken = Choose(f, QStringLiteral("dxInspConstructeur"), other);
        ASSERT_TRUE(taken.opened);
        EXPECT_EQ(f.Model().RecCir.CtrlX1.FicConst.text(), file);
        EXPECT_EQ(f.Model().RecCir.CtrlX1.ModeChoixProtec, 0);
        EXPECT_EQ(f.Model().RecCir.DataResult.EtatCir, 2) << "to recalculate";
        EXPECT_EQ(RowValue(f, "dxInspConstructeur"), other);
        // The drop-down offers the recent ones: the catalogue just taken among them.
        auto* recents = f.dxInspCompEdit->findChild<QComboBox*>(QStringLiteral("dxInspConstructeurChoix"));
        ASSERT_NE(recents, nullptr);
        EXPECT_EQ(recents->itemText(0), QString()) << "out of catalogue";
        EXPECT_GE(recents->findText(other), 1);
        EXPECT_LE(recents->count(), 1 + 2);
    });
}

// A fuse-switch's switch row offers the switches' catalogues under
// "Interrupteurs"; the EV charging point's row the charging points'.
TEST_F(CatalogueRowChoice, TheSwitchAndTheChargingPointRowsOpenTheirKindsCatalogues)
{
    Drive("C4", [](TRecCir& c) { c.DataSais.ProtBase = 16; }, [&](TCirForm& f) {
        const Shown s = Choose(f, QStringLiteral("dxInspConstructeurInter"), QString());
        ASSERT_TRUE(s.opened);
        EXPECT_TRUE(s.caption.endsWith(QStringLiteral("[Interrupteurs]"))) << s.caption.toStdString();
        const TStringListConst* switches = CatalogueFilesOf(*doc)->GetFilesOfTypeEx(TFicConst::IndexOfProt(11, false));
        ASSERT_NE(switches, nullptr);
        ASSERT_GT(switches->Count(), 0);
        EXPECT_EQ(s.titles.size(), switches->Count());
        const QString title = switches->Strings(0);
        Choose(f, QStringLiteral("dxInspConstructeurInter"), title);
        EXPECT_EQ(f.Model().RecCir.CtrlX1.FicDTH.text(), switches->Objects(0)->FileName);
        EXPECT_EQ(RowValue(f, "dxInspConstructeurInter"), title);
    });
    Drive("C3", [](TRecCir& c) {
        c.DataSais.TypRecepteur = 5;
        c.DebR.tRec = 5;
        c.CirAttr1 = 10;
    }, [&](TCirForm& f) {
        const TStringListConst* points = CatalogueFilesOf(*doc)->GetFilesOfTypeEx(36);
        ASSERT_NE(points, nullptr);
        ASSERT_GT(points->Count(), 0);
        const QString title = points->Strings(0);
        const Shown s = Choose(f, QStringLiteral("dxCatalogueIRVE"), title);
        ASSERT_TRUE(s.opened);
        EXPECT_TRUE(s.caption.startsWith(QStringLiteral("Liste des fichiers constructeurs")));
        EXPECT_EQ(f.Model().RecCir.BorneIRVE.IrveFichierConst.text(), points->Objects(0)->FileName);
        EXPECT_EQ(RowValue(f, "dxCatalogueIRVE"), title);
    });
}

// A thermal add-on without any catalogue of its kind has no button to open.
TEST_F(CatalogueRowChoice, ARowWhoseKindHasNoCatalogueHasNoButton)
{
    ASSERT_EQ(CatalogueFilesOf(*doc)->GetFilesOfTypeEx(TFicConst::IndexOfProt(6, false)), nullptr);
    Drive("C4", [](TRecCir& c) {
        c.DataSais.ProtBase = 6;
        c.Appareil2Data.Appareil2Present = true;
    }, [&](TCirForm& f) { EXPECT_EQ(Button(f, QStringLiteral("dxInspConstructeurDTH")), nullptr); });
}

} // namespace
} // namespace fer::test

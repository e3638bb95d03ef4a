// Every print entry of the program walked on a calculated copy of the
// sample, on a machine whose one printer is the PDF output, each print
// window answered with OK (each offering the document's pages): the main window's dossier, its preview's
// "Imprimer" and each model printed alone (the board and general diagrams,
// the power balance, the cable routes, the arc-flash study, the selectivity
// curves), the circuit sheet's "Imprimer la fiche" and each model of its
// menu with and without "Aperçu", the supply sheet, the search panel's
// "Imprimer la sélection", the phase-balancing window's "Imprimer...", the
// alerts journal, a catalogue file and the symbol library. Each names the
// project's PDF file in its print window and writes it whole, readable,
// under the document's title and with one of its figures; a start in a
// folder that cannot take the file says which file, which folder and why,
// and writes nothing.
#include "arcflash/arc_flash_study.h"
#include "catalogues/catalogue_files_form.h"
#include "catalogues/catalogue_files_manager.h"
#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_sheet_print_menu.h"
#include "controls/fspread8.h"
#include "editing/current_distrib_ops.h"
#include "folios/print_selection_form.h"
#include "mainwindow/catalogue_file_printing.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program_modules.h"
#include "print/documents/model_documents.h"
#include "print/framework/folio_run.h"
#include "print/framework/grid_print.h"
#include "arc_flash_rows.h"
#include "drawn_texts.h"
#include "printing_fixture.h"
#include "projectwindow/alerts_journal.h"
#include "projectwindow/search_panel.h"
#include "projectwindow/symbol_library_panel.h"
#include "records/tt_rec.h"
#include "sources/source_print.h"
#include "studies/common/grid_printer.h"
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/forms/equil_phase_export.h"
#include "studies/phasebalance/network_balancing.h"
#include "upstream/install_upstream.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QComboBox>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>
#include <QTreeWidget>

using namespace fer;
using fer::test_support::FolioTitleBlock;
using fer::test_support::TextFaults;
using fer::test_support::TTextModel;

namespace {

QString Output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What one print entry wrote.
struct TPrinted {
    QStringList locations; // where each print window said the document goes
    QList<bool> pageRanges; // whether each print window offered the document's pages
    bool written = false;  // the file is there, whole
    QString title;         // the PDF's title
    QString text;          // its text, spaces run together
    QList<platform::PrintedPage> pages; // the recorded pages played on the printer
};

// What the texts of an entry's pages are checked against: a folio's title
// block and the sizes of its templates and models (from the 2 mm captions of
// a title block to the title of a cover page), or a grid's fonts (the grids
// print in the grid's own Arial 8, the symbol library's headings in 9).
const TTextModel kFolio{{}, 5.6, 31.5, QRectF()};
const TTextModel kGrid{{8.0}, 0, 0, std::nullopt};
const TTextModel kLibraryGrid{{8.0, 9.0}, 0, 0, std::nullopt};

class PrintEntries : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
        InstallUpstream();
        // The program's databases and modules, as the program starts them.
        const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
        for (const char* file : {"Config/Pravelo.mdp", "Config/Pravelo.pui", "Config/Pravelo.clc", "Base/Pravelo.ups"}) {
            QFile::remove(install + QLatin1String(file));
            ASSERT_TRUE(QFile::copy(stage + QLatin1String(file), install + QLatin1String(file))) << file;
        }
        CreateProgramModules();
        // Every shipped device file and its curves, and the configuration the studies read.
        copyShipped("Base");
        copyShipped("Config");
    }
    void TearDown() override
    {
        window.reset();
        FreeProgramModules();
        PrintingFixture::TearDown();
    }
    TMDIChild& calculated()
    {
        TMDIChild& child = calculatedSample();
        win = window.get();
        return child;
    }
    // The project's PDF file, where the dossier goes.
    QString pdf() const { return projects + QStringLiteral("copy.pdf"); }
    // Runs a print entry, every print window answered with OK (the file as
    // proposed), and reads what it wrote.
    TPrinted printedBy(const std::function<void()>& entry)
    {
        QFile::remove(pdf());
        TPrinted p;
        {
            platform::ScopedPrintAnswers answers(
                [&p](const platform::PrintSnapshot& s) {
                    if (s.kind == QLatin1String("print")) {
                        p.locations << s.location;
                        p.pageRanges << s.pageRange;
                    }
                    platform::PrintAnswer a;
                    a.accepted = true;
                    return a;
                },
                platform::PrintedPages::Kept);
            entry();
            p.pages = platform::PrintTestHook::printedPages();
        }
        p.written = QFileInfo::exists(pdf());
        if (p.written) {
            const QString info = Output(QStringLiteral("pdfinfo"), {pdf()});
            p.title = QRegularExpression(QStringLiteral("Title:\\s+([^\\n]*)")).match(info).captured(1).trimmed();
            p.text = Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")}).simplified();
        }
        return p;
    }
    // The checks of one entry: the project's file named in its print window
    // (none for a print straight to the printer), written, its title, one of
    // its figures.
    void expectPrinted(const TPrinted& p, const QString& title, const QString& figure, bool window = true,
                       const TTextModel& model = kFolio)
    {
        expectReadable(p, model);
        EXPECT_EQ(p.locations.isEmpty(), !window) << "print windows: " << p.locations.size();
        for (const QString& l : p.locations)
            EXPECT_EQ(l, QDir::toNativeSeparators(pdf()));
        // Every print window that prints pages offers them.
        EXPECT_FALSE(p.pageRanges.contains(false)) << "a print window without the document's pages";
        ASSERT_TRUE(p.written) << dialogs.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(p.title, title);
        EXPECT_TRUE(p.text.contains(QRegularExpression(figure))) << figure.toStdString() << "\n" << p.text.toStdString();
    }
    // What each page draws reads on paper: every text inside its page and its
    // cell or frame, at its model's size, no two texts of a title block over
    // each other.
    static void expectReadable(const TPrinted& p, const TTextModel& model)
    {
        EXPECT_FALSE(p.pages.isEmpty()) << "no page recorded";
        for (int i = 0; i < p.pages.size(); ++i) {
            const platform::TMetafile& page = p.pages[i].page;
            TTextModel m = model;
            if (m.titleBlock)
                m.titleBlock = FolioTitleBlock(page.Width() / page.DpiX() * 25.4, page.Height() / page.DpiY() * 25.4);
            const QStringList faults = TextFaults(page, m);
            EXPECT_TRUE(faults.isEmpty()) << "page " << i + 1 << " of " << p.pages.size() << ":\n"
                                          << faults.mid(0, 12).join(QLatin1Char('\n')).toStdString()
                                          << (faults.size() > 12 ? "\n..." : "");
        }
    }
    // The main window's Fichier › Imprimer of one document model alone, every board.
    TPrinted printedModel(TMDIChild& child, int id)
    {
        const TOptPrintAfr kept = child.FParamImp;
        fer::test_support::SetModelAlone(child, id);
        const TPrinted p = printedBy([&] { win->ActFilePrintExecute(child); });
        child.FParamImp = kept;
        return p;
    }
    // The circuit sheet of `mark`, shown.
    std::unique_ptr<TCirForm> sheet(TMDIChild& child, const QString& mark)
    {
        TRecCir rec{};
        EXPECT_TRUE(child.LitCir(mark, rec));
        auto form = std::make_unique<TCirForm>(child, child.HostWidget());
        form->FirstInit(rec, child.Circuits().NoItem(mark), false);
        form->show();
        QCoreApplication::processEvents();
        return form;
    }
    static QAction* menuItem(TSheetPrintMenu& menu, const QString& text)
    {
        for (QAction* a : menu.pmPrint->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    TMainFerlan5* win = nullptr;
};

// C3's figures as the calculation wrote them: its length and its current.
const QString kC3Length = QStringLiteral("\\b42 m\\b");
const QString kC3Current = QStringLiteral("12[.,]7");

// Stored ids of the shipped models printed alone.
constexpr int kBoardDiagram = 10, kGeneralDiagram = 11, kPowerBalance = 12, kSelectivity = 24, kArcFlash = 28,
              kRoutes = 45;

} // namespace

// Fichier › Imprimer, its preview's "Imprimer", and the models the windows of
// the project print through it.
TEST_F(PrintEntries, TheMainWindowsDossierAndEachModelPrintedAloneWriteTheProjectsPdf)
{
    TMDIChild& child = calculated();
    expectPrinted(printedBy([&] { win->ActFilePrintExecute(child); }), QStringLiteral("Dossier d'étude"), kC3Length);
    expectPrinted(printedBy([&] { win->ActFilePreviewExecute(child); }), QStringLiteral("Dossier d'étude"), kC3Current);
    const struct {
        int model;
        const char* title;
        const char* figure;
    } alone[] = {
        {kBoardDiagram, "Unifilaire tableau", "\\b42 m\\b"},
        {kGeneralDiagram, "Unifilaire général", "\\bC3\\b"},
        {kPowerBalance, "Bilan de puissance", "49[.,]80 kW"},
        {kSelectivity, "Courbes de sélectivité", "IkMax Am=[0-9]"},
        {kRoutes, "Cheminements", "Cheminements"},
    };
    EXPECT_FALSE(child.AffModified());
    for (const auto& a : alone) {
        SCOPED_TRACE(a.title);
        expectPrinted(printedModel(child, a.model), QString::fromUtf8(a.title), QString::fromUtf8(a.figure));
        EXPECT_FALSE(child.AffModified());
    }
    // The arc-flash study of the main board, as its window leaves it: its folio.
    fer::test_support::StudyMainBoard(child);
    child.SetAffModified(false);
    expectPrinted(printedModel(child, kArcFlash), QStringLiteral("Risque arc flash"), QStringLiteral("21[.,]16"));
    EXPECT_FALSE(child.AffModified());
}

// The circuit sheet's "Imprimer la fiche" (the model of the page shown) and
// each model of its drop-down, printed at once and from its preview.
TEST_F(PrintEntries, TheCircuitSheetsPrintsWriteTheProjectsPdfWithAndWithoutItsPreview)
{
    TMDIChild& child = calculated();
    const TCircuitPrintModels& models = CircuitPrintModels();
    ASSERT_GE(models.Selectivite.IdxModel, 0);
    ASSERT_GE(models.CourbeI2t.IdxModel, 0);
    std::unique_ptr<TCirForm> form = sheet(child, QStringLiteral("C3"));
    TSheetPrintMenu& menu = form->PrintMenu();
    // Each model the menu offers (those the program database holds).
    const struct {
        const TModeleDoc* model;
        const char* figure;
    } items[] = {
        {&models.ImpEcran, "12[.,]7"},
        {&models.Conformite, "\\bC3\\b"},
        {&models.Selectivite, "\\bC3\\b"},
        {&models.CourbeI2t, "\\bC3\\b"},
    };
    int offered = 0;
    for (const bool preview : {false, true}) {
        if (menu.Apercu1->isChecked() != preview)
            menu.Apercu1->trigger();
        for (const auto& item : items) {
            if (item.model->IdxModel < 0)
                continue;
            SCOPED_TRACE(item.model->TitreDocument.toStdString() + (preview ? " (aperçu)" : ""));
            QAction* a = menuItem(menu, item.model->TitreDocument);
            ASSERT_NE(a, nullptr);
            offered += preview ? 0 : 1;
            expectPrinted(printedBy([a] { a->trigger(); }), item.model->TitreDocument, QString::fromUtf8(item.figure),
                          preview);
        }
        // "Imprimer la fiche" on the coordination curves' page: the cable and
        // protection model; on the first page the sheet.
        form->SetActivePage(QStringLiteral("TSCourbe"));
        ASSERT_EQ(form->ActivePage(), QStringLiteral("TSCourbe"));
        expectPrinted(printedBy([&menu] { menu.Imprimer->trigger(); }), models.CourbeI2t.TitreDocument,
                      QStringLiteral("\\bC3\\b"), preview);
        form->SetActivePage(QStringLiteral("TSCircuit"));
        expectPrinted(printedBy([&menu] { menu.Imprimer->trigger(); }), models.ImpEcran.TitreDocument, kC3Current,
                      preview);
    }
    EXPECT_GE(offered, 3);
    form->reject();
    form.reset();
    EXPECT_FALSE(child.AffModified());
}

// The prints of the other windows: the supply's sheet, the search panel's
// selection, the phase balancing's grid, a catalogue file.
TEST_F(PrintEntries, TheOtherWindowsPrintsWriteTheProjectsPdf)
{
    TMDIChild& child = calculated();
    // The supply dialog's sheet.
    const TModeleDoc supply = SourcePrintModels().SourceN;
    ASSERT_GE(supply.IdxModel, 0);
    TSourcePrintRun run;
    run.run = [](TPrinterOut& folio) { PreviewOrPrint(folio, false); };
    expectPrinted(printedBy([&] { PrintSourceFolio(child, supply, run); }), supply.TitreDocument,
                  QStringLiteral("\\b630\\b"), false);
    // "Imprimer la sélection" of the circuits the search panel found.
    TSearchPanel* panel = SearchPanelOf(child);
    ASSERT_NE(panel, nullptr);
    ToggleSearchPanel(child);
    panel->SearchField()->setCurrentIndex(panel->SearchField()->findData(QStringLiteral("zDesiCir")));
    panel->FindEdit()->setText(QStringLiteral("pompe"));
    panel->BtnRechercherClick();
    win->RunPrintSelectionDialog = [](TPrintSelectionForm& form) {
        if (form.FKeepOpen)
            return int(QDialog::Rejected);
        QTreeWidget* models = form.FListDocs;
        for (int i = 0; i < models->topLevelItemCount(); ++i)
            models->topLevelItem(i)->setSelected(models->topLevelItem(i)->text(0) == QLatin1String("Fiches circuits"));
        form.SBPrintClick();
        return int(QDialog::Rejected);
    };
    int shows = 0;
    const auto once = win->RunPrintSelectionDialog;
    win->RunPrintSelectionDialog = [&](TPrintSelectionForm& form) {
        if (++shows > 1)
            return int(QDialog::Rejected);
        return once(form);
    };
    expectPrinted(printedBy([&] { panel->PrintFoundCircuits(); }), QStringLiteral("Fiches circuits"), kC3Current);
    win->RunPrintSelectionDialog = nullptr;
    // The phase-balancing window's "Imprimer...".
    SetTabName(child, QStringLiteral("TGBT"));
    QString caption;
    const auto savedHook = EquilPhaseShowHook();
    EquilPhaseShowHook() = [&](TEquilPhase& m) {
        TEquilPhaseExport e(m);
        caption = m.Vue().Caption;
        expectPrinted(printedBy([&e] { e.Imprimer1Click(); }), m.Vue().Caption, QStringLiteral("P = [0-9]+[.,][0-9]+ kW"),
                      true, kGrid);
        return false;
    };
    EquilibrageDistrib(&child);
    EquilPhaseShowHook() = savedHook;
    EXPECT_FALSE(caption.isEmpty()) << "the window was shown";
    // The alerts journal of the general diagram's view.
    TJournalAlertesFrm journal(child.HostWidget(), QStringLiteral("Synoptique - Alertes"),
                               {QStringLiteral("TD1 : chute de tension 3,12 % > 3 %")});
    // Its text in the window's font.
    const TTextModel report{{journal.font().pointSizeF()}, 0, 0, std::nullopt};
    expectPrinted(printedBy([&journal] { journal.PrintClick(); }), QStringLiteral("Synoptique - Alertes"),
                  QStringLiteral("3,12 %"), true, report);
    // A journal of several pages prints the pages typed in its print window, numbered as in the whole.
    {
        QStringList lines;
        for (int i = 1; i <= 240; ++i)
            lines << QStringLiteral("Alerte %1").arg(i);
        TJournalAlertesFrm longer(child.HostWidget(), QStringLiteral("Alertes"), lines);
        QFile::remove(pdf());
        platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot& s) {
            EXPECT_GE(s.maxPage, 3);
            platform::PrintAnswer a;
            a.accepted = true;
            a.listPages = QStringLiteral("2");
            return a;
        });
        longer.PrintClick();
        const QStringList printed =
            Output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf(), QStringLiteral("-")})
                .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        ASSERT_EQ(printed.size(), 1);
        EXPECT_FALSE(printed[0].contains(QRegularExpression(QStringLiteral("\\bAlerte 1\\b"))));
        EXPECT_TRUE(printed[0].trimmed().endsWith(QLatin1Char('2'))) << printed[0].toStdString();
    }
    // The symbol library's "Imprimer".
    TSymbolLibraryPanel* library = TSymbolLibraryPanel::Of(child);
    ASSERT_NE(library, nullptr);
    library->LoadSpreadBiblio();
    expectPrinted(printedBy([library] { library->Imprimer1Click(); }), QStringLiteral("Bibliothèque de symboles"),
                  QStringLiteral("\\d+"), true, kLibraryGrid);
    EXPECT_FALSE(child.AffModified());
}

// A catalogue file printed from the catalogue files' window.
TEST_F(PrintEntries, ACatalogueFileWritesTheActiveProjectsPdf)
{
    TMDIChild& child = calculated();
    (void)child;
    const QString base = install + QStringLiteral("Base/"), cfg = install + QStringLiteral("Config/");
    QString breakers;
    for (const QString& name : QDir(base).entryList({QStringLiteral("*.dmi")}, QDir::Files))
        if (breakers.isEmpty())
            breakers = name;
    ASSERT_FALSE(breakers.isEmpty());
    TFichiersDBModel model(base, cfg, QStringLiteral("qorpte"));
    TFichiersDB form(nullptr, model, false, false);
    ASSERT_TRUE(form.SelectFile(8, breakers, false));
    InstallCatalogueFilePrinter();
    expectPrinted(printedBy([&form] { form.PrintShownFile(); }), breakers, QStringLiteral("\\d+"), true, kGrid);
}

// A print whose folder cannot take the file: the message names the file, its
// folder and the cause, and no file is written; once the folder is back the
// same entries print.
TEST_F(PrintEntries, AStartInAFolderThatCannotTakeTheFileIsSaid)
{
    TMDIChild& child = calculated();
    std::unique_ptr<TCirForm> form = sheet(child, QStringLiteral("C3"));
    TSheetPrintMenu& menu = form->PrintMenu();
    const auto preview = [&menu](bool on) {
        if (menu.Apercu1->isChecked() != on)
            menu.Apercu1->trigger();
    };
    TSymbolLibraryPanel* library = TSymbolLibraryPanel::Of(child);
    ASSERT_NE(library, nullptr);
    library->LoadSpreadBiblio();
    // The project's folder taken away (permissions do not stop the superuser).
    const QString away = root + QStringLiteral("/ailleurs");
    const QString folder = QDir::cleanPath(projects);
    const struct {
        const char* entry;
        std::function<void()> print;
    } entries[] = {
        {"Fichier › Imprimer", [&] { win->ActFilePrintExecute(child); }},
        {"Imprimer la fiche",
         [&] {
             preview(false);
             menu.Imprimer->trigger();
         }},
        {"Imprimer la fiche, Aperçu, Imprimer",
         [&] {
             preview(true);
             menu.Imprimer->trigger();
         }},
        {"Bibliothèque de symboles, Imprimer", [library] { library->Imprimer1Click(); }},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.entry);
        ASSERT_TRUE(QDir().rename(folder, away));
        dialogs.clear();
        const TPrinted p = printedBy(e.print);
        ASSERT_TRUE(QDir().rename(away, folder));
        EXPECT_FALSE(p.written);
        const QString said = dialogs.join(QLatin1Char('|'));
        EXPECT_TRUE(said.contains(QStringLiteral("copy.pdf"))) << said.toStdString();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(folder))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("introuvable"))) << said.toStdString();
        // Back, the same entry prints.
        EXPECT_TRUE(printedBy(e.print).written);
    }
    form->reject();
}

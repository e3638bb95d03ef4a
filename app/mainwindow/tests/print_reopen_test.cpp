// A session of prints and previews, then the project closed and opened again
// from its file: the reopened project previews and prints its dossier.
#include "mainwindow/main_window.h"
#include "print/documents/model_documents.h"
#include "print/documents/page_setup_form.h"
#include "print/framework/folio_run.h"
#include "projectwindow/mdi_child.h"
#include "sources/source_print.h"
#include "printing_fixture.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

using namespace fer;

namespace {

class PrintReopen : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
};

TEST_F(PrintReopen, AProjectClosedAfterPreviewsAndPrintsReopensAndPrintsItsDossier)
{
    TMainFerlan5& w = shown();
    TMDIChild& child = opened();
    const QString file = child.FileName();
    QStringList previewed;
    bool hvChosen = false;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        platform::PrintAnswer a;
        if (s.kind == QLatin1String("pagesetup")) {
            // The HV/LV selectivity model, previewed from the dialog.
            TPageSetupForm& form = w.PageSetupForm();
            if (QTreeWidgetItem* hv = fer::test_support::TreeNode(form.DocumentsTree(), QStringLiteral("Sélectivité HTA/BT"))) {
                form.DocumentsTree()->setCurrentItem(hv);
                hvChosen = true;
            }
            a.preview = true;
        } else if (s.kind == QLatin1String("preview")) {
            previewed << s.document;
        } else {
            a.accepted = true;
        }
        return a;
    });
    // 1. The dossier previewed, then the page setup's preview.
    w.ActFilePreviewExecute(child);
    w.ActFilePageSetupExecute(&child);
    for (int i = 0; i < 5 && previewed.size() < 2; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(previewed.size(), 2);
    EXPECT_TRUE(hvChosen);
    EXPECT_FALSE(w.InPrinting());
    EXPECT_TRUE(w.PrinterOutArray.isEmpty()) << w.PrinterOutArray.size();
    // 2. The supply dialog's HV/LV selectivity folio previewed and printed.
    const TModeleDoc selectivity = SourcePrintModels().SelectiviteHTN;
    ASSERT_GE(selectivity.IdxModel, 0);
    for (const bool preview : {true, false}) {
        TSourcePrintRun run;
        run.run = [preview](TPrinterOut& folio) { PreviewOrPrint(folio, preview); };
        EXPECT_TRUE(PrintSourceFolio(child, selectivity, run));
    }
    EXPECT_EQ(previewed.size(), 3);
    // 3. The dossier printed. No run stays open, no folio printer is left.
    w.ActFilePrintExecute(child);
    EXPECT_FALSE(w.InPrinting());
    EXPECT_TRUE(w.PrinterOutArray.isEmpty()) << w.PrinterOutArray.size();
    // 4. Closed, saved ("Oui" to every question), and the events of the close handled.
    answerDialogsWith(mrYes);
    ASSERT_TRUE(closedProject(child));
    // 5. Opened again: its dossier previews and prints whole.
    TMDIChild* reopened = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(reopened, nullptr);
    QCoreApplication::processEvents();
    previewed.clear();
    w.ActFilePreviewExecute(*reopened);
    w.ActFilePageSetupExecute(reopened);
    for (int i = 0; i < 5 && previewed.size() < 2; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(previewed.size(), 2);
    QFile::remove(projects + QStringLiteral("Exemple.pdf"));
    w.ActFilePrintExecute(*reopened);
    EXPECT_GT(fer::test_support::PdfPageTexts(projects + QStringLiteral("Exemple.pdf")).size(), 1);
}

} // namespace

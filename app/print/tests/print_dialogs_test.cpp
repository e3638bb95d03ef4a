// The print and page-setup dialogs: the margins given to the system and read
// back, and what a confirmed dialog answers.
#include "helpers/page_list.h"
#include "print/documents/print_dialog_rules.h"
#include "print/framework/print_dialogs.h"
#include "print_test_support.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace fer;
using namespace fer::print_test;

namespace {

TEST(PageSetupMargins, ShownInHundredthsOfAMillimetrePlusThePhysicalOffset)
{
    // 1 inch margins, a printer at 600 dpi whose printable area starts 60 pixels (0.1 inch) in.
    const TPageRect m(1000, 1000, 1000, 1000);
    const TPageRect shown = TPageSetupDialogEx::ToSystemMargins(m, 60, 60, 600, 600, pmMillimeters);
    EXPECT_EQ(shown, TPageRect(2794, 2794, 2540, 2540));
    EXPECT_EQ(TPageSetupDialogEx::FromSystemMargins(shown, 60, 60, 600, 600, pmMillimeters), m);
    const TPageRect inches = TPageSetupDialogEx::ToSystemMargins(m, 60, 60, 600, 600, pmInches);
    EXPECT_EQ(inches, TPageRect(1100, 1100, 1000, 1000));
}

TEST(PageSetupMargins, ALeftMarginBelowThePhysicalOffsetIsZero)
{
    const TPageRect shown(100, 100, 500, 500); // inside the unprintable strip
    const TPageRect back = TPageSetupDialogEx::FromSystemMargins(shown, 60, 60, 600, 600, pmInches);
    EXPECT_EQ(back.Left, 0);
    EXPECT_EQ(back.Top, 0);
    EXPECT_EQ(back.Right, 500);
}

struct PrintDialog : PdfPrinterFixture {};

TEST_F(PrintDialog, APageListMeansPageNumbersAndOneCopyTakesTheDrivers)
{
    platform::Printer().SetCopies(3);
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        a.listPages = QStringLiteral("1;3");
        a.copies = 1;
        return a;
    });
    TPrintDialogEx dialog;
    dialog.PrintRange = prAllPages;
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.PrintRange, prPageNums);
    EXPECT_EQ(dialog.Copies(), 3);
    platform::Printer().SetCopies(1);
}

TEST_F(PrintDialog, ThePreviewButtonNeedsItsHandler)
{
    QList<bool> shown;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        shown << s.previewButton;
        platform::PrintAnswer a;
        a.preview = true;
        return a;
    });
    TPrintDialogEx dialog;
    dialog.ShowBtnPreview = true;
    EXPECT_FALSE(dialog.Execute());
    int previews = 0;
    dialog.OnPreview = [&](TCustomPrintCommonDialog*) { ++previews; };
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(shown, QList<bool>({false, true}));
    EXPECT_EQ(previews, 1);
}

// The range offered is the whole document unless the user's own range lies in
// it; a document not counted yet offers no range.
TEST(PrintDialogPages, TheRangeShownIsTheDocumentsPagesOrTheUsersOwnRange)
{
    struct Case {
        TPrintRange range;
        int from, to, min, max;
        int shownFrom, shownTo;
    };
    const Case cases[] = {
        {prAllPages, 1, 1, 1, 24, 1, 24},  // a dossier of 24 pages, the last run's "1 to 1" is not offered
        {prAllPages, 0, 0, 1, 24, 1, 24},  // a fresh dialog
        {prPageNums, 3, 8, 1, 24, 3, 8},   // the user's pages, inside the dossier
        {prPageNums, 3, 30, 1, 24, 1, 24}, // past the last page: the whole dossier
        {prPageNums, 5, 2, 1, 24, 1, 24},  // upside down
        {prAllPages, 1, 1, 0, 0, 0, 0},    // not counted: no range
        {prPageNums, 1, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const TShownPageRange r = ShownPageRange(c.range, c.from, c.to, c.min, c.max);
        EXPECT_EQ(r.from, c.shownFrom) << c.from << "-" << c.to << " of " << c.max;
        EXPECT_EQ(r.to, c.shownTo) << c.from << "-" << c.to << " of " << c.max;
    }
}

TEST_F(PrintDialog, TheDialogShowsTheWholeDocumentAfterARunOfOnePage)
{
    int from = -1, to = -1;
    platform::ScopedPrintAnswers answers([&](const platform::PrintSnapshot& s) {
        from = s.fromPage;
        to = s.toPage;
        return platform::PrintAnswer{};
    });
    TPrintDialogEx dialog;
    dialog.PrintRange = prAllPages;
    dialog.FromPage = dialog.ToPage = 1;
    dialog.MinPage = 1;
    dialog.MaxPage = 24;
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 24);
}

TEST_F(PrintDialog, OnlyAPrinterOutIsTakenAsTheDialogsPrinterOut)
{
    TPageSetupDialogEx dialog;
    QObject other;
    dialog.SetPrinterOut(&other);
    EXPECT_EQ(dialog.PrinterOut(), nullptr);
    TPrinterOut printer;
    dialog.SetPrinterOut(&printer);
    EXPECT_EQ(dialog.PrinterOut(), &printer);
    dialog.SetTemplateDialogEx(QStringLiteral("PGSETUPFERLAN4"));
    EXPECT_NE(dialog.ListDocs(), nullptr);
    EXPECT_NE(dialog.PanelDistrib(), nullptr);
}

} // namespace

// The program's dialog checks a typed list itself: one that does not read is
// refused with the message and the dialog stays open.
TEST_F(PrintDialog, ATypedPageListIsCheckedBeforeThePrintStarts)
{
    TPrintDialogEx dialog;
    dialog.SetTemplateDialogEx(QLatin1String(kProgramPrintTemplate));
    const auto typed = [&](const QString& pages) {
        platform::ScopedPrintAnswers answers([pages](const platform::PrintSnapshot&) {
            platform::PrintAnswer a;
            a.accepted = true;
            a.listPages = pages;
            return a;
        });
        return dialog.Execute();
    };
    EXPECT_FALSE(typed(QStringLiteral("1--4")));
    EXPECT_EQ(messages, QStringList{InvalidPageListMessage()});
    EXPECT_TRUE(typed(QStringLiteral(" 1 ; 3-8 ")));
    EXPECT_EQ(dialog.ListePages, QStringLiteral("1;3-8"));
    EXPECT_EQ(dialog.PrintRange, prPageNums);
    EXPECT_EQ(messages.size(), 1);
}

namespace {

// The program's print dialog as a user sees it: the typed list "&Pages :" in
// place of the standard range, its hint and "Ordre inverse"; a list typed is
// the dialog's answer, and one that does not read keeps the dialog open with
// the message.
TEST_F(PrintDialog, TheProgramsDialogOffersThePageListInPlaceOfTheStandardRange)
{
    TPrintDialogEx dialog;
    dialog.SetTemplateDialogEx(QLatin1String(kProgramPrintTemplate));
    dialog.MinPage = 1;
    dialog.MaxPage = 20;
    QStringList radios;
    bool refusedStayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        for (QRadioButton* r : shown->findChildren<QRadioButton*>())
            if (r->isVisibleTo(shown) && r->isEnabled())
                radios << r->text();
        QLineEdit* list = nullptr;
        // The list's edit (the number boxes have edits of their own).
        for (QLineEdit* e : shown->findChildren<QLineEdit*>())
            if (e->isVisibleTo(shown) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                list = e;
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isEnabled());
        EXPECT_TRUE(shown->findChildren<QSpinBox*>().size() < 2 ||
                    !shown->findChildren<QSpinBox*>().first()->isVisibleTo(shown))
            << "no range \"de ... à\" beside the list";
        QPushButton* ok = nullptr;
        for (QPushButton* b : shown->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("OK"))
                ok = b;
        ASSERT_NE(ok, nullptr);
        list->setFocus();
        QTest::keyClicks(list, QStringLiteral("4-"));
        EXPECT_EQ(list->text(), QStringLiteral("4-"));
        ok->click();
        refusedStayedOpen = shown->isVisible();
        list->clear();
        QTest::keyClicks(list, QStringLiteral("19-19"));
        ok->click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(radios, (QStringList{QStringLiteral("To&ut"), QStringLiteral("&Pages :")}));
    EXPECT_TRUE(refusedStayedOpen);
    EXPECT_EQ(messages, QStringList{InvalidPageListMessage()});
    EXPECT_EQ(dialog.ListePages, QStringLiteral("19-19"));
    EXPECT_EQ(dialog.PrintRange, prPageNums);
}

} // namespace

namespace {

// The print dialog as it opens: "Aperçu" only where the caller offers the
// preview (not the preview's own "Imprimer"), the help button only with a
// help topic, whichever button is added last.
TEST(PrintDialogButtons, ThePreviewButtonShowsOnlyWhereItIsOffered)
{
    platform::test_support::app();
    for (const bool offered : {false, true}) {
        SCOPED_TRACE(offered);
        TPrintDialogEx dialog;
        dialog.SetTemplateDialogEx(QStringLiteral("PRINTSTD"));
        dialog.ShowBtnPreview = offered;
        dialog.OnPreview = [](TCustomPrintCommonDialog*) {};
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            seen = true;
            for (QPushButton* b : shown->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Aperç&u")) {
                    EXPECT_EQ(b->isVisibleTo(shown), offered);
                }
                if (b->text() == QStringLiteral("A&ide")) {
                    EXPECT_FALSE(b->isVisibleTo(shown));
                }
            }
            shown->reject();
        });
        EXPECT_FALSE(dialog.Execute());
        EXPECT_TRUE(seen);
    }
}

} // namespace

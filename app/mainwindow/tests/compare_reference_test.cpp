// "Compare" on one's own project: without its reference beside it, the
// message says what is missing and how the reference is written, and the
// comparison window does not open empty; with its reference (written at the
// opening), the window opens on the differences, its headings whole.
#include "compare/dump_comparison.h"
#include "compare/forms/compare_window.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "main_window_fixture.h"
#include "sample_projects_fixture.h"

#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/interface_font.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QToolBar>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace fer;

namespace {

class CompareReference : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            said << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        shown().resize(1280, 800);
    }
    void TearDown() override
    {
        if (TCompareWindow* w = CompareWindow(false))
            w->hide();
        platform::DialogTestHook::reset();
        SampleProjectsFixture::TearDown();
    }
    static bool WindowShown()
    {
        const TCompareWindow* w = CompareWindow(false);
        return w && w->isVisible();
    }
    static QString Dump(const QString& project, const char* ext)
    {
        const QFileInfo fi(project);
        return fi.path() + QLatin1Char('/') + fi.completeBaseName() + QLatin1String(ext);
    }
    QStringList said;
};

TEST_F(CompareReference, WithoutTheReferenceTheMessageSaysHowItIsWrittenAndItsAdviceWorks)
{
    // Opened before the comparison mode was turned on: no reference written.
    TMDIChild* child = openedCopy(QStringLiteral("essai.afr"));
    ASSERT_NE(child, nullptr);
    const QString project = child->FileName();
    ASSERT_FALSE(QFile::exists(Dump(project, ".Ref")));
    window->Settings().CompareVersion = true;
    said.clear();
    window->RunCommand(QStringLiteral("ActCompare"), nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    const QString text = said.front();
    // The incompatibility first, then what is missing, where, and what to do.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Les fichiers .Ref et .Tst ne sont pas compatibles."))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("« essai.Ref »"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("manque à côté de l'affaire"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("rouvrez-la"))) << qPrintable(text);
    EXPECT_FALSE(WindowShown()) << "no empty comparison window";

    // As the message says: closed, opened again, compared.
    ASSERT_TRUE(closedProject(*child));
    ASSERT_NE(window->OpenOrCreateDocument(project, false, false), nullptr);
    QCoreApplication::processEvents();
    ASSERT_TRUE(QFile::exists(Dump(project, ".Ref"))) << "the opening writes the reference";
    said.clear();
    window->RunCommand(QStringLiteral("ActCompare"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    EXPECT_TRUE(WindowShown());
}

TEST_F(CompareReference, ANewProjectIsToldToBeSavedAndOpenedAgainAndNothingIsWritten)
{
    // A project from Fichier › Nouveau, never saved.
    window->Settings().CompareVersion = true;
    auto* child = test_support::ActiveHostedDocument(*window);
    ASSERT_EQ(window->ActiveChild(), child);
    said.clear();
    window->RunCommand(QStringLiteral("ActCompare"), nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(said.size(), 1) << said.join(u'|').toStdString();
    EXPECT_EQ(said.front(), UnsavedProjectCompareText());
    EXPECT_TRUE(said.front().contains(QStringLiteral("Enregistrez l'affaire")));
    EXPECT_FALSE(WindowShown());
}

TEST_F(CompareReference, WithTheReferenceTheWindowOpensOnTheProjectWithItsHeadingsWhole)
{
    // Measured in the program's interface face, not the machine's default.
    const platform::test_support::InterfaceFontScope face;
    window->Settings().CompareVersion = true;
    TMDIChild* child = openedCopy(QStringLiteral("reference.afr"));
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(QFile::exists(Dump(child->FileName(), ".Ref"))) << "the opening writes the reference";
    said.clear();
    window->RunCommand(QStringLiteral("ActCompare"), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
    ASSERT_TRUE(WindowShown());
    TCompareWindow* w = CompareWindow(false);
    QTableWidget* grid = w->gdDiff;
    ASSERT_GT(grid->rowCount(), 1);
    // Each heading in the room of its column, and the tool bar whole.
    for (int c = 0; c < 4; ++c) {
        const QString heading = grid->horizontalHeaderItem(c)->text();
        EXPECT_LE(grid->horizontalHeader()->fontMetrics().horizontalAdvance(heading) + 8, grid->columnWidth(c))
            << heading.toStdString();
    }
    EXPECT_TRUE(grid->horizontalHeaderItem(2)->text().startsWith(QStringLiteral("Vers. 5.16.0 (Créat.")))
        << grid->horizontalHeaderItem(2)->text().toStdString();
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    ASSERT_NE(bar, nullptr);
    // The window opens as wide as its tool bar asks, within the screen; on a
    // screen 1280 pixels wide, every button shows.
    EXPECT_EQ(w->width(), std::min(w->screen()->availableGeometry().width(), std::max(800, bar->sizeHint().width() + 16)));
    w->resize(1280, w->height());
    QCoreApplication::processEvents();
    EXPECT_LE(bar->sizeHint().width(), bar->width());
    // The threshold as the system writes numbers.
    EXPECT_EQ(w->acSeuilComp->text(), QStringLiteral("0,0%"));
}

} // namespace

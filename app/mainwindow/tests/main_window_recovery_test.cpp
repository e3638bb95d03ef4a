// The recovery of working copies that an earlier run left behind: found at
// creation, shown once the splash is gone, reopened as recovered projects and
// deleted only when no window holds them.
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_container.h"
#include "document/project_window_routines.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/document_opening.h"
#include "mainwindow/main_window.h"
#include "mainwindow/recovery_panel.h"
#include "sample_projects_fixture.h"
#include "platform/testing/state_wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>

using namespace fer;

namespace {

class Recovery : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        workRoot = QDir::fromNativeSeparators(GetTempPathForAfr());
        QDir(workRoot).removeRecursively();
        QDir().mkpath(workRoot);
        answerDialogsFrom(answer);
    }
    void TearDown() override
    {
        window.reset();
        QDir(workRoot).removeRecursively();
        SampleProjectsFixture::TearDown();
    }
    // The working folder a run that ended abruptly left: its working copy of the
    // sample (the records, without the chunks) and the side files taken out of them.
    QString leftBehind(const QString& folder)
    {
        const QString dir = QDir(workRoot).filePath(folder);
        QDir().mkpath(dir);
        QFile sample(sampleCopy(QStringLiteral("Exemple.afr")));
        EXPECT_TRUE(sample.open(QIODevice::ReadOnly));
        const QByteArray file = sample.readAll();
        const TChunkScan scan = ScanChunks(file);
        const auto write = [](const QString& name, const QByteArray& bytes) {
            QFile f(name);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        const QString copy = dir + QStringLiteral("/Exemple.tmp");
        write(copy, file.left(scan.recordAreaEnd));
        const struct {
            TChunkTag tag;
            const char* name;
        } sides[] = {{TChunkTag::Bib, "afrbib.bib"}, {TChunkTag::Sty, "afrsty.sty"}, {TChunkTag::Cfg, "afrcfg.cfg"}};
        for (const auto& side : sides) {
            const std::optional<TChunkInfo> chunk = scan.Selected(side.tag);
            EXPECT_TRUE(chunk.has_value()) << side.name;
            if (chunk)
                write(dir + QLatin1Char('/') + QLatin1String(side.name), ChunkPayload(file, *chunk));
        }
        write(dir + QStringLiteral("/~AF1234.tmp"), {});
        return copy;
    }
    TMainFerlan5& shown()
    {
        window = std::make_unique<TMainFerlan5>();
        window->show();
        // The panel waits for the splash; the window's timer checks every 100 ms.
        settle(*window);
        return *window;
    }
    // Runs the events until the panel's timer has stopped.
    static void settle(TMainFerlan5& w)
    {
        QCoreApplication::processEvents();
        auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
        platform::test_support::EventsUntil([timer] { return !timer || !timer->isActive(); });
    }
    QString workRoot;
    int answer = mrYes;
};

TEST_F(Recovery, NoWorkingCopyLeavesThePanelAndItsTimerOff)
{
    TMainFerlan5& w = shown();
    EXPECT_FALSE(w.DocRecup);
    ASSERT_NE(w.RecoveryPanel(), nullptr);
    EXPECT_FALSE(w.RecoveryPanel()->isVisible());
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
    EXPECT_TRUE(!timer || !timer->isActive());
}

TEST_F(Recovery, AWorkingCopyLeftBehindIsOfferedAndOpensAsARecoveredProject)
{
    const QString copy = leftBehind(QStringLiteral("FERabc123"));
    TMainFerlan5& w = shown();
    ASSERT_TRUE(w.DocRecup);
    TRecoveryPanel* panel = w.RecoveryPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()); // stopped once the panel showed
    ASSERT_EQ(panel->Count(), 1);
    EXPECT_EQ(panel->Documents()[0].workingCopy, copy);
    EXPECT_TRUE(panel->List()->topLevelItem(0)->text(0).startsWith(QStringLiteral("Exemple.tmp")));
    EXPECT_TRUE(panel->Label()->text().startsWith(QStringLiteral("Pravelo a récupéré les affaires suivantes.")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).absolutePath() + QStringLiteral("/~AF1234.tmp")));

    w.OpenRecoveredRows({0});
    ASSERT_EQ(w.ProjectWindows().size(), 1);
    TMDIChild* child = w.ProjectWindows()[0];
    // Rebuilt with the side files beside the working copy: nothing is missing.
    const QString rebuilt = QFileInfo(copy).absolutePath() + QStringLiteral("/Exemple.afr");
    EXPECT_TRUE(SameFileName(child->FileName(), rebuilt));
    EXPECT_EQ(panel->Documents()[0].workingCopy, rebuilt);
    EXPECT_TRUE(panel->List()->topLevelItem(0)->font(0).bold());
    EXPECT_FALSE(dialogs.join(QLatin1Char('|')).contains(QStringLiteral("de l'affaire n'a pas été trouvée")))
        << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_GE(child->Circuits().Count(), 5); // the records of the working copy
    EXPECT_EQ(child->FVersInitiale, tv_FileRecup);
    EXPECT_TRUE(child->AffModified());
    EXPECT_TRUE(w.NeedsSaveAs(*child));

    // Its window holds the working copy: the folder is not deleted, and the user is told.
    w.DeleteRecoveredRows({0});
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(panel->Count(), 1);
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_TRUE(dialogs.last().contains(QStringLiteral("Impossible de supprimer")));

    child->SetAffModified(false);
    w.SubWindowOf(child)->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.ProjectWindows().isEmpty());
    dialogs.clear();
    w.DeleteRecoveredRows({0});
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_TRUE(dialogs.first().contains(QStringLiteral("Supprimer l'affaire :")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).absolutePath()));
    EXPECT_EQ(panel->Count(), 0);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Recovery, NoAnswerKeepsTheDocument)
{
    const QString copy = leftBehind(QStringLiteral("FERkeep01"));
    TMainFerlan5& w = shown();
    ASSERT_EQ(w.RecoveryPanel()->Count(), 1);
    answer = mrNo;
    w.DeleteRecoveredRows({0});
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(w.RecoveryPanel()->Count(), 1);
}

// Each project window opened starts the panel's timer again: it stops once the
// splash is gone, the panel still offered and a panel the user closed left closed.
TEST_F(Recovery, AProjectWindowOpenedStartsThePanelTimerAgain)
{
    leftBehind(QStringLiteral("FERwin001"));
    TMainFerlan5& w = shown();
    TRecoveryPanel* panel = w.RecoveryPanel();
    ASSERT_TRUE(panel->isVisible());
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_NE(timer, nullptr);
    ASSERT_FALSE(timer->isActive());

    ASSERT_NE(w.OpenOrCreateDocument(sampleCopy(QStringLiteral("Exemple.afr")), false, false), nullptr);
    EXPECT_TRUE(timer->isActive());
    settle(w);
    EXPECT_FALSE(timer->isActive());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->Count(), 1);

    panel->close();
    ASSERT_TRUE(panel->ClosedByUser());
    ASSERT_NE(w.OpenOrCreateDocument(sampleCopy(QStringLiteral("Vivant.afr")), false, false), nullptr);
    EXPECT_TRUE(timer->isActive());
    settle(w);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w.ProjectWindows().size(), 2);
}

TEST_F(Recovery, WithNothingToOfferAProjectWindowStartsNoTimer)
{
    TMainFerlan5& w = shown();
    ASSERT_FALSE(w.DocRecup);
    ASSERT_NE(w.OpenOrCreateDocument(sampleCopy(QStringLiteral("Exemple.afr")), false, false), nullptr);
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer2"));
    EXPECT_TRUE(!timer || !timer->isActive());
    EXPECT_FALSE(w.RecoveryPanel()->isVisible());
}

// Rows dragged from the list open when dropped on the main window: a drag
// from that list only, not over the panel, not while printing or busy.
TEST_F(Recovery, RowsDraggedFromTheListOpenWhereTheMainWindowTakesThem)
{
    leftBehind(QStringLiteral("FERdrag01"));
    TMainFerlan5& w = shown();
    TRecoveryPanel* panel = w.RecoveryPanel();
    ASSERT_EQ(panel->Count(), 1);
    QWidget other;
    const struct {
        const char* label;
        const QObject* source;
        bool overPanel;
        bool printing;
        bool busy;
        bool accepted;
    } cases[] = {
        {"from the list", panel->List(), false, false, false, true},
        {"from elsewhere", &other, false, false, false, false},
        {"from outside the program", nullptr, false, false, false, false},
        {"over its own panel", panel->List(), true, false, false, false},
        {"while printing", panel->List(), false, true, false, false},
        {"while busy", panel->List(), false, false, true, false},
    };
    for (const auto& c : cases) {
        w.SetInPrinting(c.printing);
        w.SetBusy(c.busy);
        EXPECT_EQ(w.AcceptsRecoveryDrag(c.source, c.overPanel), c.accepted) << c.label;
        w.SetInPrinting(false);
        w.SetBusy(false);
    }

    // A drop opens the selection once it has returned; printing by then, nothing opens.
    panel->SelectRows({0});
    w.DropRecoveredRows();
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
    w.SetInPrinting(true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
    w.SetInPrinting(false);
    w.DropRecoveredRows();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.ProjectWindows().size(), 1);
    EXPECT_EQ(w.ProjectWindows()[0]->FVersInitiale, tv_FileRecup);
}

TEST_F(Recovery, TheWorkingFoldersOfALiveWindowAreNotOffered)
{
    TMainFerlan5& first = shown();
    ASSERT_NE(first.OpenOrCreateDocument(sampleCopy(QStringLiteral("Vivant.afr")), false, false), nullptr);
    // What a second run would find while this one has the project open.
    EXPECT_TRUE(fer::FindRecoveredDocuments(workRoot).empty());
    ASSERT_EQ(QDir(workRoot).entryList({QStringLiteral("FER*")}, QDir::Dirs).size(), 1);
}

TEST_F(Recovery, SaveAsRefusesAnExistingFileThenWritesAnOpenableProject)
{
    const QString copy = leftBehind(QStringLiteral("FERsave01"));
    const QString folder = QFileInfo(copy).absolutePath();
    TMainFerlan5& w = shown();
    TRecoveryPanel* panel = w.RecoveryPanel();
    ASSERT_EQ(panel->Count(), 1);
    panel->SelectRows({0});
    EXPECT_TRUE(panel->CanSaveSelectionAs());

    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    const QString existing = QDir(target.path()).filePath(QStringLiteral("Usine.afr"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("projet de l'utilisateur");
    }
    QStringList proposals;
    QString next = QDir(target.path()).filePath(QStringLiteral("Usine.TMP")); // becomes Usine.afr: exists
    w.ChooseSaveName = [&](QString& chosen, const QString& proposed, bool overwritePrompt) {
        EXPECT_FALSE(overwritePrompt);
        proposals << proposed;
        chosen = next;
        return true;
    };
    EXPECT_FALSE(w.SaveRecoveredRowAs(0));
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_EQ(QFileInfo(proposals[0]).fileName(), QStringLiteral("Exemple.afr"));
    ASSERT_FALSE(dialogs.isEmpty());
    EXPECT_TRUE(dialogs.last().contains(QStringLiteral("ne peut remplacer un fichier existant"))) << dialogs.last().toStdString();
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("projet de l'utilisateur"));
    }
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(panel->Documents()[0].workingCopy, copy);

    next = QDir(target.path()).filePath(QStringLiteral("Usine2"));
    const QString saved = next + QStringLiteral(".afr");
    ASSERT_TRUE(w.SaveRecoveredRowAs(0));
    EXPECT_TRUE(QFileInfo::exists(saved));
    EXPECT_FALSE(QFileInfo::exists(folder)); // the working folder went
    EXPECT_EQ(panel->Documents()[0].workingCopy, saved);
    EXPECT_TRUE(panel->List()->topLevelItem(0)->font(0).bold());
    panel->SelectRows({0});
    EXPECT_FALSE(panel->CanSaveSelectionAs());
    EXPECT_FALSE(w.SaveRecoveredRowAs(0)); // a saved row is not saved again
    EXPECT_EQ(proposals.size(), 2);

    // The file holds the whole project again: its records and its side files.
    TMDIChild* child = w.OpenOrCreateDocument(saved, false, false);
    ASSERT_NE(child, nullptr);
    EXPECT_GE(child->Circuits().Count(), 5);
    EXPECT_FALSE(dialogs.join(QLatin1Char('|')).contains(QStringLiteral("de l'affaire n'a pas été trouvée")))
        << dialogs.join(QLatin1Char('|')).toStdString();
    child->SetAffModified(false);
    w.SubWindowOf(child)->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.ProjectWindows().isEmpty());

    // Opened from its row, the saved project is that project: nothing to recover, nothing changed.
    w.OpenRecoveredRows({0});
    ASSERT_EQ(w.ProjectWindows().size(), 1);
    child = w.ProjectWindows()[0];
    EXPECT_TRUE(SameFileName(child->FileName(), saved));
    EXPECT_NE(child->FVersInitiale, tv_FileRecup);
    EXPECT_FALSE(child->AffModified());
    EXPECT_FALSE(w.NeedsSaveAs(*child));
}

} // namespace

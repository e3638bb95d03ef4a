// The main window's project windows: opening (six at most, already open,
// names, drops, queued requests), command routing, saving and closing.
#include "platform/dialogs/task_dialog.h"
#include "catalogues/catalogue_files_form.h"
#include "circuits/style_editor_form.h"
#include "controls/range_edit.h"
#include "circuits/style_file.h"
#include "circuits/style_manager_form.h"
#include "services/folders.h"
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "circuits/list_circuits.h"
#include "document/folder_removals.h"
#include "document/source_data.h"
#include "editing/distribution_locks.h"
#include "records/rec_cir.h"
#include "mainwindow/field_categories_command.h"
#include "settings/category_editor_form.h"

#include <QTreeWidget>
#include "converters/forms/format_change_dialog.h"
#include "mainwindow/command_rules.h"
#include "mainwindow/document_opening.h"
#include "mainwindow/main_window.h"
#include "projectwindow/child_window_state.h"
#include "projectwindow/close_accepted.h"
#include "platform/files/durable_file.h"
#include "platform/dialogs/unattended.h"
#include "platform/files/lock_file.h"
#include "platform/registry/registry.h"
#include "sources/source.h"
#include "sources/source_dialog.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QUrl>

using namespace fer;

namespace {

// Tests open copies of sample projects through OpenOrCreateDocument and check windows, recorded
// dialogs and files. They assign answer after SetUp and expect the next dialog to get the new
// value, so the handler installed there has to read the member at each dialog and not a copy taken
// at set-up.
class Documents : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        answerDialogsFrom(answer);
    }
    QString sample(const QString& name) { return sampleCopy(name); }
    // Looks for the part in the dialogs recorded since the list was last cleared. A test that
    // wants to prove a new message, or that none came, clears dialogs just before the action;
    // otherwise a message from an earlier step would count.
    bool shownText(const QString& part) const
    {
        for (const QString& d : dialogs)
            if (d.contains(part))
                return true;
        return false;
    }
    // The button code that the dialogs are answered with. A test sets it before the action that
    // asks, and it stays in force for the later dialogs until it is changed again.
    int answer = mrOk;
};

// Sends the enter and drop events by hand, as no real drag can run here, and expects one project
// window for each URL, in the order of the list.
TEST_F(Documents, ADropOfTwoFilesOnTheFrameOpensBoth)
{
    TMainFerlan5& w = shown();
    // Drag and drop events only point to their mime data and do not own it, so the test keeps the
    // object alive past both events and deletes it itself at the end.
    auto* data = new QMimeData;
    data->setUrls(
        {QUrl::fromLocalFile(sample(QStringLiteral("a.afr"))), QUrl::fromLocalFile(sample(QStringLiteral("b.afr")))});
    // A drop follows the drag's entry, which chooses its target.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // The four conditions under which the frame can take a drop at once. A window not yet
    // initialised or busy makes a request wait among the pending files, so without these checks a
    // wrong window count below could not be told from a window that was not ready.
    ASSERT_TRUE(w.FerlanInitialized);
    ASSERT_FALSE(w.GetBusy());
    ASSERT_TRUE(w.isEnabled());
    ASSERT_TRUE(w.acceptDrops());
    QApplication::sendEvent(&w, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // Posted events run before the count, so the check holds whether the files are opened in the
    // drop itself or from the event loop.
    QCoreApplication::processEvents();
    ASSERT_EQ(w.ProjectWindows().size(), 2);
    EXPECT_TRUE(SameFileName(w.ProjectWindows()[0]->FileName(), projects + QStringLiteral("a.afr")));
    EXPECT_TRUE(SameFileName(w.ProjectWindows()[1]->FileName(), projects + QStringLiteral("b.afr")));
    EXPECT_FALSE(shownText(QStringLiteral("Impossible d'ouvrir"))) << dialogs.join(QLatin1Char('|')).toStdString();
    delete data;
}

// Counts the enabled-state changes a widget receives.
class EnabledChanges : public QObject {
public:
    // Installs itself on the one widget it counts for, and needs no removal: Qt drops an event
    // filter when the filter object is destroyed. A disable followed by an enable counts 2, which
    // lets a test see a flicker that isEnabled() alone would miss.
    explicit EnabledChanges(QWidget& w) { w.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            ++count;
        // False lets the event go on to the widget, so that counting does not alter what is
        // counted.
        return false;
    }
};

// Covers a series of openings between SetOpenMultiples(true) and SetOpenMultiples(false). A window
// already open waits disabled while more files may come, the end of the series enables them all at
// once, and the last one is spared the change where no events come between.
TEST_F(Documents, WhileSeveralFilesOpenTheWindowsOpenedFirstWaitDisabledAndTheLastIsNeverDisabled)
{
    TMainFerlan5& w = shown();
    w.SetOpenMultiples(true);
    TMDIChild* a = w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false);
    ASSERT_NE(a, nullptr);
    QMdiSubWindow* subA = w.SubWindowOf(a);
    ASSERT_NE(subA, nullptr);
    // The events of the next opening find the first window disabled.
    bool enabledWhileOpening = true;
    // Queued, so it runs only when events are handled, which is expected to happen inside the
    // opening of b. The flag starts at true: if the opening handled no events, the lambda would
    // not have run and the check after it would fail.
    QMetaObject::invokeMethod(
        &w, [&] { enabledWhileOpening = subA->isEnabled(); }, Qt::QueuedConnection);
    TMDIChild* b = w.OpenOrCreateDocument(sample(QStringLiteral("b.afr")), false, false);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(enabledWhileOpening);
    // Events that run while more may come find both disabled.
    QCoreApplication::processEvents();
    EXPECT_FALSE(subA->isEnabled());
    EXPECT_FALSE(w.SubWindowOf(b)->isEnabled());
    // The end of the series enables both windows directly; no events are handled before the two
    // checks that follow.
    w.SetOpenMultiples(false);
    EXPECT_TRUE(subA->isEnabled());
    EXPECT_TRUE(w.SubWindowOf(b)->isEnabled());

    // The last file of a series: its window is never disabled, not even
    // when events run before the series ends.
    w.SetOpenMultiples(true);
    TMDIChild* c = w.OpenOrCreateDocument(sample(QStringLiteral("Exemple.afr")), false, false);
    ASSERT_NE(c, nullptr);
    QMdiSubWindow* subC = w.SubWindowOf(c);
    ASSERT_NE(subC, nullptr);
    // Counts from the moment c is open. Unlike b above, c sees no event handling by the test
    // before the series ends. The count of 0 says more than the enabled state: a window disabled
    // and enabled again would also end up enabled, but with a count of 2.
    EnabledChanges changes(*subC);
    w.SetOpenMultiples(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(subC->isEnabled());
    EXPECT_TRUE(subA->isEnabled());
    EXPECT_EQ(changes.count, 0);
}

// With the limit of 6, p1 to p6 get their windows and p7 is refused with a message naming it. The
// new-project command runs into the same limit and has a message of its own.
TEST_F(Documents, SevenOpeningsGiveSixWindowsAndTheLimitMessage)
{
    TMainFerlan5& w = shown();
    for (int i = 1; i <= 7; ++i)
        w.OpenOrCreateDocument(sample(QStringLiteral("p%1.afr").arg(i)), false, false);
    EXPECT_EQ(w.ProjectWindows().size(), kMaxProjectWindows);
    EXPECT_TRUE(shownText(QStringLiteral("Vous avez atteint le nombre maximum d'affaires ouvertes simultanément (6)")));
    EXPECT_TRUE(shownText(QStringLiteral("Veuillez fermer une affaire afin de pouvoir ouvrir :\r") + projects +
                          QStringLiteral("p7.afr")) ||
                shownText(projects + QStringLiteral("p7.afr")));
    // Cleared so that the text found below comes from the new-project command and not from the
    // refusal of p7.
    dialogs.clear();
    w.ActFileNew1Execute();
    EXPECT_EQ(w.ProjectWindows().size(), kMaxProjectWindows);
    EXPECT_TRUE(shownText(QStringLiteral("créer une nouvelle affaire")));
}

// The two names differ only in the case of their first letter and must give two projects, so the
// test needs a file system that tells case apart. Asking again for an open file makes no second
// window but activates the one there is.
TEST_F(Documents, AnOpenFileComesToTheFrontAndNamesKeepTheirCase)
{
    TMainFerlan5& w = shown();
    const QString a = sample(QStringLiteral("Proj.afr"));
    const QString b = sample(QStringLiteral("proj.afr"));
    TMDIChild* first = w.OpenOrCreateDocument(a, false, false);
    TMDIChild* second = w.OpenOrCreateDocument(b, false, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(w.ActiveChild(), second);
    // Null here although the project is open and comes to the front: the result tells only of a
    // newly opened window. A caller that needs the existing one has to look for it otherwise, as
    // ActiveChild() does on the next lines.
    EXPECT_EQ(w.OpenOrCreateDocument(a, false, false), nullptr);
    EXPECT_EQ(w.ProjectWindows().size(), 2);
    EXPECT_EQ(w.ActiveChild(), first);
    EXPECT_TRUE(shownText(QStringLiteral("Le fichier %1 est déjà ouvert").arg(a)));
    // FindOpenDocument does more than look: on a match it also brings that project to the front,
    // which the active child then shows.
    EXPECT_TRUE(w.FindOpenDocument(b));
    EXPECT_EQ(w.ActiveChild(), second);
}

// Locks the whole project first, then runs the batch's unlock step and expects the circuits and
// the normal supply to be free. Without the lock proved on circuit 1, the checks at the end could
// pass on a project that had no locks at all.
TEST_F(Documents, TheBatchUnlocksTheActiveProjectBeforeItsCalculation)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("locks.afr")), false, false);
    ASSERT_NE(child, nullptr);
    ASSERT_GT(child->Circuits().Count(), 0);
    VerrouAfr(*child, true);
    TRecCir rec{};
    ASSERT_TRUE(child->LitCir(1, rec));
    ASSERT_TRUE(rec.DataSais.Verrou);
    // The batch steps are callables that may be unset, so this one is checked before it is called.
    ASSERT_TRUE(w.BatchCommands().unlock);
    w.BatchCommands().unlock();
    // Circuit numbers start at 1 and the last one equals Count(), hence the inclusive bound.
    for (int i = 1; i <= child->Circuits().Count(); ++i) {
        ASSERT_TRUE(child->LitCir(i, rec));
        EXPECT_FALSE(rec.DataSais.Verrou) << i;
    }
    ASSERT_NE(child->SourceNormale(), nullptr);
    EXPECT_FALSE(child->SourceNormale()->FData.Verrou);
}

// The extension decides before the content does. The text file is really there, though empty, so
// its refusal comes from its extension and not from a missing file, which has another message,
// tested at the end.
TEST_F(Documents, ForeignExtensionsAreRefusedAndABareNameIsAProject)
{
    TMainFerlan5& w = shown();
    QFile txt(projects + QStringLiteral("x.txt"));
    ASSERT_TRUE(txt.open(QIODevice::WriteOnly));
    txt.close();
    EXPECT_EQ(w.OpenOrCreateDocument(projects + QStringLiteral("x.txt"), false, false), nullptr);
    // Both %1 marks take the same path: arg() replaces every occurrence of the lowest marker in
    // one call.
    EXPECT_TRUE(shownText(
        QStringLiteral("%1: Le fichier '%1' n'est pas une affaire Pravelo").arg(projects + QStringLiteral("x.txt"))));
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
    sample(QStringLiteral("Usine.afr"));
    // Asked for without an extension: the name is completed to Usine.afr, the copy made on the
    // line before, and the project is known by the completed name from then on.
    TMDIChild* usine = w.OpenOrCreateDocument(projects + QStringLiteral("Usine"), false, false);
    ASSERT_NE(usine, nullptr);
    EXPECT_TRUE(SameFileName(usine->FileName(), projects + QStringLiteral("Usine.afr")));
    // A missing file is reported and opens nothing.
    dialogs.clear();
    EXPECT_EQ(w.OpenOrCreateDocument(projects + QStringLiteral("absent.afr"), false, false), nullptr);
    EXPECT_TRUE(shownText(QStringLiteral("Impossible d'ouvrir le fichier:")));
}

// One row of the name table. The label becomes part of the test's name, so it must be unique in
// the table and hold only letters, digits and underscores.
struct NameCase {
    const char* label;
    const char* name;
    const char* completed; // null: refused
};

class ProjectNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProjectNames, CompletionAndExtensionCheck)
{
    const NameCase& c = GetParam();
    const QString filter =
        QStringLiteral("Fichiers Pravelo (*.afr);;Modèles Pravelo (*.mdl);;Archive Pravelo (*.afrbk)");
    // A refusal is an exception and not an empty result, because an empty result is what an empty
    // name gives. There is no completed name to compare in that case, so the test ends here.
    if (!c.completed) {
        EXPECT_THROW(CompleteProjectFileName(QString::fromUtf8(c.name), filter), EExtError);
        return;
    }
    EXPECT_EQ(CompleteProjectFileName(QString::fromUtf8(c.name), filter), QString::fromUtf8(c.completed));
}

// Each row runs as a test of its own, named after its label, for example
// Names/ProjectNames.CompletionAndExtensionCheck/Bare. A new extension is covered by adding a row.
INSTANTIATE_TEST_SUITE_P(
    Names, ProjectNames,
    ::testing::Values(NameCase{"Bare", "/p/Usine", "/p/Usine.afr"}, NameCase{"Afr", "/p/x.afr", "/p/x.afr"},
                      NameCase{"UpperAfr", "/p/x.AFR", "/p/x.AFR"}, NameCase{"Mdl", "/p/x.mdl", "/p/x.mdl"},
                      NameCase{"Tmp", "/p/x.tmp", "/p/x.tmp"}, NameCase{"Backup", "/p/x.~afr", "/p/x.~afr"},
                      NameCase{"Archive", "/p/x.afrbk", "/p/x.afrbk"}, NameCase{"Text", "/p/x.txt", nullptr},
                      NameCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<NameCase>& i) { return std::string(i.param.label); });

// Accented French letters count as ANSI text and a Greek capital does not; empty text passes. File
// names are compared after their path is tidied, so "/a/b/../c.afr" equals "/a/c.afr", but with
// their case kept.
TEST(DocumentNames, AnsiTextAndFileNameComparison)
{
    EXPECT_TRUE(IsAnsiText(QString()));
    EXPECT_TRUE(IsAnsiText(QStringLiteral("Étude château")));
    EXPECT_FALSE(IsAnsiText(QStringLiteral("Δ projet")));
    EXPECT_TRUE(SameFileName(QStringLiteral("/a/b/../c.afr"), QStringLiteral("/a/c.afr")));
    EXPECT_FALSE(SameFileName(QStringLiteral("/a/Proj.afr"), QStringLiteral("/a/proj.afr")));
    // Two empty names are not the same file, so a project without a file name does not match
    // another one without.
    EXPECT_FALSE(SameFileName(QString(), QString()));
}

// OpenOrCreateDocument returns null both for a refused request and for one that has to wait. The
// pending list is what tells them apart, so the test reads its count next to each null result.
TEST_F(Documents, RequestsBeforeTheFirstShowingWaitAmongThePendingFiles)
{
    // Made here without being shown, since shown() would already have passed the stage this test
    // is about.
    window = std::make_unique<TMainFerlan5>();
    TMainFerlan5& w = *window;
    const QString a = sample(QStringLiteral("early.afr"));
    EXPECT_EQ(w.OpenOrCreateDocument(a, false, false), nullptr);
    // A request without a file name is not queued: the count below is 1 after two requests.
    EXPECT_EQ(w.OpenOrCreateDocument(QString(), false, true), nullptr);
    ASSERT_NE(w.PendingFiles(), nullptr);
    EXPECT_EQ(w.PendingFiles()->Count(), 1);
    w.show();
    QCoreApplication::processEvents();
    // Busy: the request waits too.
    w.SetBusy(true);
    EXPECT_EQ(w.OpenOrCreateDocument(a, false, false), nullptr);
    EXPECT_EQ(w.PendingFiles()->Count(), 1);
    w.SetBusy(false);
    // Once the window is no longer busy the same file opens directly, and nothing is left waiting
    // that could ask for it a second time.
    ASSERT_NE(w.OpenOrCreateDocument(a, false, false), nullptr);
    EXPECT_EQ(w.PendingFiles()->Count(), 0);
}

// Registers recording handlers for two commands and compares the projects they were given. The
// second project is active throughout, so a command that yields the first one can only have taken
// it from its sender.
TEST_F(Documents, ACommandActsOnItsSenderProjectOrTheActiveOne)
{
    TMainFerlan5& w = shown();
    TMDIChild* first = w.OpenOrCreateDocument(sample(QStringLiteral("s1.afr")), false, false);
    TMDIChild* second = w.OpenOrCreateDocument(sample(QStringLiteral("s2.afr")), false, false);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(w.ActiveChild(), second);
    // The handlers keep a reference to this local list, so their commands may run only while the
    // test body does. The pointers in it are compared and not followed, as the projects are closed
    // further down.
    QList<TMDIChild*> targets;
    for (const char* name : {"ActSrcNormale", "ActDistInfo"})
        w.ProjectCommandHooks.insert(QString::fromLatin1(name), [&targets](TMDIChild& c) { targets << &c; });
    w.RunCommand(QStringLiteral("ActSrcNormale"), first);   // takes its sender
    w.RunCommand(QStringLiteral("ActSrcNormale"), nullptr); // the active project
    w.RunCommand(QStringLiteral("ActDistInfo"), first);     // always the active project
    EXPECT_EQ(targets, (QList<TMDIChild*>{first, second, second}));
    // Without a project window nothing runs.
    w.mdiArea()->closeAllSubWindows();
    // Lets the closing of the windows finish, so that the next command finds no project to fall
    // back on.
    QCoreApplication::processEvents();
    targets.clear();
    w.RunCommand(QStringLiteral("ActSrcNormale"), nullptr);
    EXPECT_TRUE(targets.isEmpty());
    // A failing command shows its message and leaves the event loop alone.
    w.ProjectCommandHooks.insert(QStringLiteral("ActFileProperties"),
                                 [](TMDIChild&) { throw EFerError(QStringLiteral("échec")); });
    TMDIChild* third = w.OpenOrCreateDocument(sample(QStringLiteral("s3.afr")), false, false);
    ASSERT_NE(third, nullptr);
    dialogs.clear();
    // RunCommand has to catch the handler's exception itself: commands are started from Qt
    // signals, and Qt does not support exceptions that travel through its event handling.
    EXPECT_NO_THROW(w.RunCommand(QStringLiteral("ActFileProperties"), nullptr));
    EXPECT_TRUE(shownText(QStringLiteral("échec")));
}

// Opening and closing a project must refresh the command states by themselves; the test calls no
// update of its own. Save As needs only a project, while Save also needs a change in it, so the
// two differ on a freshly opened project.
TEST_F(Documents, CommandStatesFollowTheActiveProject)
{
    TMainFerlan5& w = shown();
    QAction* save = w.Command(QStringLiteral("ActFileSaveAs"));
    QAction* calc = w.Command(QStringLiteral("ActCirCalcul"));
    ASSERT_TRUE(save && calc);
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(w.Command(QStringLiteral("ActSrcNormale"))->isEnabled());
    EXPECT_TRUE(w.Command(QStringLiteral("ActFileNew1"))->isEnabled());
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("st.afr")), false, false);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(w.Command(QStringLiteral("ActFileSave"))->isEnabled()); // not modified
    w.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    EXPECT_FALSE(save->isEnabled());
    // The remembered project is cleared when its window goes; a pointer kept here would outlive
    // the project.
    EXPECT_EQ(w.LastActiveChild(), nullptr);
}

// Gives the file an old date, marks the project as modified and closes its window with Yes as the
// answer. The new date on the file proves that the save really took place.
TEST_F(Documents, ClosingAModifiedProjectAsksAndYesSaves)
{
    TMainFerlan5& w = shown();
    const QString path = sample(QStringLiteral("modif.afr"));
    // One day back. A save writes the present time, which lies far beyond old plus 60 seconds,
    // while an unsaved file keeps the old date and fails the check, whatever precision the file
    // system has for its times.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    {
        // A file's time can be set only while it is open; the block closes it again before the
        // project is saved over it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    child->SetDocState(tsOperational);
    child->SetAffModified(true);
    // IsModified() weighs more than the flag just set, so it is checked before the close. The text
    // shown on a failure gives the read-only flag, the caption and the dialogs seen so far.
    ASSERT_TRUE(child->IsModified()) << child->FOnlyRead << " " << child->Caption().toStdString() << " "
                                     << dialogs.join(QLatin1Char('|')).toStdString();
    ASSERT_FALSE(w.GetIsDlgEnCours());
    answer = mrYes;
    dialogs.clear();
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shownText(QStringLiteral("L'affaire a été modifiée")));
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
    EXPECT_GT(QFileInfo(path).lastModified(), old.addSecs(60));
}

// Two rules of saving: a temporary file is not saved in place but under a name to be chosen, and a
// recovered project may not overwrite a file that exists. The second holds even though the dialogs
// are answered OK here.
TEST_F(Documents, SaveOfATemporaryProjectRunsSaveAsAndARecoveredOneReplacesNothing)
{
    TMainFerlan5& w = shown();
    const QString tmp = sample(QStringLiteral("recup.tmp"));
    TMDIChild* child = w.OpenOrCreateDocument(tmp, false, false);
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(TMainFerlan5::NeedsSaveAs(*child));
    QStringList proposals;
    // Given without an extension on purpose: the save completes it, and the file looked for below
    // is sauve.afr. The chooser refers to this variable, so changing it later changes the next
    // answer.
    QString answerName = projects + QStringLiteral("sauve");
    // Stands in for the file dialog: it fills the chosen name and returns true for a confirmed
    // choice. Recording the proposals shows that the name was asked for exactly once.
    w.ChooseSaveName = [&](QString& chosen, const QString& proposed, bool) {
        proposals << proposed;
        chosen = answerName;
        return true;
    };
    EXPECT_TRUE(w.ActFileSaveExecute(*child));
    ASSERT_EQ(proposals.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(projects + QStringLiteral("sauve.afr")));
    EXPECT_TRUE(w.RecentFiles().contains(FileNameKey(projects + QStringLiteral("sauve.afr"))));

    // A recovered project never replaces an existing file.
    const QString other = sample(QStringLiteral("existant.afr"));
    const QByteArray before = [&] {
        QFile f(other);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Marks the open project as recovered directly, which spares the test a damaged file to
    // recover.
    child->FVersInitiale = tv_FileRecup;
    answerName = other;
    dialogs.clear();
    EXPECT_FALSE(w.ActFileSaveAsExecute(*child));
    EXPECT_TRUE(shownText(QStringLiteral("Un fichier d'affaire récupéré ne peut remplacer un fichier existant.")));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A save in place that the disk refuses offers another name: the answer Yes
// opens the name chooser and the project is saved there; the file it could
// not replace is as it was.
TEST_F(Documents, ASaveTheDiskRefusesOffersAnotherNameAndSavesThere)
{
    // The failed save must do three things in turn: tell the reason, offer Save As and, on Yes,
    // carry on under the chosen name. The command then reports success, since the project was
    // saved after all.
    TMainFerlan5& w = shown();
    const QString path = sample(QStringLiteral("plein.afr"));
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    ASSERT_NE(child, nullptr);
    child->SetDocState(tsOperational);
    child->SetAffModified(true);
    ASSERT_FALSE(TMainFerlan5::NeedsSaveAs(*child));
    // The disk of the project's folder is full; another folder has room.
    const QString full = QFileInfo(path).absolutePath() + QStringLiteral("/.plein.afr.");
    // The hook gets the path of the temporary file about to be written and returns an error
    // number, or 0 to let the write go on. Only temporary files named after plein.afr match the
    // prefix, so the write of ailleurs.afr goes through.
    platform::SetWriteFailureHook([full](const QString& temp) { return temp.startsWith(full) ? ENOSPC : 0; });
    QStringList chooser;
    w.ChooseSaveName = [&](QString& chosen, const QString& proposed, bool) {
        chooser << proposed;
        chosen = projects + QStringLiteral("ailleurs.afr");
        return true;
    };
    answer = mrYes;
    dialogs.clear();
    EXPECT_TRUE(w.ActFileSaveExecute(*child));
    // The hook holds for the whole process, so it is taken out as soon as the save is done; left
    // in place it would reach later tests too.
    platform::SetWriteFailureHook({});
    EXPECT_TRUE(shownText(QStringLiteral("disque plein"))) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shownText(QStringLiteral("(Enregistrer sous)")));
    EXPECT_EQ(chooser.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(projects + QStringLiteral("ailleurs.afr")));
    // The open project has moved to the new name, so its next save goes there and not to the file
    // that could not be written.
    EXPECT_EQ(QFileInfo(child->FileName()).fileName(), QStringLiteral("ailleurs.afr"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A project of 5.15 opened read only (the answer to the question before its
// conversion) is converted in the window: before Save
// As writes it under a new name, it asks how the converted project is to be
// treated: Cancel writes nothing; "Affaire en cours d'étude" marks every
// circuit to be calculated again.
TEST_F(Documents, SaveAsOfAProjectConvertedReadOnlyAsksHowItIsTreated)
{
    // The sample as 5.15 wrote it, by the fixture generator.
    QTemporaryDir twins;
    // The 5.15 file is made on the spot by a Python script from the shipped sample; the paths of
    // both come from macros set by the build. A run that fails or takes longer than two minutes
    // stops the test with the script's error output.
    QProcess generator;
    generator.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(FERLAN_FIXTURE_GENERATOR), QStringLiteral("--twin"),
                     QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), QStringLiteral("--out"),
                     twins.path()});
    ASSERT_TRUE(generator.waitForFinished(120000) && generator.exitCode() == 0)
        << generator.readAllStandardError().toStdString();
    const QString path = projects + QStringLiteral("converti.afr");
    ASSERT_TRUE(QFile::copy(twins.filePath(QStringLiteral("Exemple_515.afr")), path));
    // A copy takes over the permissions of its source. The owner gets read and write access here,
    // so that the project is read only because of the answer given below and not because of its
    // file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray original = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    TMainFerlan5& w = shown();
    answer = mrYes;
    // The question before the conversion: the user opens it read only.
    bool asked = false;
    // The conversion question is modal and holds up OpenOrCreateDocument in an event loop of its
    // own. A timer with interval 0 fires in that loop too, so it can find the form and click its
    // button, which code after the call could not do.
    QTimer wait;
    wait.setInterval(0);
    QObject::connect(&wait, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TConv51To52Form*>(QApplication::activeModalWidget());
        if (!form)
            return;
        asked = true;
        // Stopped before the click, so that the timer cannot fire again and click a form that is
        // already closing.
        wait.stop();
        form->ReadOnlyButton()->click();
    });
    wait.start();
    TMDIChild* child = w.OpenOrCreateDocument(path, false, false);
    // Also ends the timer when the form did not appear; the check on asked then reports it.
    wait.stop();
    QCoreApplication::processEvents();
    ASSERT_TRUE(asked);
    ASSERT_NE(child, nullptr) << dialogs.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(child->ModifInterdite());
    // The project remembers the revision it came from, 15, beside the one it now has after the
    // conversion, 16.
    EXPECT_EQ(child->FOrigineVersion.Revision, 15);
    EXPECT_EQ(child->FAutentic.Revision, 16);
    w.ChooseSaveName = [&](QString& chosen, const QString&, bool) {
        chosen = projects + QStringLiteral("converti-516.afr");
        return true;
    };
    answer = mrCancel;
    dialogs.clear();
    // Cancelling the treatment question cancels the whole save, although the name was already
    // chosen: the command returns false and the new file is not created.
    EXPECT_FALSE(w.ActFileSaveAsExecute(*child));
    EXPECT_TRUE(shownText(QStringLiteral("Conversion de l'affaire"))) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(projects + QStringLiteral("converti-516.afr")));
    // The result code of the dialog's first custom button. The standard codes such as mrYes name
    // no such choice.
    answer = platform::kTaskDialogFirstCustomResult;
    dialogs.clear();
    w.ActFileSaveAsExecute(*child);
    EXPECT_TRUE(shownText(QStringLiteral("Conversion de l'affaire"))) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(projects + QStringLiteral("converti-516.afr")));
    ASSERT_GT(child->Circuits().Count(), 0);
    TRecCir rec{};
    child->Circuits().GetItems(1, rec);
    // State 2 is the one for a circuit that has to be calculated again; the first circuit, number
    // 1, stands for the rest.
    EXPECT_EQ(rec.DataResult.EtatCir, 2);
    // The file opened read only is as it was.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
}

// A new project saved under a name takes it, in its window's title too, and
// has nothing left to save: it closes without a question. Its configuration
// tables were there from its creation: no table is recreated at the save.
TEST_F(Documents, ANewProjectSavedUnderANameIsTitledSoAndClosesWithoutAsking)
{
    // Follows a new project from its provisional "Document" caption to the name of its file. The
    // caption and the title of the sub-window are separate texts, so both are checked after the
    // save.
    TMainFerlan5& w = shown();
    w.ActFileNew1Execute();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.ProjectWindows().size(), 1);
    TMDIChild* child = w.ProjectWindows().constFirst();
    EXPECT_TRUE(child->Caption().startsWith(QStringLiteral("Document")));
    w.ChooseSaveName = [&](QString& chosen, const QString&, bool) {
        chosen = projects + QStringLiteral("nouveau1.afr");
        return true;
    };
    dialogs.clear();
    EXPECT_TRUE(w.ActFileSaveExecute(*child));
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownText(QStringLiteral("n'a pas été trouvée dans l'affaire"))) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(projects + QStringLiteral("nouveau1.afr")));
    EXPECT_EQ(child->Caption(), QStringLiteral("nouveau1.afr"));
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("nouveau1.afr"));
    EXPECT_FALSE(child->IsModified());
    // Cancel would keep the window open if the question came, so the successful close below is
    // itself a proof that nothing was asked.
    answer = mrCancel;
    dialogs.clear();
    EXPECT_TRUE(sub->close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownText(QStringLiteral("L'affaire a été modifiée"))) << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
}

// A command with nothing built behind it is off; a handler's registration
// turns it on, or gives it back to its own rule.
TEST_F(Documents, CommandsWithNothingBehindThemAreOffUntilAHandlerIsThere)
{
    TMainFerlan5& w = shown();
    ASSERT_NE(w.OpenOrCreateDocument(sample(QStringLiteral("etats.afr")), false, false), nullptr);
    QCoreApplication::processEvents();
    // The states are set in a pass over the commands, so one is run before they are read, and
    // again after the handlers are registered.
    w.UpdateMenuItems();
    for (const char* name : {"ActChemNVue", "ActSrcRaccordSecours"})
        EXPECT_FALSE(w.Command(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"ActFileSaveAs", "ActFileClose", "ActDispTableur", "ActFileNew1", "ActFileOpen",
                             "ActEditCut", "ActEditCopy", "ActEditSuppr", "ActOutilGrpChps"})
        EXPECT_TRUE(w.Command(QString::fromLatin1(name))->isEnabled()) << name;
    int runs = 0;
    w.ProjectCommandHooks.insert(QStringLiteral("ActChemNVue"), [&runs](TMDIChild&) { ++runs; });
    w.ProjectCommandHooks.insert(QStringLiteral("ActSrcRaccordSecours"), [](TMDIChild&) {});
    w.UpdateMenuItems();
    // A command with a rule of its own follows it once built.
    for (const char* name : {"ActChemNVue", "ActSrcRaccordSecours"})
        EXPECT_EQ(w.Command(QString::fromLatin1(name))->isEnabled(),
                  CommandEnabled(QString::fromLatin1(name), w.CommandContext(w.ActiveChild())).value_or(false))
            << name;
    // The first handler refers to a local variable of this test, while the window lives on until
    // the fixture lets it go; removing both leaves no handler behind that could reach it.
    w.ProjectCommandHooks.remove(QStringLiteral("ActChemNVue"));
    w.ProjectCommandHooks.remove(QStringLiteral("ActSrcRaccordSecours"));
}

// "Catégories de champs" opens the categories editor, also without a project
// (here without a field-label database: its tree is empty).
TEST_F(Documents, FieldCategoriesCommandOpensTheEditor)
{
    TMainFerlan5& w = shown();
    // Starts at -1 so that an editor that did not open can be told from one that opened with an
    // empty tree, which gives 0.
    int roots = -1;
    QString title;
    FieldCategoriesHook() = [&](TF_Categories& form) {
        title = form.windowTitle();
        roots = form.Tree()->topLevelItemCount();
    };
    QAction* command = w.Command(QStringLiteral("ActOutilGrpChps"));
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    // The hook belongs to the process and refers to locals of this test, so it is cleared before
    // they go.
    FieldCategoriesHook() = nullptr;
    EXPECT_EQ(title, QStringLiteral("Catégories de champs"));
    EXPECT_EQ(roots, 0);
}

// "Base de données" opens the catalogue files window on the program's
// folders, with or without a project; the shipped catalogues open read-only.
TEST_F(Documents, CatalogueFilesWindowOpensWithAndWithoutAProject)
{
    TMainFerlan5& w = shown();
    QStringList seen;
    // Runs while the window is open and notes its title and folder. A failed ASSERT inside leaves
    // only this function and not the test; nothing is then added to seen, and the check of its
    // size stops the test.
    FichiersDBHook() = [&seen](TFichiersDB& form) {
        const TCatalogueKindNode* breakers = form.Model().KindNode(8);
        ASSERT_NE(breakers, nullptr);
        seen << form.windowTitle() + QLatin1Char('|') + breakers->Rec.Repfic;
        // Files whose name starts with "User", in any case, are the user's own and are passed
        // over; the others are the shipped ones, for which Pass must be set.
        for (const TMyRec& file : breakers->Files)
            if (!file.Text.startsWith(QStringLiteral("User"), Qt::CaseInsensitive)) {
                EXPECT_TRUE(file.Pass) << file.Text.toStdString();
            }
        EXPECT_FALSE(form.Model().AllSpreadVisibles());
    };
    w.UpdateMenuItems();
    EXPECT_TRUE(w.Command(QStringLiteral("ActOutilBase"))->isEnabled());
    w.RunCommand(QStringLiteral("ActOutilBase"), nullptr);
    ASSERT_NE(w.OpenOrCreateDocument(sample(QStringLiteral("etats.afr")), false, false), nullptr);
    QCoreApplication::processEvents();
    w.UpdateMenuItems();
    EXPECT_TRUE(w.Command(QStringLiteral("ActOutilBase"))->isEnabled());
    w.RunCommand(QStringLiteral("ActOutilBase"), nullptr);
    FichiersDBHook() = nullptr;
    ASSERT_EQ(seen.size(), 2) << seen.join(QLatin1Char('\n')).toStdString();
    // The same title and folder both times: an open project does not redirect the window to its
    // own files.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(seen[0].startsWith(QStringLiteral("Base de données|"))) << seen[0].toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("Base de données|") + Folders().RepBase());
    EXPECT_EQ(w.CatalogueMaintenanceCode(), QStringLiteral("qorpte"));
}

// A change saved in "Base de données" has every open project read its
// makers' files again; closing it without a change reads nothing.
TEST_F(Documents, ACatalogueChangeHasEveryOpenProjectReadItsMakersFilesAgain)
{
    TMainFerlan5& w = shown();
    TMDIChild* doc = w.OpenOrCreateDocument(sample(QStringLiteral("etats.afr")), false, false);
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    int reads = 0;
    // The project's own reader is kept and called from the counting one, so the project still
    // loads its files; it is put back at the end because the replacement refers to the local
    // counter.
    const auto read = doc->ChargeFichiersConstructeur;
    doc->ChargeFichiersConstructeur = [&reads, read](TProjectDocument& d) {
        ++reads;
        if (read)
            read(d);
    };
    // The order matters, as the count is not reset: without a change it stays at 0, then the
    // change brings it to 1. The other way round, an unwanted second read would have to be told
    // from the first.
    for (const bool changed : {false, true}) {
        FichiersDBHook() = [changed](TFichiersDB& form) { form.Model().SetModifGlobale(changed); };
        w.RunCommand(QStringLiteral("ActOutilBase"), nullptr);
        EXPECT_EQ(reads, changed ? 1 : 0) << changed;
    }
    FichiersDBHook() = nullptr;
    doc->ChargeFichiersConstructeur = read;
}

// "Styles..." opens the style manager on the styles of the project in
// front (its title naming the project's file), and on the program's library
// without a project.
TEST_F(Documents, StylesOpensTheStyleManagerOfTheProjectInFront)
{
    TMainFerlan5& w = shown();
    w.UpdateMenuItems();
    EXPECT_TRUE(w.Command(QStringLiteral("ActOutilStyles"))->isEnabled());
    QStringList seen;
    // Notes title and style file in one text, "title|file", so that one comparison covers both.
    // The socket style has to be listed in either case, from the library as well as from the
    // project's styles.
    StylesFormHook() = [&seen](TStylesForm& form) {
        seen << form.windowTitle() + QLatin1Char('|') + QFileInfo(form.Model().FileSty()).fileName();
        EXPECT_TRUE(form.Model().LstStyles().contains(QStringLiteral("Prise de courant")));
    };
    w.RunCommand(QStringLiteral("ActOutilStyles"), nullptr);
    TMDIChild* doc = w.OpenOrCreateDocument(sample(QStringLiteral("etats.afr")), false, false);
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    w.UpdateMenuItems();
    EXPECT_TRUE(w.Command(QStringLiteral("ActOutilStyles"))->isEnabled());
    w.RunCommand(QStringLiteral("ActOutilStyles"), nullptr);
    StylesFormHook() = nullptr;
    ASSERT_EQ(seen.size(), 2) << seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(seen[0], QStringLiteral("Styles de circuits|Pravelo.sty"));
    // The project named by its file, as the other windows name it, not by its folder.
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("Styles de circuits [etats.afr]|"))) << seen[1].toStdString();
    // The project has a style file of its own; ending on Pravelo.sty would mean that its changes
    // went to the program's library.
    EXPECT_FALSE(seen[1].endsWith(QStringLiteral("|Pravelo.sty"))) << seen[1].toStdString();
}

// A new style made from the socket style in a project: cancelled, nothing is
// written; confirmed as a default style, it is in the project's styles and in
// the program's library, and listed by the manager.
TEST_F(Documents, ANewProjectStyleIsWrittenOnlyWhenConfirmed)
{
    TMainFerlan5& w = shown();
    TMDIChild* doc = w.OpenOrCreateDocument(sample(QStringLiteral("etats.afr")), false, false);
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    const QString library = Folders().RepCFG() + QStringLiteral("Pravelo.sty");
    const QByteArray libraryBefore = [&] {
        QFile f(library);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QString projectFile;
    QStringList listed;
    bool confirm = false;
    // Plays the user in the style editor: fills in name and identifier, ticks the default-style
    // box and returns whether to confirm. It holds confirm by reference, so the same hook first
    // cancels and later accepts.
    StyleEditorFormHook() = [&confirm](TStylesFormEx& form) {
        form.StName->setText(QStringLiteral("Prise 16A"));
        form.StID->setText(QStringLiteral("P16"));
        // The fields are set from code here, so the model is told directly that there is something
        // to save.
        form.Model().SetModified();
        form.CHKDefaultOpts->setChecked(true);
        return confirm;
    };
    StylesFormHook() = [&](TStylesForm& form) {
        projectFile = form.Model().FileSty();
        form.SelectStyle(QStringLiteral("PC"));
        form.BtnNouveauClick();
        // Checked between the two attempts: the cancelled one must leave nothing in the manager's
        // list before the confirmed one adds the style.
        EXPECT_EQ(form.Model().NumberOf(QStringLiteral("Prise 16A")), 0) << "cancelled";
        confirm = true;
        // Selected again before the second attempt, because the new style is made from the
        // selected one and the test should not depend on what a cancelled attempt leaves selected.
        form.SelectStyle(QStringLiteral("PC"));
        form.BtnNouveauClick();
        listed = form.Model().LstStyles().split(QLatin1Char('\t'));
    };
    w.RunCommand(QStringLiteral("ActOutilStyles"), nullptr);
    StylesFormHook() = nullptr;
    StyleEditorFormHook() = nullptr;
    EXPECT_TRUE(listed.contains(QStringLiteral("Prise 16A")));
    // Reads a style file record by record, from position 1 until a read fails, and gives
    // "identifier/base" for each. It goes to the file and not to the manager's model, so it sees
    // only what was really written.
    const auto idents = [](const QString& file) {
        QStringList out;
        auto rec = std::make_unique<TStyle>();
        for (int p = 1; ReadStyleRecord(p, file, *rec); ++p)
            out << rec->StyleIdent.text() + QLatin1Char('/') + QString::number(rec->BaseStd);
        return out;
    };
    // The whole content of the project's file: the new style alone, with identifier P16 and base
    // 2. The library is asked only whether it contains the same entry, since it holds the shipped
    // styles as well.
    EXPECT_EQ(idents(projectFile), QStringList{QStringLiteral("P16/2")});
    EXPECT_TRUE(idents(library).contains(QStringLiteral("P16/2")));
    QFile f(library);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith(libraryBefore)) << "appended, the rest kept";
}

// "Source normale" opens the supply dialog of the project in front, on its
// normal supply; cancelled, the supply stays as it was.
TEST_F(Documents, SourceNormaleOpensTheSupplyDialog)
{
    TMainFerlan5& w = shown();
    TMDIChild* doc = w.OpenOrCreateDocument(sample(QStringLiteral("etats.afr")), false, false);
    ASSERT_NE(doc, nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(doc->Source(true), nullptr);
    const QString before = doc->Source(true)->FData.Repere.text();
    QStringList seen;
    // Takes the place of running the dialog: it notes which supply the form was opened on, and
    // false stands for Cancel. It is process-wide and is cleared right after the command.
    ExecGenForm = [&seen](TGenForm& form) {
        seen << form.Model().Record().Repere.text() + (form.Model().IsNormal() ? "|normale" : "|secours");
        return false;
    };
    w.RunCommand(QStringLiteral("ActSrcNormale"), nullptr);
    ExecGenForm = nullptr;
    // The list must hold exactly one entry, so this also shows that the dialog opened once, and on
    // the normal supply instead of the standby one.
    EXPECT_EQ(seen, QStringList{before + "|normale"});
    EXPECT_EQ(doc->Source(true)->FData.Repere.text(), before);
}

// The shipped sample is as the program saves it: opened and closed untouched,
// nothing asks to be saved.
TEST_F(Documents, TheShippedSampleOpensUnmodified)
{
    TMainFerlan5& w = shown();
    dialogs.clear();
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("Exemple.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    // Two checks, as the flag and IsModified() are separate: opening must neither set the flag nor
    // make the project count as modified in some other way.
    EXPECT_FALSE(child->AffModified());
    EXPECT_FALSE(child->IsModified());
    answer = mrCancel;
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->close());
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownText(QStringLiteral("n'a pas été trouvée dans l'affaire")))
        << dialogs.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(shownText(QStringLiteral("L'affaire a été modifiée"))) << dialogs.join(QLatin1Char('|')).toStdString();
}

// Ctrl+S is the save command's key.
TEST_F(Documents, CtrlSSavesTheActiveProject)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("clavier.afr")), false, false);
    ASSERT_NE(child, nullptr);
    child->SetDocState(tsOperational);
    child->SetAffModified(true);
    // Qt does not trigger the shortcut of a disabled action, so the save command has to be turned
    // on for the modified project before the key is sent.
    w.UpdateMenuItems();
    QAction* save = w.Command(QStringLiteral("ActFileSave"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    ASSERT_TRUE(save->isEnabled());
    const QDateTime before = QFileInfo(child->FileName()).lastModified();
    // Shortcuts of a window work only while it is the active one, hence the activation before the
    // key.
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // The cleared flag is the real sign of the save. The file time may be equal, because the copy
    // and the save can fall within the same step of the file system's clock.
    EXPECT_FALSE(child->AffModified());
    EXPECT_GE(QFileInfo(child->FileName()).lastModified(), before);
}

// A single ampersand in a menu text marks the next letter as its access key and is not shown, so
// it is doubled for display. The stored list keeps the name as it is: the doubling belongs to the
// text only.
TEST_F(Documents, RecentEntriesShowTheirAmpersands)
{
    EXPECT_EQ(RecentEntryText(QStringLiteral("/p/A&B.afr")), QStringLiteral("/p/A&&B.afr"));
    TMainFerlan5& w = shown();
    const QString a = sample(QStringLiteral("r&d.afr"));
    ASSERT_NE(w.OpenOrCreateDocument(a, false, false), nullptr);
    // The newest file stands first. value(0) gives an empty text on an empty list instead of
    // stopping the program, so a missing entry shows up as a failed comparison.
    EXPECT_EQ(w.RecentFiles().value(0), FileNameKey(a));
    // Models stay out of the list.
    const QString m = sample(QStringLiteral("modele.mdl"));
    w.OpenOrCreateDocument(m, false, false);
    EXPECT_FALSE(w.RecentFiles().contains(FileNameKey(m)));
}

} // namespace

namespace {

// The inner block is the first run of the program. Its window must be closed and destroyed before
// shown() is called again, so that the second window is a new one which reads the stored list.
TEST_F(Documents, RecentFilesComeBackAtTheNextStart)
{
    const QString a = sample(QStringLiteral("suivant.afr"));
    {
        TMainFerlan5& w = shown();
        ASSERT_NE(w.OpenOrCreateDocument(a, false, false), nullptr);
        EXPECT_TRUE(w.close());
        window.reset();
    }
    TMainFerlan5& next = shown();
    EXPECT_EQ(next.RecentFiles().value(0), FileNameKey(a));
    QAction* recent = next.Command(QStringLiteral("ActFileOpenMRU"));
    ASSERT_NE(recent, nullptr);
    ASSERT_NE(recent->menu(), nullptr);
    ASSERT_EQ(recent->menu()->actions().size(), 1);
    // The tool tip carries the plain file name key, without the doubled ampersands of the entry's
    // text.
    EXPECT_EQ(recent->menu()->actions()[0]->toolTip(), FileNameKey(a));
}

} // namespace

namespace {

// The normal state is stored first because a project opens maximised when nothing is stored, and
// the frame would then carry its name from the start.
TEST_F(Documents, AMaximisedProjectNamesItselfInTheFrameTitle)
{
    // The last project window was closed in its normal state.
    SaveChildWindowState(cwsNormal);
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("Exemple.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pravelo"));
    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pravelo - [Exemple.afr]"));
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Pravelo"));
}

} // namespace

// Follows the stored state through three openings. It is the last window to close that counts: the
// second project closes while maximised, but the first one closes after it in its normal state,
// and that is what the third finds.
TEST_F(Documents, TheOnlyProjectOpensInTheStateTheLastOneClosedIn)
{
    TMainFerlan5& w = shown();
    // A new user: nothing stored, the project comes maximised.
    TMDIChild* first = w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false);
    ASSERT_NE(first, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* sub = w.SubWindowOf(first);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // A second one opened beside it follows the area: maximised as the first is.
    TMDIChild* second = w.OpenOrCreateDocument(sample(QStringLiteral("b.afr")), false, false);
    ASSERT_NE(second, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.SubWindowOf(second)->isMaximized());
    ASSERT_TRUE(w.SubWindowOf(second)->close());
    QCoreApplication::processEvents();
    // Closed in its normal state, the next only window opens normal.
    sub->showNormal();
    // Made active again after the other window went, so that the close below is that of the active
    // and only project.
    w.mdiArea()->setActiveSubWindow(sub);
    QCoreApplication::processEvents();
    ASSERT_TRUE(sub->close());
    QCoreApplication::processEvents();
    EXPECT_EQ(StoredChildWindowState(), cwsNormal);
    TMDIChild* again = w.OpenOrCreateDocument(sample(QStringLiteral("c.afr")), false, false);
    ASSERT_NE(again, nullptr);
    QCoreApplication::processEvents();
    ASSERT_NE(w.SubWindowOf(again), nullptr);
    EXPECT_FALSE(w.SubWindowOf(again)->isMaximized());
    EXPECT_FALSE(w.SubWindowOf(again)->isMinimized());
}

// Checks the geometry before any event is handled, so a window that first shows at another size
// and is corrected later fails the test.
TEST_F(Documents, AProjectOpenedMaximisedIsShownFillingItsFrameAndKeepsItsNormalSize)
{
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("Exemple.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QMdiSubWindow* sub = w.SubWindowOf(child);
    ASSERT_NE(sub, nullptr);
    // This local hides the fixture's member of the same name for the rest of the test: here it is
    // the project's widget inside the sub-window.
    QWidget* window = sub->widget();
    ASSERT_NE(window, nullptr);
    // Compares the widget with the area its frame's layout leaves for it, so it serves the
    // maximised and the normal state alike. It is called before and after the events, as the first
    // layout pass could otherwise repair or break the size unseen.
    const auto fillsItsFrame = [&] {
        ASSERT_NE(sub->layout(), nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isHidden());
        EXPECT_EQ(window->geometry(), sub->layout()->contentsRect());
    };
    // Straight after the opening, with no event handled yet.
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), w.mdiArea()->viewport()->rect());
    fillsItsFrame();
    EXPECT_EQ(w.mdiArea()->activeSubWindow(), sub);
    QCoreApplication::processEvents();
    fillsItsFrame();
    // Its size as a window of its own is the one given before it showed.
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(sub->size(), QSize(760, 480));
    fillsItsFrame();
}

// The project windows must be destroyed while the main window's own class is still intact. Left to
// the destructors of its base classes, they would call back into a window whose members are
// already gone.
TEST_F(Documents, TheMainWindowGoingWithOpenProjectsRunsNothingOnItOnceHalfDestroyed)
{
    TMainFerlan5& w = shown();
    ASSERT_NE(openedCopy(QStringLiteral("a.afr")), nullptr);
    ASSERT_NE(openedCopy(QStringLiteral("b.afr")), nullptr);
    const QList<QMdiSubWindow*> subs = w.mdiArea()->subWindowList();
    ASSERT_EQ(subs.size(), 2);
    // Each project window, as it goes, finds the main window still whole.
    QObject* const mainWindow = &w;
    // The receiver of the connections. The main window could not serve, since Qt cuts the
    // connections of an object that is being destroyed.
    QObject probe;
    int gone = 0, whole = 0;
    for (QMdiSubWindow* sub : subs)
        QObject::connect(sub, &QObject::destroyed, &probe, [&] {
            ++gone;
            if (qobject_cast<TMainFerlan5*>(mainWindow))
                ++whole;
        });
    window.reset();
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(whole, 2);
}

namespace {

// A run where no dialog waits for an answer, for the length of a test.
struct UnattendedRun {
    // Switches the mode on for the length of a scope, so that it is off again even when an ASSERT
    // leaves the test early. The end sets it to off and not to its former value, so two of these
    // must not be nested.
    UnattendedRun() { platform::Unattended::setActive(true); }
    ~UnattendedRun() { platform::Unattended::setActive(false); }
};

// A close has to store the window state, the settings and the recent files. In an unattended run
// they are gathered into a single write of the settings file, and the next start must find all of
// them there.
TEST_F(Documents, AnUnattendedCloseWritesTheWindowsAndTheProgramsSettingsInOneGo)
{
    const UnattendedRun unattended;
    {
        TMainFerlan5& w = shown();
        TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false);
        ASSERT_NE(child, nullptr);
        QCoreApplication::processEvents();
        QMdiSubWindow* sub = w.SubWindowOf(child);
        ASSERT_NE(sub, nullptr);
        // What the project window stores as it closes differs from what is stored now.
        sub->showNormal();
        QCoreApplication::processEvents();
        // Stores the opposite of the window's present state, so that the normal state found
        // afterwards can only come from the close.
        SaveChildWindowState(cwsMaximized);
        w.Settings().UserInitials = QStringLiteral("JD");
        // Read after the line that stores a state, so that its own write is not counted with those
        // of the close.
        const int writes = platform::RegistryHiveWrites();
        EXPECT_TRUE(w.close());
        EXPECT_EQ(platform::RegistryHiveWrites() - writes, 1);
        EXPECT_TRUE(w.ProjectWindows().isEmpty());
        window.reset();
    }
    EXPECT_EQ(StoredChildWindowState(), cwsNormal);
    EXPECT_EQ(userValue(QStringLiteral("Software\\Lumet\\pravelo\\User"), QStringLiteral("UserInitials")),
              QStringLiteral("JD"));
    // The next start reads what the close wrote.
    TMainFerlan5& next = shown();
    EXPECT_EQ(next.Settings().UserInitials, QStringLiteral("JD"));
    EXPECT_EQ(next.RecentFiles().value(0), FileNameKey(sample(QStringLiteral("a.afr"))));
}

// With the settings file locked by someone else, the close still succeeds: the file stays as it
// was, no write is counted and the user is told once, not once for each setting.
TEST_F(Documents, AnUnattendedCloseThatCannotWriteKeepsTheFileAndSaysSoOnce)
{
    const UnattendedRun unattended;
    QStringList told;
    // A short wait, so that the refused write gives up quickly. This and the message handler hold
    // for the whole process and are put back at the end.
    platform::SetRegistryLockWait(50);
    platform::SetRegistryMessageHandler([&](const QString& text) { told << text; });
    const QString hive = platform::registryHiveFile(platform::HKEY::HKEY_CURRENT_USER);
    QByteArray before;
    {
        TMainFerlan5& w = shown();
        ASSERT_NE(w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false), nullptr);
        QCoreApplication::processEvents();
        w.Settings().UserInitials = QStringLiteral("JD");
        before = userHive();
        dialogs.clear();
        // Another program holds the settings file's lock for the whole close.
        platform::TLockFile other(hive + QStringLiteral(".lock"));
        // The lock lives until the end of the block, so it also covers the destruction of the
        // window, which must not make up for the missed write.
        ASSERT_EQ(other.Lock(0), platform::TLockFile::TResult::Locked);
        const int writes = platform::RegistryHiveWrites();
        EXPECT_TRUE(w.close());
        EXPECT_EQ(platform::RegistryHiveWrites(), writes);
        EXPECT_EQ(dialogs.filter(QStringLiteral("n'ont pas pu être enregistrés")).size(), 1)
            << dialogs.join(QLatin1Char('|')).toStdString();
        window.reset();
    }
    // The window's going neither writes nor tells again.
    EXPECT_EQ(dialogs.filter(QStringLiteral("n'ont pas pu être enregistrés")).size(), 1);
    // Compared with the content read just before the lock was taken, after the initials had been
    // changed in memory only.
    EXPECT_EQ(userHive(), before);
    EXPECT_FALSE(told.isEmpty());
    platform::SetRegistryMessageHandler({});
    platform::SetRegistryLockWait(5000);
}

} // namespace

namespace {

// Closing disables the project windows while it asks, then must enable those that stay. Enabling
// the one that goes would be a needless last change, so a mark, read through CloseAccepted(), sets
// it apart.
TEST_F(Documents, AnAcceptedCloseEnablesTheOtherWindowsAgainButNotTheOneGoing)
{
    TMainFerlan5& w = shown();
    TMDIChild* staying = w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false);
    TMDIChild* going = w.OpenOrCreateDocument(sample(QStringLiteral("b.afr")), false, false);
    ASSERT_NE(staying, nullptr);
    ASSERT_NE(going, nullptr);
    QCoreApplication::processEvents();
    QMdiSubWindow* stayingSub = w.SubWindowOf(staying);
    QMdiSubWindow* goingSub = w.SubWindowOf(going);
    ASSERT_NE(stayingSub, nullptr);
    ASSERT_NE(goingSub, nullptr);
    // A modified project answered Cancel stays, enabled again, and asks again next time.
    going->SetDocState(tsOperational);
    going->SetAffModified(true);
    answer = mrCancel;
    {
        const EnabledChanges changes(*goingSub);
        EXPECT_FALSE(goingSub->close());
        // Two changes: disabled for the question, enabled again after Cancel. The refusal must
        // also leave no mark behind, or the next close would treat the window as one already
        // going.
        EXPECT_EQ(changes.count, 2);
    }
    EXPECT_TRUE(goingSub->isEnabled());
    EXPECT_TRUE(stayingSub->isEnabled());
    EXPECT_FALSE(CloseAccepted(going));
    // Answered No, it goes, disabled once and never enabled again; the other is enabled.
    answer = mrNo;
    const EnabledChanges goingChanges(*goingSub);
    const EnabledChanges stayingChanges(*stayingSub);
    EXPECT_TRUE(goingSub->close());
    // One change for the window that goes, disabled and left so, against two for the one that
    // stays. Both are read before events are handled, while the closed window is still there.
    EXPECT_EQ(goingChanges.count, 1);
    EXPECT_EQ(stayingChanges.count, 2);
    EXPECT_TRUE(stayingSub->isEnabled());
    EXPECT_FALSE(w.GetBusy());
    EXPECT_TRUE(w.menuBar()->isEnabled());
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ProjectWindows().size(), 1);
    // The one left closes as well, and nothing stays marked.
    EXPECT_FALSE(CloseAccepted(staying));
    EXPECT_TRUE(stayingSub->close());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
    EXPECT_TRUE(w.menuBar()->isEnabled());
}

// The watch may end only once the close is certain: ended before the question, a Cancel would
// leave the program running without it.
TEST_F(Documents, TheDiagramsFolderIsWatchedUntilTheProgramsCloseIsAccepted)
{
    TMainFerlan5& w = shown();
    auto* monitor = w.findChild<QFileSystemWatcher*>();
    ASSERT_NE(monitor, nullptr);
    // A copy of the list as it was at the start, so that the check after the refused close notices
    // a folder that was dropped as well as one that was added.
    const QStringList watched = monitor->directories();
    ASSERT_FALSE(watched.isEmpty());
    TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false);
    ASSERT_NE(child, nullptr);
    QCoreApplication::processEvents();
    // A modified project answered Cancel keeps the program open, still watching.
    child->SetDocState(tsOperational);
    child->SetAffModified(true);
    answer = mrCancel;
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.ProjectWindows().size(), 1);
    EXPECT_EQ(monitor->directories(), watched);
    // Answered No, the window goes, the program closes and nothing is watched any more.
    answer = mrNo;
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(w.ProjectWindows().isEmpty());
    EXPECT_TRUE(monitor->directories().isEmpty());
}

// A project window closed in the program's run: its working folder goes on a
// thread of its own while the program goes on, and is gone when the run ends;
// a refused close keeps it.
TEST_F(Documents, AClosedProjectsWorkingFolderIsGoneWhenTheRunEnds)
{
    QString folder;
    {
        // Declared first in the block and so destroyed last, when the removals begun inside it
        // must be finished. The folder is therefore checked only after the block and not straight
        // after the close.
        const TFolderRemovalsScope run;
        TMainFerlan5& w = shown();
        TMDIChild* child = w.OpenOrCreateDocument(sample(QStringLiteral("a.afr")), false, false);
        ASSERT_NE(child, nullptr);
        QCoreApplication::processEvents();
        // Copied now, since the project it belongs to is gone by the time of the last check. It
        // must not be empty, because an empty path does not exist either and that check would pass
        // for nothing.
        folder = child->FWork.folder;
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(QFileInfo::exists(folder));
        child->SetDocState(tsOperational);
        child->SetAffModified(true);
        answer = mrCancel;
        EXPECT_FALSE(w.close());
        EXPECT_TRUE(QFileInfo::exists(folder));
        answer = mrNo;
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(w.ProjectWindows().isEmpty());
        // Objects released with deleteLater() are not destroyed by ordinary event handling outside
        // a running event loop. Sending these events by hand makes the closed project go, and its
        // folder with it, before the scope ends.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace

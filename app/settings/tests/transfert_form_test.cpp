// "Transférer l'affaire": what is listed of a project, the names its files
// take in each layout of the archive, the report, and the window's rules
// (shared ticks, a file added once, a modified project never archived).
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "platform/zip/zip_archive.h"
#include "settings/transfer_archive.h"
#include "settings/transfert_form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

using namespace fer;

namespace {

void touch(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

struct Tree {
    QTemporaryDir dir;
    QString root = dir.path() + "/";
    QString project = root + "Projets/Usine/Usine.afr";
    TTransferSources sources;
    Tree()
    {
        touch(project);
        touch(root + "Projets/Usine/Usine.rap");
        touch(root + "Projets/Usine/Images/a.png");
        touch(root + "Schemas/Depart.wmf");
        touch(root + "Schemas/Formes/Carre.wmf");
        touch(root + "Logos/Logo.png");
        touch(root + "Ailleurs/Plan.png");
        touch(root + "Docs/Notice.pdf");
        sources.projectFile = project;
        sources.boardImages = {root + "Projets/Usine/Images/a.png", root + "Schemas/Depart.wmf",
                               root + "Schemas/Formes/Carre.wmf", root + "Schemas/Depart.wmf",
                               root + "Schemas/Absent.wmf"};
        sources.schemasFolder = root + "Schemas/";
        sources.formsFolder = root + "Schemas/Formes/";
        sources.stampsFolder = root + "Logos/";
        sources.logos = {"Logo.png", "", "Absent.png"};
        sources.sitePlan = root + "Ailleurs/Plan.png";
        sources.annexDocuments = {root + "Docs/Notice.pdf"};
    }
};

std::map<QString, QString> NamesOf(const TTransferModel& m, TTransferLayout layout)
{
    std::map<QString, QString> names;
    for (const auto& [path, name] : m.ArchiveNames(layout))
        names[path] = name;
    return names;
}

TEST(TransferArchive, TheListingGroupsTheExistingFilesUnderTheProject)
{
    Tree t;
    TTransferModel m;
    m.ListeFichiers(t.sources);
    QStringList captions;
    for (const TTransferNode& n : m.Nodes())
        captions << n.caption;
    EXPECT_EQ(captions, QStringList({"Affaire courante", "Usine.afr", "Images de l'unifilaire tableau",
                                     "Schémas de l'unifilaire tableau", "Images utilisateur de l'unifilaire tableau",
                                     "Formes de l'unifilaire tableau", "Logos et tampon de l'affaire",
                                     "Documents annexes pour impression"}));
    // The project, its report, three pictures (the repeat once, the missing
    // one left out), the logo and the site plan, the annex: eight files ticked.
    EXPECT_EQ(m.FileCount(), 8);
    EXPECT_EQ(m.CountText(), QStringLiteral("Inclut 8 fichier(s)"));
    EXPECT_EQ(m.Entries().front().text, QStringLiteral("Usine.afr"));
    EXPECT_EQ(m.Entries().front().kind, TTransferKind::Project);

    // A project with nothing beside it lists the root and the project only.
    Tree bare;
    TTransferModel alone;
    TTransferSources only;
    only.projectFile = bare.project;
    alone.ListeFichiers(only);
    EXPECT_EQ(alone.Nodes().size(), 2u);
    EXPECT_EQ(alone.FileCount(), 2); // the project and its report
}

TEST(TransferArchive, EachLayoutNamesTheFilesItsOwnWay)
{
    Tree t;
    TTransferModel m;
    m.ListeFichiers(t.sources);
    const auto keep = NamesOf(m, TTransferLayout::KeepFolders);
    // The project's folder, then the folders below the same parent.
    EXPECT_EQ(keep.at(t.project), QStringLiteral("Usine/Usine.afr"));
    EXPECT_EQ(keep.at(t.root + "Projets/Usine/Usine.rap"), QStringLiteral("Usine/Usine.rap"));
    EXPECT_EQ(keep.at(t.root + "Projets/Usine/Images/a.png"), QStringLiteral("Usine/Images/a.png"));
    EXPECT_EQ(keep.at(t.root + "Schemas/Depart.wmf"), QStringLiteral("Schemas/Depart.wmf"));
    EXPECT_EQ(keep.at(t.root + "Schemas/Formes/Carre.wmf"), QStringLiteral("Schemas/Formes/Carre.wmf"));
    EXPECT_EQ(keep.at(t.root + "Logos/Logo.png"), QStringLiteral("Logos/Logo.png"));
    EXPECT_EQ(keep.at(t.root + "Ailleurs/Plan.png"), QStringLiteral("Ailleurs/Plan.png"));
    const auto flat = NamesOf(m, TTransferLayout::OneFolder);
    EXPECT_EQ(flat.at(t.root + "Schemas/Formes/Carre.wmf"), QStringLiteral("Carre.wmf"));
    const auto full = NamesOf(m, TTransferLayout::FullTree);
    EXPECT_EQ(full.at(t.project), QString(t.project).mid(1));
    EXPECT_EQ(m.ProposedArchiveName(TTransferLayout::KeepFolders),
              QStringLiteral("Usine-Préserver les répertoires des fichiers.zip"));
}

// A project reached through a link whose name differs from its file's
// (Alias.afr -> reel/Proj.afr): the archive holds the file the link leads to
// under its own name, its log beside it under the name that goes with it, in
// every layout, so that the log is found beside the project after a transfer.
TEST(TransferArchive, ThroughALinkOfAnotherNameTheProjectAndItsLogKeepOneName)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("reel/Proj.afr"), alias = dir.filePath("Alias.afr");
    touch(real);
    touch(dir.filePath("reel/Proj.rap"));
    touch(dir.filePath("Alias.rap")); // not the project's log: the rule places it beside the file
    ASSERT_TRUE(QFile::link(QStringLiteral("reel/Proj.afr"), alias));
    TTransferSources sources;
    sources.projectFile = alias;
    TTransferModel m;
    m.ListeFichiers(sources);
    ASSERT_EQ(m.Entries().size(), 2u);
    EXPECT_EQ(m.Entries()[0].text, QStringLiteral("Proj.afr"));
    EXPECT_EQ(m.Entries()[1].text, QStringLiteral("Proj.rap"));
    for (const TTransferLayout layout :
         {TTransferLayout::OneFolder, TTransferLayout::KeepFolders, TTransferLayout::FullTree}) {
        const auto names = NamesOf(m, layout);
        ASSERT_EQ(names.size(), 2u);
        const QString project = names.at(real), log = names.at(dir.filePath("reel/Proj.rap"));
        EXPECT_TRUE(project.endsWith(QStringLiteral("Proj.afr"))) << project.toStdString();
        EXPECT_EQ(log, project.left(project.size() - 3) + QStringLiteral("rap")) << "beside the project, as the rule names it";
    }
}

TEST(TransferArchive, TheArchiveHoldsTheTickedFilesAndTheReportWhenAsked)
{
    Tree t;
    TTransferModel m;
    m.ListeFichiers(t.sources);
    // Two ticked files of one name in two folders: the flat layout keeps the later one.
    touch(t.root + "Docs/Logo.png", "second");
    ASSERT_TRUE(m.AddUserFile(t.root + "Docs/Logo.png"));
    const QString archive = t.root + "work/Usine.zip";
    QDir().mkpath(t.root + "work");
    ASSERT_TRUE(m.WriteArchive(archive, TTransferLayout::OneFolder, true, QStringLiteral("Pour le chantier"),
                               QDateTime(QDate(2027, 1, 1), QTime(9, 30))));
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    std::vector<platform::TZipEntry> entries;
    ASSERT_TRUE(platform::ReadZipEntries(f.readAll(), entries).ok);
    std::map<QString, QByteArray> byName;
    for (const auto& e : entries)
        byName[e.name] = e.data;
    EXPECT_EQ(byName.at("Logo.png"), QByteArray("second"));
    ASSERT_TRUE(byName.count("Transfert.txt"));
    const QString report = QString::fromUtf8(byName.at("Transfert.txt"));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Rapport de transfert:\r\nCréé par Pravelo le: "))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Pour le chantier"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(t.project))) << report.toStdString();
    // The report's working file is gone.
    EXPECT_FALSE(QFile::exists(t.root + "work/Transfert.txt"));

    // Unticked files and, without the report, no "Transfert.txt".
    m.SetTicked(m.Entries().at(1).link, false);
    ASSERT_TRUE(m.WriteArchive(archive, TTransferLayout::OneFolder, false, QString(), QDateTime::currentDateTime()));
    QFile g(archive);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    entries.clear();
    ASSERT_TRUE(platform::ReadZipEntries(g.readAll(), entries).ok);
    for (const auto& e : entries) {
        EXPECT_NE(e.name, QStringLiteral("Transfert.txt"));
        EXPECT_NE(e.name, QStringLiteral("Usine.rap"));
    }
}

TEST(TransfertForm, TicksAreSharedAFileIsAddedOnceAndAModifiedProjectIsNotArchived)
{
    platform::test_support::app();
    Tree t;
    TTransfertForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Transférer l'affaire"));
    form.ListeFichiers(t.sources, t.root + "Usine.zip");
    EXPECT_EQ(form.CountText(), QStringLiteral("Inclut 8 fichier(s)"));
    const int rap = form.Model().Entries().at(1).link;
    form.SetTicked(rap, false);
    EXPECT_EQ(form.CountText(), QStringLiteral("Inclut 7 fichier(s)"));
    form.SetTicked(rap, true);
    EXPECT_EQ(form.CountText(), QStringLiteral("Inclut 8 fichier(s)"));

    QStringList shown;
    platform::AnswerDialogsWith(shown, 1);
    touch(t.root + "Docs/Notice2.pdf");
    EXPECT_TRUE(form.AddFile(t.root + "Docs/Notice2.pdf"));
    EXPECT_FALSE(form.AddFile(QString(t.root + "Docs/NOTICE2.PDF")));
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("a déjà été ajouté à l'archive"))) << shown.last().toStdString();

    // A project with changes: the message, no archive.
    form.Hooks.modified = [] { return true; };
    EXPECT_TRUE(form.Transfer());
    EXPECT_TRUE(shown.last().contains(QStringLiteral("doit être enregistrée"))) << shown.last().toStdString();
    EXPECT_FALSE(QFile::exists(t.root + "Usine.zip"));

    // Saved: the archive copied where the user chose, and logged.
    form.Hooks.modified = [] { return false; };
    QString proposed, logged;
    form.Hooks.chooseTarget = [&](const QString&, const QString& name, const QString&) {
        proposed = name;
        return t.root + "Livraison.zip";
    };
    form.Hooks.logCreated = [&](const QString& created) { logged = created; };
    form.SetNature(TTransfertForm::ntArchive);
    EXPECT_TRUE(form.Transfer());
    EXPECT_EQ(proposed, QStringLiteral("Usine-Préserver les répertoires des fichiers.zip"));
    EXPECT_TRUE(QFile::exists(t.root + "Livraison.zip"));
    EXPECT_EQ(logged, t.root + "Livraison.zip");
    // A cancelled choice keeps the window open.
    form.Hooks.chooseTarget = [](const QString&, const QString&, const QString&) { return QString(); };
    EXPECT_FALSE(form.Transfer());
    platform::DialogTestHook::reset();
}

} // namespace

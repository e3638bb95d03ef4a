// "Informations sur l'affaire": the logos kept to the stamps folder and their
// names' limit, the shared logo's three pictures, the revision index typed,
// the modification date, and edits reported as a change only when made.
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "settings/project_info_form.h"
#include "settings/project_info_model.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Writes a small valid PNG and returns the path it was given. The folder must already exist, since
// saving does not create it.
QString MakeImage(const QString& path)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

} // namespace

TEST(ProjectInfo, ALogoComesFromTheStampsFolderItselfWithANameOfAtMost25Characters)
{
    QTemporaryDir dir;
    const QString stamps = dir.filePath("Logos");
    QDir().mkpath(stamps + "/Anciens");
    // The limit counts the extension: 21 letters and ".png" make exactly 25 and pass, 22 make 26
    // and are refused. A subfolder of the stamps folder is refused as well, while the folder
    // written in capitals passes, so its comparison ignores case.
    struct Case {
        QString file;
        bool accepted;
        QString message;
    } cases[] = {
        {stamps + "/" + QString(21, 'a') + ".png", true, ""},
        {stamps + "/" + QString(22, 'a') + ".png", false, "Nom de fichier ou chemin trop long (max 25)"},
        {stamps + "/Anciens/logo.png", false, "Utiliser les logos placés dans le dossier :\r" + stamps},
        {stamps.toUpper() + "/logo.png", true, ""},
    };
    for (const Case& c : cases) {
        QString stored;
        // The result is the message to show, empty when the choice is accepted; the name to store
        // comes back through the last argument.
        const QString refused = CheckLogoChoice(TLogoKind::Client, c.file, stamps, stored);
        EXPECT_EQ(refused.isEmpty(), c.accepted) << c.file.toStdString();
        if (!c.accepted)
            EXPECT_EQ(refused, c.message);
        else
            EXPECT_EQ(stored, QFileInfo(c.file).fileName());
    }
    // The site plan anywhere, with its path.
    QString plan;
    // Neither the folder x nor the file exists, so the plan's path is taken as given, without a
    // look at the disk.
    EXPECT_TRUE(CheckLogoChoice(TLogoKind::Plan, dir.filePath("x/plan.png"), stamps, plan).isEmpty());
    EXPECT_EQ(plan, dir.filePath("x/plan.png"));
}

TEST(ProjectInfo, AStoredLogoIsLoadedOnlyAsABareNameOfTheStampsFolder)
{
    TPreferencesAfr prefs{};
    // At 16 characters the text is short enough not to be cut, so the empty result below comes
    // from the path it contains and not from its length.
    StoreLogo(prefs, TLogoKind::Etude, "../../etc/passwd");
    EXPECT_TRUE(LogoFile(prefs, TLogoKind::Etude, "/s").isEmpty());
    StoreLogo(prefs, TLogoKind::Etude, QString(30, 'b'));
    // A name that is too long is cut here, 30 characters to 25, whereas choosing such a file is
    // refused.
    EXPECT_EQ(LogoName(prefs, TLogoKind::Etude).size(), 25);
    StoreLogo(prefs, TLogoKind::Autres, "logo.png");
    EXPECT_EQ(LogoFile(prefs, TLogoKind::Autres, "/s"), "/s/logo.png");
    // No logo was stored for this kind, and the result is empty rather than the folder alone.
    EXPECT_TRUE(LogoFile(prefs, TLogoKind::Client, "/s").isEmpty());
}

TEST(ProjectInfo, TheModificationDateIsTheProjectsElseItsSourcesWithSlashes)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.afr");
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
    f.close();
    // Keeps the current default locale. The German one set next writes dates with dots, which
    // makes it a real check that the date comes out with slashes.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString date = InfoModificationDate(dir.filePath("gone.afr"), source);
    // Restored before the checks, because the default locale is shared by the whole process and
    // would otherwise affect the tests that follow.
    QLocale::setDefault(before);
    EXPECT_FALSE(date.isEmpty());
    EXPECT_FALSE(date.contains('.'));
    EXPECT_TRUE(date.contains('/'));
    // With neither file on disk there is no date to give, and the text is empty.
    EXPECT_TRUE(InfoModificationDate(dir.filePath("gone.afr"), dir.filePath("none.afr")).isEmpty());
    // The version of the program that first saved the project, as the settings and the save history say it.
    TCertify header{};
    header.OrgVersion = 5;
    header.OrgRevision = 16;
    header.OrgIndice = 2;
    EXPECT_EQ(CreatingVersionText(header), "5.16.2");
}

// The form gets its data from info and reaches the outside through the functions in ctx. A test
// changes ctx before constructing the form, then looks at the form and at the calls recorded in
// logos.
class InfoForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        stamps = dir.filePath("Logos");
        QDir().mkpath(stamps);
        info.Affaire.setText("Usine");
        info.IndiceG.setText("A");
        ctx.StampsFolder = stamps;
        ctx.Indices = {"A", "B"};
        // Only "B" has an object text, which the form uses as the hint of that index.
        ctx.IndexObject = [](const QString& i) { return i == "B" ? QString("Extension") : QString(); };
        ctx.SetLogo = [this](TLogoKind kind, const QString& name) { logos.emplace_back(kind, name); };
        ctx.StatusList = {"Avant-projet", "Projet", "Exécution"};
    }
    QTemporaryDir dir;
    QString stamps;
    TInfoAfr info{};
    TInfoAffContext ctx;
    // Each call to SetLogo in order; an empty name stands for a logo removed.
    std::vector<std::pair<TLogoKind, QString>> logos;
};

TEST_F(InfoForm, OnlyAUsersEditCountsAsAChange)
{
    TInfoAff form(info, ctx);
    form.show();
    EXPECT_FALSE(form.FModified);
    EXPECT_EQ(form.ItemsPanel()->count(), 8);
    auto* name = qobject_cast<QLineEdit*>(form.Editor("ClNom"));
    ASSERT_TRUE(name);
    // setText does not emit textEdited, which Qt keeps for typing, so the change mark must stay
    // off.
    name->setText("programme"); // not typed by the user
    EXPECT_FALSE(form.FModified);
    name->setFocus();
    QTest::keyClicks(name, "Dupont");
    EXPECT_TRUE(form.FModified);
    // The keys go in after the existing text, and the whole content of the field is stored,
    // including the part set by the program.
    EXPECT_EQ(form.Infos().Client.Nom.text(), "programmeDupont");
    EXPECT_EQ(form.Infos().Affaire.text(), "Usine");
}

TEST_F(InfoForm, TheSharedLogoFillsThreePicturesAndRemovingItEmptiesThemAll)
{
    MakeImage(stamps + "/logo.png");
    TInfoAff form(info, ctx);
    ASSERT_EQ(form.Pictures(TLogoKind::Autres).size(), 3u);
    ASSERT_TRUE(form.ChooseLogo(TLogoKind::Autres, stamps + "/logo.png"));
    ASSERT_EQ(logos.size(), 1u);
    EXPECT_EQ(logos[0].second, "logo.png");
    for (QLabel* p : form.Pictures(TLogoKind::Autres))
        EXPECT_FALSE(p->pixmap().isNull());
    // Removal goes through the same SetLogo function as a choice, with an empty name, so a second
    // call is expected.
    form.RemoveLogo(TLogoKind::Autres);
    ASSERT_EQ(logos.size(), 2u);
    EXPECT_TRUE(logos[1].second.isEmpty());
    for (QLabel* p : form.Pictures(TLogoKind::Autres))
        EXPECT_TRUE(p->pixmap().isNull());
}

TEST_F(InfoForm, ARefusedLogoIsReportedAndNothingStored)
{
    // The file is a valid image one level below the stamps folder, so its place is the only reason
    // to refuse it.
    QDir().mkpath(stamps + "/sous");
    MakeImage(stamps + "/sous/logo.png");
    QStringList shown;
    platform::AnswerDialogsWith(shown, mrOk);
    TInfoAff form(info, ctx);
    EXPECT_FALSE(form.ChooseLogo(TLogoKind::Client, stamps + "/sous/logo.png"));
    // Reset before the checks, so that the hook no longer answers with the local list shown when
    // an ASSERT leaves the test early.
    platform::DialogTestHook::reset();
    EXPECT_TRUE(logos.empty());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Utiliser les logos placés dans le dossier"));
}

TEST_F(InfoForm, ATypedIndexIsCreatedOnRequestElseTheStoredOneComesBack)
{
    bool created = false;
    // Assigns the comparison's result to created and returns it: true only for "C", which tells
    // the form that the index was made.
    ctx.CreateIndex = [&](const QString& i) { return created = i == "C"; };
    int answer = mrNo;
    QStringList shown;
    // Takes answer as a variable, so that setting it to mrYes below changes the reply without
    // installing the hook again.
    platform::AnswerDialogsFrom(shown, answer);
    TInfoAff form(info, ctx);
    // With No, the index in the record, "A", comes back to replace the one typed, and nothing
    // counts as changed.
    EXPECT_EQ(form.ValidateIndex("C"), "A");
    EXPECT_FALSE(form.FModified);
    answer = mrYes;
    EXPECT_EQ(form.ValidateIndex("C"), "C");
    platform::DialogTestHook::reset();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith("L'indice de révision C n'existe pas|Créer l'indice de révision ?"));
    EXPECT_TRUE(created);
    EXPECT_TRUE(form.FModified);
    EXPECT_EQ(form.Infos().IndiceG.text(), "C");
    // "B" is already in the list, so it is accepted without being created.
    EXPECT_EQ(form.ValidateIndex("B"), "B");
    EXPECT_EQ(form.IndexHint(), "\"Extension\"\n" + kRevisionIndexInvite);
}

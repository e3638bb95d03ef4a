// Projects of older versions opened as a user opens them: File › Open in the
// main window, on the shipped installation's configuration and catalogues.
// What the user is shown (every box, the conversion dialog), the name the
// project keeps, what becomes of its file and of the original.
#include "converters/forms/convert4to5_form.h"
#include "converters/forms/format_change_dialog.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/task_dialog.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "circuits/list_circuits.h"
#include "records/certify.h"
#include "generated_old_projects.h"
#include "sample_projects_fixture.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <cstring>

using namespace fer;

namespace {

const fer::test::TGeneratedOldProjects& Generated() { return fer::test::GeneratedOldProjects(); }

QByteArray ReadAll(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TCertify HeaderOf(const QString& name)
{
    TCertify h{};
    const QByteArray bytes = ReadAll(name);
    if (bytes.size() >= qsizetype(sizeof h))
        std::memcpy(&h, bytes.constData(), sizeof h);
    return h;
}

class OlderProjectOpening : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // The shipped configuration and catalogues, as a fresh installation has them.
        for (const char* folder : {"Config", "Base"}) {
            const QString from = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + QLatin1String(folder);
            QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                const QString to = install + QLatin1String(folder) + QDir(from).relativeFilePath(file).prepend('/');
                QDir().mkpath(QFileInfo(to).path());
                QFile::remove(to);
                QFile::copy(file, to);
                QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
            }
        }
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            QString shown = s.instruction + QLatin1Char('\n') + s.content;
            if (!s.customButtons.isEmpty())
                shown += QStringLiteral("\n[") + s.customButtons.join(QStringLiteral("] [")) + QLatin1Char(']');
            boxes << shown;
            // The answer a user gives who keeps what he has: Yes to the
            // questions, the first command button, OK.
            if (!s.customButtons.isEmpty())
                return platform::DialogAnswer{platform::kTaskDialogFirstCustomResult, std::nullopt, QString()};
            return platform::DialogAnswer{s.commonButtons.contains(QStringLiteral("&Oui")) ||
                                                  s.commonButtons.contains(QStringLiteral("Oui"))
                                              ? mrYes
                                              : mrOk,
                                          std::nullopt, QString()};
        });
    }

    // Opens a copy of `fixture` in the projects folder by File › Open; the
    // conversion dialog, when it comes, is answered `answer` ("L'affaire est
    // en cours d'étude" unless told), the dialog of a project of the 16-bit
    // era "Oui" unless `olderYes` is false.
    TMDIChild* openByFileOpen(const QString& fixture, TFormatChangeModel::TAnswer answer = TFormatChangeModel::aStudy,
                              bool olderYes = true)
    {
        const QString name = projects + fixture;
        QFile::remove(name);
        EXPECT_TRUE(QFile::copy(Generated().dir.filePath(fixture), name));
        QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
        TMainFerlan5& w = window ? *window : shown();
        w.ChooseFilesToOpen = [name](bool& readOnly) {
            readOnly = false;
            return QStringList{name};
        };
        QTimer answering;
        answering.setInterval(10);
        QObject::connect(&answering, &QTimer::timeout, [this, answer, olderYes] {
            if (auto* older = qobject_cast<TConvert4to5Form*>(QApplication::activeModalWidget())) {
                olderQuestions << older->Label1()->text();
                olderExplanations << older->Explanations()->toPlainText();
                (olderYes ? older->YesButton() : older->NoButton())->click();
                return;
            }
            auto* form = qobject_cast<TConv51To52Form*>(QApplication::activeModalWidget());
            if (!form)
                return;
            conversionTitles << form->findChildren<QLabel*>().value(0)->text();
            fileNotes << form->FileNote()->text();
            explanations << form->Explanations()->toPlainText();
            if (answer == TFormatChangeModel::aReadOnly) {
                form->ReadOnlyButton()->click();
                return;
            }
            (answer == TFormatChangeModel::aInstalled ? form->InstalledButton() : form->StudyButton())->click();
            form->ConvertButton()->click();
        });
        answering.start();
        w.ActFileOpenExecute();
        answering.stop();
        QCoreApplication::processEvents();
        return w.ActiveChild();
    }
    QString shownBoxes() const { return boxes.join(QStringLiteral("\n----\n")); }

    QStringList boxes;
    QStringList conversionTitles, fileNotes, explanations;
    QStringList olderQuestions, olderExplanations;
};

} // namespace

// A project of the 16-bit era is asked about by its own dialog ("Oui" or
// "Non"), which names the version it is in; once converted it asks nothing
// more, opens as an as-built installation under its own name and folder, and
// the first save in place keeps the original beside it under its version's
// name, as every conversion does. "Non" opens nothing and leaves the file.
TEST_F(OlderProjectOpening, A4xProjectKeepsItsNameAndItsOriginal)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const QString name = projects + QStringLiteral("Exemple_4x.afr");
    const QString original = Generated().dir.filePath(QStringLiteral("Exemple_4x.afr"));
    TMDIChild* child = openByFileOpen(QStringLiteral("Exemple_4x.afr"));
    ASSERT_EQ(olderQuestions.size(), 1) << shownBoxes().toStdString();
    EXPECT_EQ(olderQuestions.first(),
              QStringLiteral("Pravelo a détecté un changement de format (4.5.0->5.16).\nConvertir l'affaire :\n%1 ?")
                  .arg(name));
    // The configuration folder's explanations, shipped with the program.
    EXPECT_TRUE(olderExplanations.first().contains(QStringLiteral("version 4"))) << olderExplanations.first().toStdString();
    // No question of the later versions follows: it counts as answered.
    EXPECT_TRUE(conversionTitles.isEmpty()) << conversionTitles.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(child, nullptr) << shownBoxes().toStdString();
    EXPECT_EQ(child->FileName(), name);
    EXPECT_TRUE(child->Caption().startsWith(QStringLiteral("Exemple_4x.afr"))) << child->Caption().toStdString();
    EXPECT_FALSE(child->IsNewFile());
    EXPECT_TRUE(child->FAffaireInstallee);
    // As built: its circuits stay locked and keep their results; none is left
    // to be calculated again, as a study's would be.
    ASSERT_GT(child->Circuits().Count(), 0);
    for (int i = 1; i <= child->Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(child->LitCir(i, rec));
        EXPECT_TRUE(rec.DataSais.Verrou) << rec.DataSais.RepCir.text().toStdString();
        EXPECT_NE(rec.DataResult.EtatCir, 2) << rec.DataSais.RepCir.text().toStdString();
    }
    EXPECT_FALSE(child->ModifInterdite());
    EXPECT_FALSE(TMainFerlan5::NeedsSaveAs(*child));
    // Opening changes nothing of the file.
    EXPECT_EQ(ReadAll(name), ReadAll(original));

    bool askedForAName = false;
    window->ChooseSaveName = [&](QString&, const QString&, bool) {
        askedForAName = true;
        return false;
    };
    child->SetDocState(tsOperational);
    ASSERT_TRUE(window->ActFileSaveExecute(*child)) << shownBoxes().toStdString();
    EXPECT_FALSE(askedForAName);
    EXPECT_EQ(ReadAll(projects + QStringLiteral("Exemple_4x_V45.afr")), ReadAll(original));
    const TCertify saved = HeaderOf(name);
    EXPECT_EQ(saved.Version, 5);
    EXPECT_EQ(saved.Revision, 16);
    window.reset();

    // "Non": nothing opens, nothing is written.
    for (const QString& left : QDir(projects).entryList({QStringLiteral("Exemple_4x*")}, QDir::Files))
        QFile::remove(projects + left);
    olderQuestions.clear();
    conversionTitles.clear();
    boxes.clear();
    EXPECT_EQ(openByFileOpen(QStringLiteral("Exemple_4x.afr"), TFormatChangeModel::aStudy, false), nullptr);
    EXPECT_EQ(olderQuestions.size(), 1);
    // The one box says the opening was given up.
    ASSERT_EQ(boxes.size(), 1) << shownBoxes().toStdString();
    EXPECT_TRUE(boxes.first().endsWith(QStringLiteral("Abandon de l'ouverture d'une affaire"))) << shownBoxes().toStdString();
    EXPECT_TRUE(conversionTitles.isEmpty());
    EXPECT_TRUE(window->ProjectWindows().isEmpty());
    EXPECT_EQ(ReadAll(name), ReadAll(original));
    EXPECT_EQ(QDir(projects).entryList({QStringLiteral("Exemple_4x*")}, QDir::Files),
              QStringList{QStringLiteral("Exemple_4x.afr")});
}

// A project of 5.0 is written again under its own name at its opening (its
// original kept under its version's name): the dialog says so, and nothing
// says it changes only at the save. Opened read-only it is not written.
TEST_F(OlderProjectOpening, WhatTheDialogSaysOfTheFileIsWhatHappensToIt)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const QString original50 = Generated().dir.filePath(QStringLiteral("Exemple_50.afr"));
    ASSERT_NE(openByFileOpen(QStringLiteral("Exemple_50.afr")), nullptr) << shownBoxes().toStdString();
    ASSERT_EQ(fileNotes.size(), 1);
    EXPECT_TRUE(fileNotes.first().contains(QStringLiteral("réécrit dès l'ouverture")) &&
                fileNotes.first().contains(QStringLiteral("Exemple_50_V50.afr")))
        << fileNotes.first().toStdString();
    EXPECT_FALSE(explanations.first().contains(QStringLiteral("qu'à l'enregistrement")))
        << explanations.first().toStdString();
    EXPECT_EQ(HeaderOf(projects + QStringLiteral("Exemple_50.afr")).Revision, 16);
    EXPECT_EQ(ReadAll(projects + QStringLiteral("Exemple_50_V50.afr")), ReadAll(original50));
    window.reset();

    // A later version changes only at the save, as its dialog says.
    fileNotes.clear();
    const QString original54 = Generated().dir.filePath(QStringLiteral("Exemple_54.afr"));
    ASSERT_NE(openByFileOpen(QStringLiteral("Exemple_54.afr")), nullptr) << shownBoxes().toStdString();
    ASSERT_EQ(fileNotes.size(), 1);
    EXPECT_TRUE(fileNotes.first().contains(QStringLiteral("qu'à l'enregistrement")) &&
                fileNotes.first().contains(QStringLiteral("Exemple_54_V54.afr")))
        << fileNotes.first().toStdString();
    EXPECT_EQ(ReadAll(projects + QStringLiteral("Exemple_54.afr")), ReadAll(original54));
    EXPECT_FALSE(QFileInfo::exists(projects + QStringLiteral("Exemple_54_V54.afr")));
    window.reset();

    // Opened read-only, a project of 5.0 is left as it is.
    QFile::remove(projects + QStringLiteral("Exemple_50_V50.afr"));
    QFile::remove(projects + QStringLiteral("Exemple_50.~afr"));
    ASSERT_NE(openByFileOpen(QStringLiteral("Exemple_50.afr"), TFormatChangeModel::aReadOnly), nullptr)
        << shownBoxes().toStdString();
    EXPECT_EQ(ReadAll(projects + QStringLiteral("Exemple_50.afr")), ReadAll(original50));
    EXPECT_FALSE(QFileInfo::exists(projects + QStringLiteral("Exemple_50_V50.afr")));
}

// The boxes of an opening: the same text never twice, every missing
// catalogue file once (in one list, a line each), the cable question's two
// answers as command buttons whose explanations stand on their own lines.
// A project of the 16-bit era, as built, keeps no cables and is not asked;
// its styles, without a side file, are the configuration's, and it says so.
TEST_F(OlderProjectOpening, EveryBoxOfAnOpeningIsShownOnce)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const struct {
        const char* fixture;
        int boxes;
        bool cableQuestion;
    } cases[] = {{"Exemple_4x.afr", 2, false},
                 {"Exemple_50.afr", 3, true},
                 {"Exemple_54.afr", 2, true},
                 {"Exemple_515.afr", 0, false}};
    for (const auto& c : cases) {
        boxes.clear();
        ASSERT_NE(openByFileOpen(QString::fromLatin1(c.fixture)), nullptr) << shownBoxes().toStdString();
        window.reset();
        EXPECT_EQ(boxes.size(), c.boxes) << c.fixture << "\n" << shownBoxes().toStdString();
        QStringList once = boxes;
        once.removeDuplicates();
        EXPECT_EQ(once.size(), boxes.size()) << c.fixture << "\n" << shownBoxes().toStdString();
        if (QByteArray(c.fixture) == "Exemple_515.afr")
            continue;
        const QStringList lists = boxes.filter(QStringLiteral("non trouvé"));
        ASSERT_EQ(lists.size(), 1) << c.fixture << "\n" << shownBoxes().toStdString();
        EXPECT_TRUE(lists.first().startsWith(QStringLiteral("Fichiers constructeur\n")));
        EXPECT_EQ(lists.first().count(QStringLiteral("non trouvé")), lists.first().count(QLatin1Char('\r')) + 1);
        const QStringList cables = boxes.filter(QStringLiteral("Les câbles sont susceptibles d'être modifiés."));
        if (!c.cableQuestion) {
            EXPECT_TRUE(cables.isEmpty()) << c.fixture << "\n" << shownBoxes().toStdString();
            EXPECT_EQ(boxes.filter(QStringLiteral("La bibliothèque de styles de l'affaire n'a pas été trouvée.")).size(),
                      1)
                << c.fixture << "\n" << shownBoxes().toStdString();
            continue;
        }
        ASSERT_EQ(cables.size(), 1) << c.fixture;
        EXPECT_TRUE(cables.first().contains(
            QStringLiteral("[Conserver les câbles calculés avec les versions précédentes\r   Les éléments des câbles "
                           "des circuits seront forcés.] [Ne pas conserver")))
            << cables.first().toStdString();
    }
}

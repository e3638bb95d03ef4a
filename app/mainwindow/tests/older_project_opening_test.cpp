// Projects of older versions opened as a user opens them: File › Open in the
// main window, on the shipped installation's configuration and catalogues.
// What the user is shown (every box, the conversion dialog), the name the
// project keeps, what becomes of its file and of the original.
#include "converters/forms/convert4to5_form.h"
#include "converters/forms/format_change_dialog.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/task_dialog.h"
#include "mainwindow/main_window.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/log_rtf.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "records/rec_tab.h"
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
#include <QTest>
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
        // ... and the installation's model of a project's configuration.
        const QString model = install + QStringLiteral("ModelAfr.cfg");
        QFile::remove(model);
        QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), model);
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        Folders().SetModelAfrFileName(model);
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
                countCalculations(older->parentWidget());
                olderQuestions << older->Label1()->text();
                olderExplanations << older->Explanations()->toPlainText();
                (olderYes ? older->YesButton() : older->NoButton())->click();
                return;
            }
            auto* form = qobject_cast<TConv51To52Form*>(QApplication::activeModalWidget());
            if (!form)
                return;
            countCalculations(form->parentWidget());
            conversionTitles << form->findChildren<QLabel*>().value(0)->text();
            fileNotes << form->FileNote()->text();
            explanations << form->Explanations()->toPlainText();
            if (answer == TFormatChangeModel::aReadOnly || answer == TFormatChangeModel::aReadOnlyInstalled) {
                if (answer == TFormatChangeModel::aReadOnlyInstalled)
                    form->InstalledButton()->click();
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

    // The whole-project calculations of the project window asking, counted
    // (once per window).
    void countCalculations(QWidget* asking)
    {
        auto* frame = qobject_cast<TProjectWindow*>(asking);
        if (!frame || frame->property("counted").toBool())
            return;
        frame->setProperty("counted", true);
        TMDIChild& doc = frame->Document();
        doc.CalculGlobalAffaire = [this, run = doc.CalculGlobalAffaire](TProjectDocument& d, bool interactive,
                                                                        bool installed) {
            ++calculations;
            if (run)
                run(d, interactive, installed);
        };
    }

    // The save dialog's proposals are kept and it is answered from
    // `saveAnswers` (cancelled when none is left).
    void answerSaves()
    {
        window->ChooseSaveName = [this](QString& chosen, const QString& proposed, bool overwritePrompt) {
            proposals << proposed;
            overwritePrompts << overwritePrompt;
            if (saveAnswers.isEmpty())
                return false;
            chosen = saveAnswers.takeFirst();
            return true;
        };
    }
    // Ctrl+S typed in the main window, as the user saves; the save dialog
    // answered as answerSaves() does.
    void ctrlS()
    {
        answerSaves();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    QStringList projectFiles(const QString& pattern) const
    {
        return QDir(projects).entryList({pattern}, QDir::Files, QDir::Name);
    }
    void removeProjectFiles(const QString& pattern) const
    {
        for (const QString& left : projectFiles(pattern))
            QFile::remove(projects + left);
    }

    QStringList boxes;
    QStringList conversionTitles, fileNotes, explanations;
    QStringList olderQuestions, olderExplanations;
    int calculations = 0;
    QStringList saveAnswers, proposals;
    QList<bool> overwritePrompts;
};

} // namespace

// A project of the 16-bit era is asked about by its own dialog ("Oui" or
// "Non"), which names the version it is in; once converted it asks nothing
// more and opens as an as-built installation under its own name and folder,
// calculated once open. Its save asks for a new name beside the original,
// which it never replaces: the original stays as it was. "Non" opens nothing
// and leaves the file.
TEST_F(OlderProjectOpening, A4xProjectKeepsItsNameAndItsOriginal)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const QString name = projects + QStringLiteral("Exemple_4x.afr");
    const QString original = Generated().dir.filePath(QStringLiteral("Exemple_4x.afr"));
    // The program started elsewhere than the project's folder.
    QDir::setCurrent(root);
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
    EXPECT_EQ(child->FVersInitiale, tv_Ferlan4);
    EXPECT_TRUE(child->FAffaireInstallee);
    EXPECT_EQ(calculations, 1);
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
    // Opening changes nothing of the file.
    EXPECT_EQ(ReadAll(name), ReadAll(original));

    // Ctrl+S: the save dialog, in the project's folder under its own name,
    // without the overwrite question; the name of the original is refused
    // and nothing is written.
    saveAnswers = {name};
    boxes.clear();
    ctrlS();
    ASSERT_EQ(proposals, QStringList{name});
    EXPECT_EQ(overwritePrompts, QList<bool>{false});
    ASSERT_EQ(boxes.size(), 1) << shownBoxes().toStdString();
    // (The box's first line is its instruction, the rest its content.)
    EXPECT_EQ(QString(boxes.first()).replace(QLatin1Char('\n'), QLatin1Char('\r')),
              QStringLiteral("Impossible d'enregistrer le fichier \r%1\r\rUn fichier d'affaire récupéré ne peut "
                             "remplacer un fichier existant.\rChangez le nom du fichier ou le dossier de destination.")
                  .arg(name))
        << shownBoxes().toStdString();
    EXPECT_EQ(ReadAll(name), ReadAll(original));
    EXPECT_EQ(projectFiles(QStringLiteral("Exemple_4x*")), QStringList{QStringLiteral("Exemple_4x.afr")});
    EXPECT_EQ(child->FileName(), name);
    EXPECT_TRUE(child->AffModified());

    // A new name is written; the original stays beside it as it was.
    const QString converted = projects + QStringLiteral("Exemple_4x_converti.afr");
    saveAnswers = {converted};
    proposals.clear();
    boxes.clear();
    ctrlS();
    EXPECT_EQ(proposals, QStringList{name});
    EXPECT_TRUE(boxes.isEmpty()) << shownBoxes().toStdString();
    EXPECT_EQ(child->FileName(), converted);
    EXPECT_FALSE(child->AffModified());
    EXPECT_EQ(HeaderOf(converted).Version, 5);
    EXPECT_EQ(HeaderOf(converted).Revision, 16);
    EXPECT_EQ(ReadAll(name), ReadAll(original));
    EXPECT_FALSE(projectFiles(QStringLiteral("Exemple_4x*")).contains(QStringLiteral("Exemple_4x_V45.afr")));
    // Saved under its new name, it is a project of this version, saved in place.
    EXPECT_FALSE(TMainFerlan5::NeedsSaveAs(*child));
    window.reset();

    // "Non": nothing opens, nothing is written.
    removeProjectFiles(QStringLiteral("Exemple_4x*"));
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
    EXPECT_EQ(projectFiles(QStringLiteral("Exemple_4x*")), QStringList{QStringLiteral("Exemple_4x.afr")});
}

// A project of a 5.x version converted as "L'affaire est réalisée" is an
// as-built installation: calculated once open, and its save asks for a name
// (its own accepted, its original then kept under its version's name).
// Converted as a study it is not calculated and saves in place, its original
// kept the same way. Opened read-only as built, it is calculated too.
TEST_F(OlderProjectOpening, A5xProjectConvertedAsBuiltIsSavedUnderAChosenName)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const QString name = projects + QStringLiteral("Exemple_54.afr");
    const QString kept = projects + QStringLiteral("Exemple_54_V54.afr");
    const QString original = Generated().dir.filePath(QStringLiteral("Exemple_54.afr"));
    const struct {
        TFormatChangeModel::TAnswer answer;
        bool installed;
        const char* trace;
    } cases[] = {{TFormatChangeModel::aInstalled, true, "as built"},
                 {TFormatChangeModel::aStudy, false, "a study"},
                 {TFormatChangeModel::aReadOnlyInstalled, true, "read-only as built"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        removeProjectFiles(QStringLiteral("Exemple_54*"));
        QDir::setCurrent(root);
        calculations = 0;
        proposals.clear();
        overwritePrompts.clear();
        TMDIChild* child = openByFileOpen(QStringLiteral("Exemple_54.afr"), c.answer);
        ASSERT_NE(child, nullptr) << shownBoxes().toStdString();
        EXPECT_EQ(child->FAffaireInstallee, c.installed);
        EXPECT_EQ(child->FVersInitiale, tv_Ferlan5);
        EXPECT_EQ(calculations, c.installed ? 1 : 0);
        EXPECT_EQ(TMainFerlan5::NeedsSaveAs(*child), c.installed);
        if (c.answer == TFormatChangeModel::aReadOnlyInstalled) {
            EXPECT_TRUE(child->ModifInterdite());
            window.reset();
            EXPECT_EQ(ReadAll(name), ReadAll(original));
            continue;
        }
        ASSERT_TRUE(child->AffModified());
        saveAnswers = {name};
        boxes.clear();
        ctrlS();
        EXPECT_TRUE(boxes.isEmpty()) << shownBoxes().toStdString();
        if (c.installed) {
            // Its own folder and name, with the overwrite question.
            EXPECT_EQ(proposals, QStringList{name});
            EXPECT_EQ(overwritePrompts, QList<bool>{true});
        } else {
            EXPECT_TRUE(proposals.isEmpty()) << proposals.join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_FALSE(child->AffModified()) << shownBoxes().toStdString();
        EXPECT_EQ(HeaderOf(name).Revision, 16);
        EXPECT_EQ(ReadAll(kept), ReadAll(original));
        EXPECT_FALSE(child->FAffaireInstallee);
        EXPECT_FALSE(TMainFerlan5::NeedsSaveAs(*child));
        window.reset();
    }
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

namespace {

QStringList LogFileLines(const QString& name)
{
    QStringList lines;
    for (const TLogLine& l : LogLinesFromRtf(ReadAll(name)))
        lines << l.text;
    return lines;
}

} // namespace

// The calculation log of a project goes on where it stood, whatever the
// version the project is in: its file beside the project is read at the
// opening into the log window (through the working folder's log), and the
// save writes it back beside the file saved, the session's lines after it.
TEST_F(OlderProjectOpening, TheProjectsCalculationLogGoesOnInItsWindowAndItsSave)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    // A project of this version beside the older ones.
    const QString current = Generated().dir.filePath(QStringLiteral("Exemple_516.afr"));
    if (!QFileInfo::exists(current)) {
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), current));
    }
    const QString earlier = QStringLiteral("Calcul du 3 mars : C7 conforme");
    const QString today = QStringLiteral("Calcul de ce jour");
    const struct {
        const char* fixture;
        const char* savedAs; // the new name its save asks for, none: saved in place
    } cases[] = {{"Exemple_4x.afr", "Exemple_4x_converti.afr"},
                 {"Exemple_515.afr", nullptr},
                 {"Exemple_516.afr", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const QString stem = QFileInfo(QString::fromLatin1(c.fixture)).completeBaseName();
        removeProjectFiles(stem + QLatin1Char('*'));
        {
            QFile rap(projects + stem + QStringLiteral(".rap"));
            ASSERT_TRUE(rap.open(QIODevice::WriteOnly));
            rap.write(LogLinesToRtf({TLogLine(QStringLiteral("Affaire ") + stem, 5), TLogLine(earlier, 0)}));
        }
        TMDIChild* child = openByFileOpen(QString::fromLatin1(c.fixture));
        ASSERT_NE(child, nullptr) << shownBoxes().toStdString();
        TLogDial* log = child->LogDial();
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->Lines().value(1).toStdString(), earlier.toStdString()) << log->Lines().join('\n').toStdString();
        EXPECT_EQ(LogFileLines(child->FWork.rap).value(1).toStdString(), earlier.toStdString());

        log->AddLogLine(today, 2);
        child->SetAffModified(true);
        const QString target = projects + QLatin1String(c.savedAs ? c.savedAs : c.fixture);
        saveAnswers = {target};
        answerSaves();
        window->ActFileSaveExecute(*child);
        QCoreApplication::processEvents();
        ASSERT_FALSE(child->AffModified()) << shownBoxes().toStdString();
        ASSERT_EQ(child->FileName().toStdString(), target.toStdString());
        const QStringList saved = LogFileLines(projects + QFileInfo(target).completeBaseName() + QStringLiteral(".rap"));
        EXPECT_EQ(saved.value(1).toStdString(), earlier.toStdString()) << saved.join('\n').toStdString();
        EXPECT_GT(saved.indexOf(today), 1) << saved.join('\n').toStdString();
        // Read back after its save, the log holds each line once.
        EXPECT_EQ(log->Lines().count(earlier), 1) << log->Lines().join('\n').toStdString();
        EXPECT_EQ(log->Lines().count(today), 1) << log->Lines().join('\n').toStdString();
        window.reset();
    }
}

// The list of the catalogue files a project names and the installation lacks
// comes once per opening: a save that reads the project back (under a new
// name, or converted in place) does not show it again, and the log holds
// each missing file once.
TEST_F(OlderProjectOpening, TheMissingCatalogueFilesAreListedOncePerOpening)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    const struct {
        const char* fixture;
        const char* savedAs; // the name given to the save, none: saved in place
        bool saveAs;         // "Enregistrer sous...", else Ctrl+S
    } cases[] = {{"Exemple_54.afr", "Exemple_54_etude.afr", true},
                 {"Exemple_54.afr", nullptr, false},
                 {"Exemple_4x.afr", "Exemple_4x_converti.afr", false}};
    const auto lists = [this] {
        QStringList found;
        for (const QString& b : boxes)
            if (b.startsWith(QStringLiteral("Fichiers constructeur\n")))
                found << b;
        return found;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.saveAs ? " saved as" : " Ctrl+S"));
        const QString stem = QFileInfo(QString::fromLatin1(c.fixture)).completeBaseName();
        removeProjectFiles(stem + QLatin1Char('*'));
        boxes.clear();
        TMDIChild* child = openByFileOpen(QString::fromLatin1(c.fixture));
        ASSERT_NE(child, nullptr) << shownBoxes().toStdString();
        ASSERT_EQ(lists().size(), 1) << shownBoxes().toStdString();
        const QStringList missing = lists().first().section(QLatin1Char('\n'), 1).split(QLatin1Char('\r'));
        const QString target = projects + QLatin1String(c.savedAs ? c.savedAs : c.fixture);
        boxes.clear();
        if (c.saveAs) {
            saveAnswers = {target};
            answerSaves();
            window->ActFileSaveAsExecute(*child);
            QCoreApplication::processEvents();
        } else {
            saveAnswers = {target};
            ctrlS();
        }
        ASSERT_EQ(child->FileName(), target) << shownBoxes().toStdString();
        EXPECT_FALSE(child->AffModified());
        EXPECT_TRUE(boxes.isEmpty()) << shownBoxes().toStdString();
        // Each missing file is in the log once.
        const QStringList logged = child->LogDial()->Lines();
        ASSERT_FALSE(missing.isEmpty());
        for (const QString& m : missing) {
            EXPECT_EQ(logged.filter(m).size(), 1) << m.toStdString() << "\n" << logged.join('\n').toStdString();
        }
        window.reset();
    }
}

// Opened read-only ("Ouvrir en lecture seule"), a project of an older version
// keeps its name and its figures, whatever the version: one of 5.0, whose
// styles live beside it and are missing ("Oui": the configuration's styles),
// as one of 5.4. Its file stays as it was; its save asks for a name in its
// own folder.
TEST_F(OlderProjectOpening, AnOlderProjectOpenedReadOnlyKeepsItsNameAndItsFigures)
{
    ASSERT_TRUE(Generated().error.isEmpty()) << Generated().error.toStdString();
    struct TSeen {
        QString caption;
        double sigma = 0, dispo = 0;
    };
    QList<TSeen> seen;
    for (const char* fixture : {"Exemple_54.afr", "Exemple_50.afr"}) {
        SCOPED_TRACE(fixture);
        const QString stem = QFileInfo(QString::fromLatin1(fixture)).completeBaseName();
        removeProjectFiles(stem + QLatin1Char('*'));
        const QString name = projects + QLatin1String(fixture);
        const QByteArray original = ReadAll(Generated().dir.filePath(QLatin1String(fixture)));
        TMDIChild* child = openByFileOpen(QString::fromLatin1(fixture), TFormatChangeModel::aReadOnly);
        ASSERT_NE(child, nullptr) << shownBoxes().toStdString();
        EXPECT_TRUE(child->ModifInterdite());
        EXPECT_EQ(child->FileName().toStdString(), name.toStdString());
        EXPECT_EQ(child->Caption().toStdString(),
                  (QLatin1String(fixture) + QStringLiteral(" - Modifications non autorisées")).toStdString());
        TRecTab board{};
        ASSERT_TRUE(child->LitTab(child->Tableaux().NoItem(QStringLiteral("TGBT")), board));
        seen.append({child->Caption(), board.BilanData.SigmaITab, board.BilanData.IDispoTab});
        EXPECT_GT(board.BilanData.SigmaITab, 100.0);
        EXPECT_GT(board.BilanData.IDispoTab, 700.0);
        // The status line shows them.
        const QLabel* consumption = window->findChild<QLabel*>(QStringLiteral("LblConsommation"));
        ASSERT_NE(consumption, nullptr);
        EXPECT_EQ(consumption->text().toStdString(),
                  QStringLiteral("Consommation : %1 A").arg(qRound(board.BilanData.SigmaITab)).toStdString());
        // "Enregistrer sous": in the project's folder, its own name proposed.
        proposals.clear();
        saveAnswers.clear();
        answerSaves();
        window->ActFileSaveAsExecute(*child);
        QCoreApplication::processEvents();
        EXPECT_EQ(proposals.join(QLatin1Char(' ')).toStdString(), name.toStdString());
        window.reset();
        EXPECT_EQ(ReadAll(name), original);
        EXPECT_EQ(projectFiles(stem + QLatin1Char('*')), QStringList{QLatin1String(fixture)});
    }
    ASSERT_EQ(seen.size(), 2);
    EXPECT_NEAR(seen[1].sigma, seen[0].sigma, 0.5);
    EXPECT_NEAR(seen[1].dispo, seen[0].dispo, 0.5);
}

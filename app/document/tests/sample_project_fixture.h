#pragma once
// The shipped sample project copied into a temporary folder, with a
// configuration folder of its own, and opened; every dialog answers Yes.
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "project_file_fixture.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace fer::test {

// The circuits and boards as the project stores them, byte for byte.
inline QByteArray StoredCircuitsAndBoards(TProjectDocument& doc)
{
    QByteArray all;
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir r{};
        doc.LitCir(i, r);
        all.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TRecTab t{};
        doc.LitTab(i, t);
        all.append(reinterpret_cast<const char*>(&t), sizeof t);
    }
    return all;
}

// Copies the shipped sample project into `dir` as "Exemple.afr" and gives its
// path (a failed copy shows when the project is opened).
inline QString CopySample(const QTemporaryDir& dir)
{
    const QString copy = dir.filePath("Exemple.afr");
    QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), copy);
    return copy;
}

// A temporary folder with a configuration folder of its own; dialogs are
// recorded in `shown` and answered with the value `answer` holds.
struct ProjectFolderTest : ::testing::Test {
    QTemporaryDir dir;
    QStringList shown;
    int answer = mrNo;
    void SetUp() override
    {
        platform::test_support::app();
        platform::AnswerDialogsFrom(shown, answer);
        SetUpConfigFolder(dir.filePath("cfg"));
    }
    void TearDown() override { platform::DialogTestHook::reset(); }
};

struct SampleProjectTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> doc;
    QString project;
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
        project = dir.filePath("Exemple.afr");
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), project));
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(project);
    }
    void TearDown() override
    {
        doc.reset();
        platform::DialogTestHook::reset();
    }
};

} // namespace fer::test

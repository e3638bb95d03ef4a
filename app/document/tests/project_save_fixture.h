#pragma once
// The project saves' fixture: the fixture project on disk in a folder of the
// test's own, every dialog answered and recorded, and the window's opening
// and saves as a user runs them; C4's use factor as the edit the saves carry.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "project_file_fixture.h"
#include "projectwindow/mdi_child.h"
#include "studies/routes/list_chemins.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace fer::test {

// C4's use factor, written through its list as an edit writes it, and read back.
inline void SetC4Use(TMDIChild& c, float kUtil)
{
    TRecCir r{};
    const int no = c.Circuits().NoItem("C4");
    c.Circuits().GetItems(no, r);
    r.DataSais.kUtil = kUtil;
    c.Circuits().SetItems(no, r);
}

inline float C4Use(TMDIChild& c)
{
    TRecCir r{};
    c.Circuits().GetItems(c.Circuits().NoItem("C4"), r);
    return r.DataSais.kUtil;
}

// The fixture project's lists, as written.
inline void ExpectProjectLists(TMDIChild& c)
{
    EXPECT_EQ(c.Circuits().Count(), 4);
    EXPECT_EQ(c.CircuitsAsso().Count(), 1);
    EXPECT_EQ(c.Tableaux().Count(), 2);
    EXPECT_EQ(c.KanaPrefs().Count(), 1);
    EXPECT_EQ(c.Chemins().Count(), 1);
    EXPECT_EQ(c.Indices().Count(), 1);
    EXPECT_EQ(c.AsiList().Count(), 1);
    EXPECT_GT(c.Circuits().NoItem("C4"), 0);
    EXPECT_GT(c.Tableaux().NoItem("TD1"), 0);
}

struct ProjectSave : ::testing::Test {
    QTemporaryDir dir;
    TProjectOnDisk project;
    QByteArray original;
    QStringList messages;
    int answer = mrYes; // the answer to every question
    QByteArray damaged;

    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            messages << s.instruction + QLatin1Char('|') + s.content;
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
        project = WriteProjectFile(dir.path());
        original = ReadAll(project.file);
    }
    void TearDown() override { platform::DialogTestHook::reset(); }

    std::unique_ptr<TMDIChild> Open(QString name = {}, bool readOnly = false, bool mustOpen = true)
    {
        auto child = std::make_unique<TMDIChild>();
        QString file = name.isEmpty() ? project.file : name;
        if (!child->OpenDocument(file, readOnly, false)) {
            if (mustOpen)
                ADD_FAILURE() << "not opened: " << messages.join("\n").toStdString();
            return nullptr;
        }
        child->SetDocState(tsOperational);
        return child;
    }

    // The fixture's project with a damaged chunk of `tag` appended (the chunk
    // nearer to the end wins), written as "Abime.afr" (its bytes in `damaged`)
    // and opened; the messages shown before are forgotten.
    std::unique_ptr<TMDIChild> OpenWithDamagedChunk(TChunkTag tag, const QByteArray& bytes)
    {
        TProjectFileWriter w(original);
        w.AppendChunk(tag, bytes);
        damaged = w.Data();
        const QString name = dir.filePath("Abime.afr");
        WriteAll(name, damaged);
        messages.clear();
        auto c = Open(name);
        if (c)
            ExpectProjectLists(*c);
        return c;
    }

    // Opens `name` into `child`; an abandon (nothing shown) counts as not opened.
    static bool OpenUnlessAbandoned(TMDIChild& child, QString name)
    {
        bool readOnly = false;
        try {
            return child.OpenDocument(name, readOnly, false);
        } catch (const EFerFileExit&) {
            return false;
        }
    }

    static bool Save(TMDIChild& child, bool fast, QString newName = {})
    {
        child.FSaveSettings.fastSave = fast;
        return child.WriteFile(newName);
    }
};

} // namespace fer::test

#pragma once
// The shipped sample opened in a project window of its own, shown, with the
// shipped catalogues; no keyboard modifier is taken as held (an earlier test
// may have left one, which would ask for a count of new circuits).
#include "catalogues/catalogue_databases.h"
#include "circuits/srapide.h"
#include "exchange/forms/import_form.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_exchange.h"
#include "projectwindow/project_window.h"
#include "sample_project_fixture.h"

#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace fer::test {

struct SampleWindowTest : ProjectFolderTest {
    std::unique_ptr<TProjectWindow> w;
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        TSRapide::KeyState = [] { return Qt::KeyboardModifiers(Qt::NoModifier); };
        SetCatalogueDatabasesFolder(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        w = std::make_unique<TProjectWindow>();
        ASSERT_TRUE(w->Open(CopySample(dir)));
        w->resize(1400, 900);
        w->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        w.reset();
        TSRapide::KeyState = {};
        CloseCatalogueDatabases();
        ProjectFolderTest::TearDown();
    }
    TMDIChild& Doc() { return w->Document(); }
    // The project saved, then a copy of its file opened: the window reading it.
    std::unique_ptr<TMDIChild> SavedAndReadAgain()
    {
        QString saved;
        EXPECT_TRUE(Doc().WriteFile(saved));
        const QString copy = dir.filePath(QStringLiteral("Relu.afr"));
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(Doc().FileName(), copy));
        auto again = std::make_unique<TMDIChild>();
        again->SetFileName(copy);
        return again;
    }
};

// Runs the import and export model `name` of `window` from its dialog, the
// operation chosen: 0 export, 1 import, -1 cancel.
inline void RunExchangeModel(TMDIChild& window, const QString& name, int operation)
{
    ShowImport(&window, nullptr, [&](TImportFrm& form) {
        form.SetModelExport(name);
        EXPECT_EQ(form.ModelExport(), name);
        form.ChoixExportImport = [operation] { return operation; };
        form.ExecModelExecute();
        return 1;
    });
}

} // namespace fer::test

#pragma once
// A shipped sample project opened with the program's configuration, catalogue
// folder and upstream walk in place, so that a global calculation runs the
// real sizing as the installed program does.
#include "sample_project_fixture.h"

#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "services/folders.h"
#include "services/main_window_services.h"
#include "upstream/install_upstream.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace fer::test {

// What the running program offers a project (its catalogue folders among
// others) while this lives; the services installed before come back after.
class TProgramServicesScope {
public:
    TProgramServicesScope() : m_saved(MainWindowServices()) { SetMainWindowServices(&m_services); }
    ~TProgramServicesScope() { SetMainWindowServices(m_saved); }
    TProgramServicesScope(const TProgramServicesScope&) = delete;
    TProgramServicesScope& operator=(const TProgramServicesScope&) = delete;

private:
    TMainWindowServices m_services;
    TMainWindowServices* m_saved;
};

struct SampleSizing : SampleProjectTest {
    // The program's configuration files the test's configuration folder takes.
    virtual QStringList ConfigFiles() const { return {QStringLiteral("C1510002.*"), QStringLiteral("Normes.nrm")}; }
    void SetUp() override
    {
        SampleProjectTest::SetUp();
        if (HasFatalFailure())
            return;
        // The upstream walk the program installs at its start: without it a circuit's
        // end currents would leave out the impedances upstream of its board.
        InstallUpstream();
        const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
        for (const QString& f : stage.entryList(ConfigFiles(), QDir::Files))
            QFile::copy(stage.filePath(f), QDir(Folders().GetRepCFG()).filePath(f));
        saved = Folders().RepBase();
        Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
        SetCatalogueDatabasesFolder(stage.path());
    }
    void TearDown() override
    {
        doc.reset();
        Folders().SetRepBase(saved);
        CloseCatalogueDatabases();
        SampleProjectTest::TearDown();
    }
    QString saved;
    void Open(const char* name)
    {
        const QString p = dir.filePath(QStringLiteral("%1.afr").arg(QLatin1String(name)));
        QFile::remove(p);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)), p));
        OpenFile(p);
    }
    // A project file of the test's own (a copy stays where the test put it).
    void OpenFile(const QString& path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(path);
    }
    TRecCir Read(const QString& ref)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(doc->Circuits().IndexOf(ref), rec)) << qPrintable(ref);
        return rec;
    }
};

// The same with what the running program offers a project installed for the
// length of the test.
struct SampleSizingInProgram : SampleSizing {
    std::optional<TProgramServicesScope> program;
    void SetUp() override
    {
        SampleSizing::SetUp();
        if (HasFatalFailure())
            return;
        program.emplace();
    }
    void TearDown() override
    {
        doc.reset();
        program.reset();
        SampleSizing::TearDown();
    }
};

} // namespace fer::test

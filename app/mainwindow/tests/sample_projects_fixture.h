#pragma once
// A start-up fixture with the shipped standards file in the configuration
// folder and a projects folder that takes copies of the sample project.
#include "project_file_fixture.h"
#include "startup_fixture.h"

#include <QDir>
#include <QFile>

namespace fer::test_support {

class SampleProjectsFixture : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        SaveLocaleOverride(QStringLiteral("FRA"));
        InitStartupConfig();
        fer::test::SetUpConfigFolder(install + QStringLiteral("Config"));
        // The shipped standards file, so that the sample's standard is known.
        QFile::remove(install + QStringLiteral("Config/Normes.nrm"));
        QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Normes.nrm"),
                    install + QStringLiteral("Config/Normes.nrm"));
        projects = root + QStringLiteral("/projets/");
        QDir().mkpath(projects);
    }
    // A writable copy of the sample project named `name` in the projects folder.
    QString sampleCopy(const QString& name)
    {
        const QString path = projects + name;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        return path;
    }
    QString projects;
};

} // namespace fer::test_support

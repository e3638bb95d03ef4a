#pragma once
// A start-up installation with the shipped standards file, a projects folder
// and the main window shown on demand; every dialog's text is kept in
// `dialogs` and answered with `answer`.
#include "helpers/language_module.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"
#include "project_file_fixture.h"
#include "startup_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <memory>

namespace fer::test_support {

class OpenWindowFixture : public StartupFixture {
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
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{answer, std::nullopt, QString()};
        });
        projects = root + QStringLiteral("/projets/");
        QDir().mkpath(projects);
    }
    void TearDown() override
    {
        window.reset();
        StartupFixture::TearDown();
    }
    TMainFerlan5& shown()
    {
        window = std::make_unique<TMainFerlan5>();
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // A writable copy of the shipped sample project in the projects folder.
    QString sample(const QString& name)
    {
        const QString path = projects + name;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        return path;
    }
    bool shownText(const QString& part) const
    {
        for (const QString& d : dialogs)
            if (d.contains(part))
                return true;
        return false;
    }

    QString projects;
    int answer = mrOk;
    std::unique_ptr<TMainFerlan5> window;
};

} // namespace fer::test_support

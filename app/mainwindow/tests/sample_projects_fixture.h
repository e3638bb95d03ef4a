#pragma once
// A start-up fixture with the shipped standards file in the configuration
// folder and a projects folder that takes copies of the sample project.
#include "project_file_fixture.h"
#include "startup_fixture.h"

#include "circuits/srapide.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "upstream/install_upstream.h"

#include "platform/dialogs/dialog_test_hook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPointer>

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace fer::test_support {

class SampleProjectsFixture : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // The upstream walk the program installs at its start (app/main.cpp):
        // without it a calculation in the window gathers nothing upstream and
        // sizes every circuit as fed by a single phase.
        InstallUpstream();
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
    // The shipped catalogues and configuration in the installation's folders,
    // as installed (writable copies).
    void installShippedData()
    {
        for (const char* folder : {"Base", "Config"}) {
            const QDir shipped(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + QLatin1String(folder));
            for (const QString& name : shipped.entryList(QDir::Files)) {
                const QString target = install + QLatin1String(folder) + QLatin1Char('/') + name;
                QFile::remove(target);
                ASSERT_TRUE(QFile::copy(shipped.filePath(name), target)) << name.toStdString();
                QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
            }
        }
    }
    // The shipped data installed (installShippedData), every dialog answered
    // Yes and its texts kept in `answeredDialogs`.
    void installShippedDataAnsweringYes()
    {
        installShippedData();
        platform::AnswerDialogsWith(answeredDialogs, mrYes);
    }
    QStringList answeredDialogs;
    // A writable copy of the sample project named `name` in the projects folder.
    QString sampleCopy(const QString& name)
    {
        const QString path = projects + name;
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), path));
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        return path;
    }
    // Writable copies of the shipped files named (relative to the shipped
    // data, "Config/Pravelo.mdp"), in place of those of the install folder.
    void installShipped(std::initializer_list<const char*> files)
    {
        const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
        for (const char* file : files) {
            const QString target = install + QLatin1String(file);
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(stage + QLatin1String(file), target)) << file;
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
    void TearDown() override
    {
        window.reset();
        StartupFixture::TearDown();
    }
    // A shown main window, made with the settings the test put in place.
    TMainFerlan5& shown()
    {
        window = std::make_unique<TMainFerlan5>();
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    // A copy of the sample named `name`, opened in the shown main window.
    TMDIChild* openedCopy(const QString& name)
    {
        TMDIChild* child = window->OpenOrCreateDocument(sampleCopy(name), false, false);
        QCoreApplication::processEvents();
        return child;
    }
    // The quick-entry sheet of a copy of the sample named `name` opened in a
    // newly shown main window (none when it did not open); `child` its project window.
    TSRapide* quickEntryOfCopy(const QString& name, TMDIChild*& child)
    {
        shown();
        child = openedCopy(name);
        return child ? quickEntryOf(*child) : nullptr;
    }
    static TSRapide* quickEntryOf(TMDIChild& child) { return dynamic_cast<TSRapide*>(child.FWorks[0]); }
    // Closes the window of `child` as Fichier › Fermer does and runs the
    // events of the close; true when the project is gone with them. The
    // deletions the close posted are run after.
    bool closedProject(TMDIChild& child)
    {
        QPointer<TMDIChild> closing(&child);
        QMdiSubWindow* sub = window->SubWindowOf(&child);
        if (!sub)
            return false;
        sub->close();
        for (int i = 0; i < 20 && closing; ++i)
            QCoreApplication::processEvents();
        const bool gone = closing.isNull();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        return gone;
    }
    QString projects;
    std::unique_ptr<TMainFerlan5> window;
};

} // namespace fer::test_support

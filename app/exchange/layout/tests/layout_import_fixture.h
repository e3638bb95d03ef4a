#pragma once
// A shown main window with a new project, for the layout and SPAC imports run
// from their commands: every box they show answered OK and kept, and the
// Plan fixture archive written again with its files changed.
#include "exchange/layout/implant_form.h"
#include "platform/dialogs/unattended.h"
#include "platform/rtl/cp1252.h"
#include "platform/zip/zip_archive.h"
#include "sample_projects_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace fer::test {

inline const QString& LayoutFixtures()
{
    static const QString folder = QStringLiteral(FERLAN_EXCHANGE_FIXTURES);
    return folder;
}

// A change of one of the archive's files: its name and its text.
using TPlanEdit = std::function<void(const QString&, QString&)>;

class LayoutImportWindow : public fer::test_support::SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            dialogs << s.instruction + QLatin1Char('\n') + s.content;
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
    }
    void TearDown() override
    {
        ImplantFormHook = {};
        SampleProjectsFixture::TearDown();
    }
    TMDIChild& NewProject()
    {
        TMainFerlan5& w = shown();
        w.ActFileNew1Execute();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.ProjectWindows().size(), 1);
        return *w.ProjectWindows().constFirst();
    }
    // The Plan archive with its files changed by `edit` (none: as it is).
    QString EditedPlan(const TPlanEdit& edit)
    {
        const QString folder = tmp.filePath(QStringLiteral("plan%1").arg(++made));
        QDir().mkpath(folder);
        QStringList files;
        for (const char* name : {"Tableau.csv", "Circuit.csv", "Recept.csv", "DEFAUT.INI"}) {
            QFile in(LayoutFixtures() + QStringLiteral("/Plan/") + QLatin1String(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly));
            QString text = platform::fromCp1252(in.readAll());
            if (edit)
                edit(QLatin1String(name), text);
            QFile out(QDir(folder).filePath(QLatin1String(name)));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(platform::toCp1252(text));
            files << out.fileName();
        }
        const QString zip = tmp.filePath(QStringLiteral("Plan%1.zip").arg(made));
        EXPECT_TRUE(platform::ZipFiles(zip, folder, files));
        return zip;
    }

    QTemporaryDir tmp;
    int made = 0;
    // Every box shown, its instruction and content.
    QStringList dialogs;
};

} // namespace fer::test

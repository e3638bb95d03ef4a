#pragma once
// A test over the shipped catalogue databases: a project window on them, every
// dialog answered OK and its text kept in `shown`.
#include "catalogues/catalogue_databases.h"
#include "projectwindow/mdi_child.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <memory>

namespace fer {

// The configuration folder staged with the build.
inline QString StagedConfig()
{
    return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
}

class StagedCatalogueTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        platform::DialogTestHook::reset();
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << (s.instruction.isEmpty() ? s.content : s.instruction);
            return platform::DialogAnswer{mrOk, std::nullopt, QString()};
        });
        SetCatalogueDatabasesFolder(StagedConfig());
        child = std::make_unique<TMDIChild>();
    }
    void TearDown() override
    {
        child.reset();
        CloseCatalogueDatabases();
        platform::DialogTestHook::reset();
    }

    std::unique_ptr<TMDIChild> child;
    QStringList shown;
};

} // namespace fer

#pragma once
// The program's central data module opened on copies of the shipped program
// databases, so that pick lists and field labels are those of the program.
#include "catalogues/print_module.h"
#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fer::test {

// The data module opened on copies of the shipped program databases, in
// `language`, installed as the program's for its life.
struct TShippedDataModule {
    QTemporaryDir dir;
    TPrintModule1 module;
    TPrintModule1* before = PrintModule1();
    explicit TShippedDataModule(const QString& language)
    {
        platform::test_support::app();
        const QString staged = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/"));
        const QString cfg = dir.filePath(QStringLiteral("Config/")), base = dir.filePath(QStringLiteral("Base/"));
        QDir().mkpath(cfg);
        QDir().mkpath(base);
        for (const char* name : {"Pravelo.fbt", "Pravelo.cdb", "Pravelo.mdp", "Pravelo.pui", "Pravelo.clc"})
            EXPECT_TRUE(QFile::copy(staged + "Config/" + name, cfg + name)) << name;
        EXPECT_TRUE(QFile::copy(staged + "Base/Pravelo.ups", base + "Pravelo.ups"));
        module.Folders = TDataModuleFolders{true, cfg, base, cfg, false};
        module.FCurrentLanguage = language;
        SetPrintModule1(&module);
        module.OpenDataBase();
    }
    ~TShippedDataModule()
    {
        module.CloseAll();
        SetPrintModule1(before);
    }
};

} // namespace fer::test

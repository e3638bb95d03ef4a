// The open dialog offering the old symbol libraries closes only on such a
// library, and over an existing converted library only when told to replace it.
#include "mainwindow/library_open_check.h"

#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

TEST(LibraryOpenCheck, OnlyAnOldLibraryClosesItAndReplacingItsConversionIsAsked)
{
    platform::test_support::app();
    QTemporaryDir dir;
    QFile(dir.filePath("deja.bib")).open(QIODevice::WriteOnly);
    QStringList asked;
    int answer = mrNo;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        asked << s.instruction + QLatin1Char('\n') + s.content;
        return platform::DialogAnswer{answer, std::nullopt, QString()};
    });
    const QString filter = OldLibraryFilter();
    struct Case {
        QString filter, chosen;
        int answer;
        bool closes, asks;
    };
    for (const Case& k : {Case{filter, dir.filePath("neuve.hlb"), mrNo, true, false},
                          Case{filter, dir.filePath("NEUVE.HLB"), mrNo, true, false},
                          Case{filter, dir.filePath("autre.bib"), mrYes, false, false},
                          Case{filter, dir.filePath("deja.hlb"), mrNo, false, true},
                          Case{filter, dir.filePath("deja.hlb"), mrYes, true, true},
                          // Another filter: any file.
                          Case{QStringLiteral("Fichiers Pravelo (*.afr)"), dir.filePath("deja.bib"), mrNo, true, false}}) {
        asked.clear();
        answer = k.answer;
        EXPECT_EQ(OpenDialogCanClose(k.filter, k.chosen), k.closes) << k.chosen.toStdString();
        ASSERT_EQ(asked.size(), k.asks ? 1 : 0) << k.chosen.toStdString();
        if (k.asks) {
            EXPECT_TRUE(asked[0].contains("deja.bib existe déjà")) << asked[0].toStdString();
        }
    }
    platform::DialogTestHook::reset();
}

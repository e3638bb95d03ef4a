// The curve graph's layout kept in a file: written whole, or the failure said.
#include "curves/graph_ht.h"

#include "platform/testing/test_application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace fer;

TEST(CurveGraphFile, TheLayoutFileIsWrittenOrItsFailureSaid)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString good = dir.filePath("graphe.xml");
    {
        TGraphHT g(QSize(600, 400), good, true);
        g.SetScaleX(10, 10000, "I(A)");
        g.SetScaleY(0.01, 1000, "t(s)");
        QString error;
        EXPECT_TRUE(g.SaveToFile(&error)) << error.toStdString();
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), g.Document());
    }
    // A folder where the file should be: nothing is written, and it is said.
    const QString blocked = dir.filePath("dossier.xml");
    ASSERT_TRUE(QDir().mkpath(blocked));
    TGraphHT g(QSize(600, 400), blocked, true);
    QString error;
    EXPECT_FALSE(g.SaveToFile(&error));
    EXPECT_TRUE(error.contains("dossier.xml")) << error.toStdString();
    // No file: nothing to write.
    TGraphHT inMemory(QSize(600, 400), static_cast<QByteArray*>(nullptr), true);
    EXPECT_TRUE(inMemory.SaveToFile());
}

// The device database export's copy: an existing file replaced whole, a
// folder receiving the file under its own name, a missing source copying
// nothing and leaving the target as it was.
#include "mainwindow/exchange_commands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QByteArray Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& file, const QByteArray& data)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

} // namespace

TEST(DeviceDatabaseExport, ReplacesTheTargetOrFillsAFolder)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("afrDev.dev"));
    Write(source, "devices");
    const QString target = dir.filePath(QStringLiteral("Projet.dev"));
    Write(target, "older and longer content");
    EXPECT_TRUE(CopyDeviceDatabase(source, target));
    EXPECT_EQ(Read(target), "devices");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("out")));
    EXPECT_TRUE(CopyDeviceDatabase(source, dir.filePath(QStringLiteral("out"))));
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("out/afrDev.dev"))), "devices");
    // No source: nothing copied, the target kept.
    EXPECT_FALSE(CopyDeviceDatabase(dir.filePath(QStringLiteral("absent.dev")), target));
    EXPECT_EQ(Read(target), "devices");
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".tmp")));
}

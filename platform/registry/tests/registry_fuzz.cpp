// Damaged hive files, made from the installation's registry and the test
// hives, read through every entry point: each read gives a value, a default
// or an ERegistryException, never a crash, and a write never replaces a hive
// that was refused. Built again with AddressSanitizer and UBSan.
#include "platform/registry/registry.h"
#include "platform/testing/file_mutations.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Opens every key below `key` and reads each value as every type.
int Walk(TRegistry& reg, const QString& key, int depth)
{
    if (depth > 12 || !reg.OpenKeyReadOnly(key))
        return 0;
    int seen = 0;
    for (const TRegValue& v : reg.GetValues()) {
        ++seen;
        for (int kind = 0; kind < 4; ++kind) {
            try {
                switch (kind) {
                case 0: (void)reg.ReadString(v.name); break;
                case 1: (void)reg.ReadInteger(v.name); break;
                case 2: (void)reg.ReadFloat(v.name); break;
                default: (void)reg.ReadBinaryData(v.name); break;
                }
            } catch (const ERegistryException&) {}
        }
    }
    for (const QString& child : reg.GetKeyNames())
        seen += Walk(reg, key.isEmpty() ? child : key + QLatin1Char('\\') + child, depth + 1);
    return seen;
}

} // namespace

TEST(RegistryFuzz, DamagedHivesReadOrAreRefused)
{
    QTemporaryDir dir;
    qputenv("FERLAN_REGISTRY_DIR", dir.path().toLocal8Bit());
    int messages = 0;
    SetRegistryMessageHandler([&](const QString&) { ++messages; });
    std::vector<QByteArray> seeds = {test_support::ReadFileBytes(QStringLiteral(FERLAN_STAGE_DIR "/etc/registry.ini")),
                                     test_support::ReadFileBytes(QStringLiteral(FERLAN_TEST_DATA_DIR "/S9_registry_dword_wrap.ini")),
                                     QByteArray("[A]\r\n@=sz:x\r\nB=binary:0102\r\n[A\\B\\C]\r\nQ=qword:5\r\n")};
    ASSERT_FALSE(seeds.front().isEmpty());
    const QString hive = registryHiveFile(HKEY::HKEY_CURRENT_USER);
    int files = 0;
    for (const QByteArray& variant : test_support::MutatedFiles(seeds, 700)) {
        ASSERT_TRUE(test_support::WriteFileBytes(hive, variant));
        TRegistry reg;
        {
            TRegistryBatch batch(HKEY::HKEY_CURRENT_USER);
            Walk(reg, QString(), 0);
        }
        // Outside a batch every call reads the file: a sample of the variants.
        if (files % 20 == 0)
            Walk(reg, QString(), 0);
        ++files;
        if (files % 4 != 0)
            continue;
        // A refused hive is never written over; a read one takes a value.
        TRegistry writer;
        if (writer.OpenKey(QStringLiteral("Fuzz"), true)) {
            EXPECT_NO_THROW(writer.WriteInteger(QStringLiteral("N"), files));
            EXPECT_EQ(writer.ReadInteger(QStringLiteral("N")), files);
        } else {
            EXPECT_EQ(test_support::ReadFileBytes(hive), variant);
        }
    }
    EXPECT_EQ(files, 2100);
    EXPECT_GT(messages, 0) << "some variants are refused, and said so";
    SetRegistryMessageHandler({});
    qunsetenv("FERLAN_REGISTRY_DIR");
}

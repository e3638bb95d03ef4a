#pragma once
// A test fixture on a writable copy of the shipped program database, opened
// for writing, with the application the forms need.
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace fer::print_test {

struct ProgramDatabaseTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<platform::SqlConnection> db;

    void SetUp() override
    {
        platform::test_support::app();
        const QString file = dir.filePath(QStringLiteral("Pravelo.fbt"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        db = std::make_unique<platform::SqlConnection>(file);
        db->open();
    }

    // The stored columns of a table document, in their order.
    QStringList storedColumns(int id)
    {
        QStringList names;
        auto rs = db->select(QStringLiteral("SELECT GlobalFieldName FROM ChampsTableur WHERE IDDoc = ? ORDER BY rowid"),
                             {id});
        for (; !rs.eof(); rs.next())
            names << rs.asString(QStringLiteral("GlobalFieldName"));
        return names;
    }
};

} // namespace fer::print_test

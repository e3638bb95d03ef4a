/*
 * Runs the staged Pravelo program on a copy of the sample project so it is calculated and saved,
 * then hands tests a document opened on that result. The batch run happens in the suite set-up,
 * and its file and error text sit in static members shared by the suite's tests. OpenCopy() checks
 * that error first, then copies the calculated file into the test's own folder, so changes made by
 * one test don't reach the next. A test calls OpenCopy() before it uses doc; TearDown() closes the
 * document and restores the dialog hook.
 */
#pragma once
// A copy of the shipped sample calculated by the program in batch mode
// ("/C=Y /SAVE=Y") and opened, with the shipped protection tables.
#include "document/tests/project_file_fixture.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "symbols/base_dao.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace fer::test {

inline const QString kShippedConfigFolder = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

// Runs the program on `file` in batch mode; the error text, empty when it calculated and saved.
inline QString CalculateInBatch(const QTemporaryDir& dir, const QString& file)
{
    QDir().mkpath(dir.filePath("home"));
    QProcess pravelo;
    QProcessEnvironment env;
    // The environment starts empty, so the child sees these four variables and not the user's own
    // settings; HOME and TMPDIR keep its files inside dir.
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), dir.filePath("home"));
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pravelo.setProcessEnvironment(env);
    pravelo.setWorkingDirectory(dir.path());
    pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"),
                  {QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y"), file});
    if (!pravelo.waitForStarted(10000))
        return QStringLiteral("not started");
    if (!pravelo.waitForFinished(120000)) {
        pravelo.kill();
        return QStringLiteral("did not end");
    }
    return pravelo.exitCode() == 0 ? QString() : QString::fromLocal8Bit(pravelo.readAllStandardError());
}

// The calculated sample, made once for the test program.
struct CalculatedSample : ::testing::Test {
    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline QString s_file, s_error;
    static void SetUpTestSuite()
    {
        platform::test_support::app();
        s_dir = std::make_unique<QTemporaryDir>();
        s_file = s_dir->filePath("copy.afr");
        if (!QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), s_file))
            s_error = QStringLiteral("no sample");
        else {
            // QFile::copy takes over the source's permissions: a read-only staged sample would
            // give a copy that /SAVE=Y cannot write.
            QFile::setPermissions(s_file, QFile::ReadOwner | QFile::WriteOwner);
            s_error = CalculateInBatch(*s_dir, s_file);
        }
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> doc;
    // Opens a copy of the calculated sample.
    void OpenCopy()
    {
        ASSERT_TRUE(s_error.isEmpty()) << s_error.toStdString();
        platform::DialogTestHook::reset();
        // Answers any dialog with mrYes, so that opening does not wait for a user.
        platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
            return platform::DialogAnswer{mrYes, std::nullopt, QString()};
        });
        SetUpConfigFolder(dir.filePath("cfg"));
        const QString file = dir.filePath("copy.afr");
        ASSERT_TRUE(QFile::copy(s_file, file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        doc = std::make_unique<TMDIChild>();
        doc->SetFileName(file);
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfigFolder;
    }
    void TearDown() override
    {
        // The document goes before the hook is reset, so a question asked while closing still gets
        // its answer.
        doc.reset();
        platform::DialogTestHook::reset();
    }
};

} // namespace fer::test

#pragma once
// Flushes of the record writes kept for a file that fail or are cut short,
// and the bytes they leave.
#include "document/record_write_batch.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include "platform/testing/file_size_limit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fer::test {

using platform::test_support::TSizeLimit;

// A file's bytes ("<missing>" when it cannot be read).
inline QByteArray FileBytes(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A flush cut short as the program's end cuts it: in a child process whose
// files may not grow past `limit` bytes, so that the first write past it
// ends the child (SIGXFSZ) with what it wrote so far left behind.
inline ::testing::AssertionResult FlushCutShort(const QString& file, rlim_t limit)
{
    const pid_t child = fork();
    if (child < 0)
        return ::testing::AssertionFailure() << "no child process";
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit l{};
        getrlimit(RLIMIT_FSIZE, &l);
        l.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &l);
        FlushKeptRecordWrites(file);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return ::testing::AssertionFailure() << "the child was not waited for";
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGXFSZ)
        return ::testing::AssertionFailure() << "the flush was to be cut short";
    return ::testing::AssertionSuccess();
}

} // namespace fer::test

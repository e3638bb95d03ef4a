#pragma once
// The projects, settings, style and typical-block files of the older versions
// that the fixture generator (data/converters/fixtures/gen_old.py) writes from
// the shipped sample, once per test program, in a folder of their own.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace fer::test {

struct TGeneratedOldProjects {
    QTemporaryDir dir;
    QString error; // what the generator said when it failed
    TGeneratedOldProjects()
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(FERLAN_FIXTURE_GENERATOR), QStringLiteral("--twin"),
                 QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), QStringLiteral("--out"),
                 dir.path()});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            error = QString::fromUtf8(p.readAllStandardError());
    }
};

inline const TGeneratedOldProjects& GeneratedOldProjects()
{
    static TGeneratedOldProjects generated;
    return generated;
}

} // namespace fer::test

#pragma once
// A shipped sample (or a project of the test's own) worked here as the
// program's batch works it: the installation's whole configuration folder,
// the program's services, model database and style service; the dialogs
// counted and answered No. The batch's work on a file: the opening and its
// reference dump, the silent calculation, the test dump compared with the
// reference, the save.
#include "sample_sizing_fixture.h"
#include "stored_records.h"

#include "circuits/style_service.h"
#include "compare/dump_comparison.h"
#include "compare/export_rec.h"
#include "globalcalc/calc_global.h"
#include "projectwindow/project_window.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace fer::test {

inline QByteArray Bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A dump without its lines of dates ("#CirModifDonn=..."): the times of the
// changes that two runs made at other moments write.
inline QByteArray WithoutDates(const QByteArray& dump)
{
    QByteArray kept;
    kept.reserve(dump.size());
    for (const QByteArray& line : dump.split('\n'))
        if (!line.startsWith('#'))
            kept += line + '\n';
    return kept;
}

// The first line where two dumps part, for the failure's text.
inline std::string FirstDifference(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i)
        if (la.value(i) != lb.value(i))
            return "line " + std::to_string(i + 1) + ": \"" + la.value(i).toStdString() + "\" against \"" +
                   lb.value(i).toStdString() + "\"";
    return "none";
}

struct BatchWork : SampleSizingInProgram {
    // The whole configuration folder of the installation, as the program reads it.
    QStringList ConfigFiles() const override { return {QStringLiteral("*")}; }
    QStringList shown;
    QString savedModel;

    void SetUp() override
    {
        SampleSizingInProgram::SetUp();
        if (HasFatalFailure())
            return;
        // The model configuration database of new projects, the program folder's.
        savedModel = Folders().ModelAfrFileNameSet();
        Folders().SetModelAfrFileName(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"));
        // The dialogs of the work made here are counted: the batch answers none.
        platform::DialogTestHook::setHandler([this](const platform::DialogSnapshot& s) {
            shown << s.kind + QLatin1Char(':') + s.title + QLatin1Char(' ') + s.instruction + QLatin1Char(' ') +
                         s.content;
            return platform::DialogAnswer{mrNo, std::nullopt, QString()};
        });
        // The program's style service, as its main window installs it at the start.
        styles = std::make_unique<TStyleDef>(nullptr);
        TStyleDef::SetGlobal(styles.get());
    }
    void TearDown() override
    {
        TStyleDef::SetGlobal(nullptr);
        styles.reset();
        Folders().SetModelAfrFileName(savedModel);
        SampleSizingInProgram::TearDown();
    }
    std::unique_ptr<TStyleDef> styles;

    // A copy of `model` as `<folder>/<name>.afr`.
    QString CopyInto(const QString& model, const QString& folder, const QString& name)
    {
        QDir().mkpath(dir.filePath(folder));
        const QString copy = dir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".afr"));
        EXPECT_TRUE(QFile::copy(model, copy)) << qPrintable(model);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        return copy;
    }

    // The batch's work made here, as the batch makes it: the opening and its
    // reference dump, the silent calculation, the test dump compared with
    // the reference (the difference files beside the project), the save.
    // `left`, when given, receives the records as the save leaves them.
    bool InProcess(const QString& file, QMap<QString, QByteArray>* left = nullptr)
    {
        TProjectWindow window;
        if (!window.Open(file))
            return false;
        TMDIChild& child = window.Document();
        ExportRecords(nullptr, file, true, &child, false);
        CalculGlobalAffaire(child, false, false);
        ExportRecords(nullptr, file, false, &child, false);
        const QFileInfo fi(file);
        const QString stem = fi.path() + QLatin1Char('/') + fi.completeBaseName();
        TFenFerlanComp comparison;
        comparison.KeepLines = false;
        comparison.CompareVersions(stem + QStringLiteral(".Tst"));
        comparison.SaveToFileDiff(stem + QStringLiteral("~2.afr"), false, file);
        QString inPlace;
        const bool saved = child.WriteFile(inPlace);
        if (left)
            *left = Results(child);
        child.SetAffModified(false);
        return saved;
    }

    static QString Stem(const QString& file)
    {
        const QFileInfo fi(file);
        return fi.path() + QLatin1Char('/') + fi.completeBaseName();
    }
};

} // namespace fer::test

#pragma once
// The sample project's fixture for the printing commands: every message
// answered (and kept), two printers that are not on this machine, and the
// print windows answered through the print hook.
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "sample_projects_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace fer::test_support {

// The text of each page of a PDF file, as pdftotext lays it out.
inline QStringList PdfPageTexts(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Every print window answered OK.
inline platform::PrintAnswer AcceptEveryPrint(const platform::PrintSnapshot&)
{
    platform::PrintAnswer a;
    a.accepted = true;
    return a;
}

// The project's print settings made to print document model `id` alone:
// no cover, no list of folios, every board.
inline void SetModelAlone(TMDIChild& child, int id)
{
    child.FParamImp.TypeDoc = 1;
    child.FParamImp.IDDoc = id;
    child.FParamImp.PageGarde = false;
    child.FParamImp.ListeFolios = false;
    child.FParamImp.bDistri_Toutes = true;
}

// The first item of a tree whose first column reads `text`.
inline QTreeWidgetItem* TreeNode(QTreeWidget* tree, const QString& text)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

class PrintingFixture : public SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        // The shipped document models and dossier, and the folio templates they name.
        const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
        QFile::remove(install + QStringLiteral("Config/Pravelo.fbt"));
        QFile::copy(stage + QStringLiteral("Config/Pravelo.fbt"), install + QStringLiteral("Config/Pravelo.fbt"));
        QFile::setPermissions(install + QStringLiteral("Config/Pravelo.fbt"), QFile::ReadOwner | QFile::WriteOwner);
        for (const QString& name : QDir(stage + QStringLiteral("Folios")).entryList(QDir::Files))
            QFile::copy(stage + QStringLiteral("Folios/") + name, install + QStringLiteral("Folios/") + name);
        answerDialogsWith(mrOk);
        platform::Printer().ListPrinters = [] { return QStringList({"Bureau", "Atelier"}); };
        platform::Printer().SetPrinterIndex(-1);
    }
    void TearDown() override
    {
        window.reset();
        platform::PrintTestHook::reset();
        platform::Printer().SetPrinterIndex(-1);
        platform::Printer().ListPrinters = nullptr;
        SampleProjectsFixture::TearDown();
    }
    TMDIChild& opened(const QString& name = QStringLiteral("Exemple.afr"))
    {
        TMDIChild* child = openedCopy(name);
        EXPECT_NE(child, nullptr);
        return *child;
    }
    // The files of a shipped data folder ("Base", "Config") that the
    // installation's folder lacks, copied there.
    void copyShipped(const char* folder)
    {
        const QString from = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/") + QLatin1String(folder) + QLatin1Char('/');
        const QString to = install + QLatin1String(folder) + QLatin1Char('/');
        QDir().mkpath(to);
        for (const QString& name : QDir(from).entryList(QDir::Files))
            if (!QFile::exists(to + name))
                QFile::copy(from + name, to + name);
    }
    // A copy of the sample ("copy.afr") calculated and saved by the program
    // itself in batch mode, with a home of its own; its path.
    QString calculatedCopy()
    {
        const QString file = sampleCopy(QStringLiteral("copy.afr"));
        QProcess pravelo;
        QProcessEnvironment env;
        QDir().mkpath(root + QStringLiteral("/batch"));
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), root + QStringLiteral("/batch"));
        env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/batch"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        pravelo.setProcessEnvironment(env);
        pravelo.start(QStringLiteral(FERLAN_STAGE_DIR "/bin/Pravelo"),
                      {QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y"), file});
        EXPECT_TRUE(pravelo.waitForFinished(120000));
        EXPECT_EQ(pravelo.exitCode(), 0) << pravelo.readAllStandardError().toStdString();
        return file;
    }
    // That copy opened in the shown main window, unmodified.
    TMDIChild& calculatedSample()
    {
        const QString file = calculatedCopy();
        TMDIChild* child = shown().OpenOrCreateDocument(file, false, false);
        EXPECT_NE(child, nullptr);
        child->SetAffModified(false);
        return *child;
    }
    // Fichier › Imprimer of document model `id` alone (SetModelAlone), every
    // print window answered OK.
    void printModelAlone(TMainFerlan5& w, TMDIChild& child, int id)
    {
        SetModelAlone(child, id);
        platform::ScopedPrintAnswers answers(AcceptEveryPrint);
        w.ActFilePrintExecute(child);
    }
    bool shownText(const QString& part) const
    {
        for (const QString& d : dialogs)
            if (d.contains(part))
                return true;
        return false;
    }
    QStringList kinds() const
    {
        QStringList k;
        for (const platform::PrintSnapshot& s : platform::PrintTestHook::shown())
            k << s.kind;
        return k;
    }
};

} // namespace fer::test_support

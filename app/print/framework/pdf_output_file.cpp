/*
 * Works out a PDF path from the project's file and stores it in the shared printer object, where
 * the check before a PDF print reads it.
 */
#include "print/framework/pdf_output_file.h"

#include "document/project_document.h"
#include "platform/print/printer.h"
#include "services/main_window_services.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fer {

QString ProjectPdfFile(const TProjectDocument* doc)
{
    const QString file = doc ? doc->FileName() : QString();
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        // Only the last suffix is dropped: "plan.v2.prj" gives "plan.v2.pdf" in the same folder.
        return QDir(info.absolutePath()).filePath(info.completeBaseName() + QStringLiteral(".pdf"));
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Pravelo.pdf"));
}

void NamePdfOutput(const TProjectDocument* doc) { platform::Printer().PdfFile = ProjectPdfFile(doc); }

void NamePdfOutputForActiveProject()
{
    const TMainWindowServices* main = MainWindowServices();
    NamePdfOutput(main ? main->ActiveChild() : nullptr);
}

} // namespace fer

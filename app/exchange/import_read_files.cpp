#include "exchange/import_read_files.h"

#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/impexp_models.h"
#include "exchange/import_file_rows.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "platform/files/path_kind.h"

#include <QFileInfo>

#include <algorithm>

namespace fer {

namespace {

// The rows after the first empty row the halving finds are not read: said
// when one of them holds a value.
void trimAfterEmptyRow(const TImpExpModel& model, TImportedFile& f, TExchangeProject& project, TImportedFileRead& read)
{
    const int count = TrimEmptyGridRows(f.rows);
    if (count >= int(f.rows.size()))
        return;
    for (int r = count; r < f.rows.size(); ++r) {
        const bool filled =
            std::any_of(f.rows[r].begin(), f.rows[r].end(), [](const QString& c) { return !c.trimmed().isEmpty(); });
        if (!filled)
            continue;
        const QString stopped = QStringLiteral("Lecture du fichier %1 arrêtée à la ligne %2 : une ligne vide "
                                               "la suit, les lignes suivantes ne sont pas lues")
                                    .arg(f.file)
                                    .arg(count + (model.ExpTitre ? 1 : 0));
        project.Log(QString(), stopped, 0);
        read.Problems << stopped;
        break;
    }
    f.rows = f.rows.mid(0, count);
}

// A model without associated circuits leaves their rows out: each said by
// its line, and kept for the record it may name.
void leaveOutAssociatedCircuits(const TImpExpModel& model, TImportedFile& f, TExchangeProject& project,
                                TImportedFileRead& read)
{
    const bool byGuid = !ImportRowCell(f.rows.first(), f.fields, QStringLiteral("GUID")).isEmpty();
    TProjectDocument* doc = project.Document();
    const TExchangeRows rows = f.rows;
    const std::vector<int> lines = f.lines;
    const int dropped = DropAssociatedCircuitRows(
        f.rows, f.fields, byGuid,
        [doc](const QString& guid) { return doc && doc->CircuitsAsso().NoItemByGUID(guid) > 0; }, &f.lines);
    if (dropped <= 0)
        return;
    QStringList left;
    for (size_t r = 0; r < lines.size() && r < size_t(rows.size()); ++r)
        if (std::find(f.lines.begin(), f.lines.end(), lines[r]) == f.lines.end()) {
            left << QString::number(lines[r] + (model.ExpTitre ? 1 : 0));
            f.leftOut << rows[int(r)];
        }
    const QString line = QStringLiteral("%1 ligne(s) de circuits associés non importée(s) (%2 %3) : le "
                                        "modèle n'importe pas les circuits associés")
                             .arg(dropped)
                             .arg(left.size() > 1 ? QStringLiteral("lignes") : QStringLiteral("ligne"),
                                  left.join(QStringLiteral(", ")));
    project.Log(QString(), line, 0);
    read.Problems << line;
}

} // namespace

TImportedFileRead ReadImportedFile(const TImpExpModel& model, const QString& code, TExchangeProject& project,
                                   TImpExpModels& models, TImportedFile& f)
{
    TImportedFileRead read;
    f = TImportedFile{};
    f.code = code;
    f.kind = ExchangeKindOf(code);
    f.file = ExchangeKindFileName(model, f.kind, project.ProjectFolder());
    // A link that leads nowhere is no absent file: its reading says why.
    if (const platform::TPathLook look = platform::LookAtPath(f.file);
        look.kind == platform::TPathKind::Missing && !look.IsLink()) {
        const QString missing = QStringLiteral("Fichier %1 inexistant !").arg(f.file);
        project.Log(QString(), missing, 2);
        // A kind the model imports whose file is not there: nothing of it is
        // taken (a kind read and not used asks nothing).
        if (f.kind < 8)
            read.Missing = QStringLiteral("Fichier %1 inexistant : rien n'en est importé").arg(f.file);
        return read;
    }
    read.Existed = true;
    f.fields = models.Fields(model.ID, code);
    project.Progress(QStringLiteral("Ouverture du fichier \"%1\"").arg(f.file), 0, 0);
    project.Log(QString(), QStringLiteral("Rapport d'importation du fichier '%1' d'après le modèle: %2").arg(f.file, model.Name), 5);
    const auto refused = [&](const QString& error) {
        // Said once: by the box that ends the run, which names the problems.
        project.Log(QString(), error, 0);
        read.Problems << error;
        read.DataFault = true;
        read.State = TImportedFileState::Refused;
        return read;
    };
    // A file with nothing in it is no import: said, never taken as one that changes nothing.
    if (QFileInfo(f.file).isFile() && QFileInfo(f.file).size() == 0)
        return refused(QStringLiteral("Le fichier %1 est vide : rien n'est importé").arg(f.file));
    QString error;
    if (!ReadExchangeFile(model, f.file, f.rows, &error, &f.faults))
        return refused(error.isEmpty() ? QStringLiteral("Impossible d'ouvrir le fichier %1").arg(f.file) : error);
    // What the file could not give: a part left out is a problem of the run,
    // a remark only a line of its log.
    for (const QString& remark : f.faults.Remarks)
        project.Log(QString(), remark, 0);
    for (const QString& left : f.faults.LeftOut) {
        project.Log(QString(), left, 0);
        read.Problems << left;
    }
    trimAfterEmptyRow(model, f, project, read);
    read.State = TImportedFileState::NoRows;
    if (f.rows.isEmpty()) {
        project.Log(QString(), QStringLiteral("Fichier %1 vide !").arg(f.file), 2);
        return read;
    }
    if (f.kind >= 8)
        return read; // read, never applied
    f.lines.resize(size_t(f.rows.size()));
    for (size_t r = 0; r < f.lines.size(); ++r)
        f.lines[r] = int(r) + 1;
    project.Progress(QStringLiteral("Lecture des éléments importés"), 0, 0);
    if (f.kind == 4 && model.CircAsso)
        MoveAssociatedCircuitRows(f.rows, f.fields, &f.lines);
    else if (f.kind == 4)
        leaveOutAssociatedCircuits(model, f, project, read);
    if (!f.rows.isEmpty())
        read.State = TImportedFileState::Rows;
    return read;
}

} // namespace fer

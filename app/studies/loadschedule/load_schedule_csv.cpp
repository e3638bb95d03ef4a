/*
 * Writes circuit records to a delimited text file through an import/export model. ExportParModele
 * walks the requested kinds, fills the dataset of each one, turns it into rows of text, has
 * FormatDecimals fix the decimals of the float columns and passes the rows to the file writer. The
 * datasets, the print module and its translation database are shared program state reached through
 * global functions, so the database has to be open before the model's fields are read. A failed
 * write and a caught exception are reported through the message callback, or through the default
 * dialog when there is none.
 */
#include "studies/loadschedule/load_schedule_csv.h"

#include "controls/record_dataset.h"
#include "document/project_document.h"
#include "document/project_window_routines.h"
#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_files.h"
#include "exchange/exchange_history.h"
#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/export_field_text.h"
#include "exchange/impexp_models.h"
#include "catalogues/print_module.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

namespace {

// The float columns of the sheet show as many decimals as their display
// format asks for.
void FormatDecimals(TExchangeRows& rows, int firstRow, const QStringList& fields, TJvKprFerDataset& dataset,
                    TJvKprFerDataset* conf)
{
    for (int c = 0; c < fields.size(); ++c) {
        platform::TField* field = dataset.FindField(fields[c]);
        // A field absent from the main dataset is looked up in the compliance one, so column c
        // stays the c-th entry of `fields` whichever dataset supplies it.
        if (!field && conf)
            field = conf->FindField(fields[c]);
        auto* numeric = dynamic_cast<platform::TNumericField*>(field);
        if (!numeric || ExchFieldOf(*field, QString()).Type != TExchFieldType::Float ||
            numeric->DisplayFormat.isEmpty())
            continue;
        const int decimals = DecimalesFormat(numeric->DisplayFormat);
        for (int r = firstRow; r < rows.size(); ++r) {
            // A row may hold fewer cells than there are fields.
            if (c >= rows[r].size())
                continue;
            QString t = rows[r][c];
            t.remove(QLatin1Char(' '));
            t.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (ok)
                rows[r][c] = QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
        }
    }
}

} // namespace

int DecimalesFormat(const QString& displayFormat)
{
    // For example "0.0# A" gives 2, since the count stops at the space, and "# ##0" gives 0.
    const qsizetype dot = displayFormat.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return 0;
    int n = 0;
    for (qsizetype i = dot + 1; i < displayFormat.size(); ++i) {
        const QChar c = displayFormat[i];
        if (c != QLatin1Char('#') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            break;
        ++n;
    }
    return n;
}

QString NomFichierCSVCircuit(const TImpExpModel& model)
{
    const QString name = model.FileNames[size_t(ExchangeKindOf(QStringLiteral("CI")))];
    // Just the last extension goes: "board.a.txt" becomes "board.a.CSV", and a name without an
    // extension simply gains ".CSV".
    const QFileInfo info(name);
    QString base = name;
    if (!info.suffix().isEmpty())
        base.chop(info.suffix().size() + 1);
    return base + QStringLiteral(".CSV");
}

QString LoadScheduleModelName() { return QStringLiteral("ZED IVE"); }

QString ExportParModele(TProjectDocument& doc, const TImpExpModel& modelIn, const TExportParModele& options)
{
    const auto message = [&](const QString& text) {
        if (options.ShowMessage)
            options.ShowMessage(text);
        else
            ShowMessageEx(text);
    };
    QString fileName;
    if (options.Kinds.isEmpty()) {
        message(QStringLiteral("Aucun nom de fichier de sortie !"));
        return fileName;
    }
    TPrintModule1* module = PrintModule1();
    std::unique_ptr<TExchangeProject> project =
        ExchangeProjectFactory() ? ExchangeProjectFactory()(doc) : std::unique_ptr<TExchangeProject>();
    // Without a print module or a project from the factory the result is an empty path, with no
    // message.
    if (!module || !project)
        return fileName;
    // A CSV sheet whatever file type the model has.
    TImpExpModel model = modelIn;
    model.tTypFic = 1;
    const QString language = module->FCurrentLanguage;
    const QString folder = options.Folder.isEmpty() ? GetTempPathForAfr() : options.Folder;
    try {
        if (!module->TranslateDataBase.isOpen())
            module->TranslateDataBase.open();
        TImpExpModels models(module->TranslateDataBase, language);
        for (const QString& code : options.Kinds) {
            // CONF gets no file of its own: its fields are read beside the circuits through `conf`
            // below.
            if (code.compare(QLatin1String("CONF"), Qt::CaseInsensitive) == 0)
                continue;
            const int kind = ExchangeKindOf(code);
            const QStringList fields = models.Fields(model.ID, code);
            // An unknown kind, or one for which the model names no field, is skipped without a
            // message.
            TJvKprFerDataset* dataset = kind >= 0 && !fields.isEmpty() ? ExchangeKindDataset(code) : nullptr;
            if (!dataset)
                continue;
            TJvKprFerDataset* conf =
                code == QLatin1String("CI") && options.Kinds.contains(QStringLiteral("CONF"), Qt::CaseInsensitive)
                    ? ExchangeKindDataset(QStringLiteral("CONF"))
                    : nullptr;
            // The path is set before any record is read, so the caller receives it even if the
            // kind turns out empty or the write fails. The previous file is removed first, so that
            // an export without records does not leave an old sheet under that name.
            fileName = QDir(folder).filePath(NomFichierCSVCircuit(model));
            QFile::remove(fileName);
            project->Progress(QStringLiteral("Lecture des éléments exportés"), 0, 0);
            ChampsFiltres().InitNoFiltered(kind);
            const QStringList* marks = options.Distributions.isEmpty() ? nullptr : &options.Distributions;
            project->FillRecordDataset(*dataset, conf, marks, kind, model.CircAsso);
            project->Progress(QStringLiteral("Ecriture des éléments exportés"), 0, int(fields.size()) - 1);
            TExchangeRows rows = ExportKindRows(*project, model, code, fields, *dataset, conf, language);
            // With a title line the data starts at row 1; row 0 is left alone so that a heading
            // that reads as a number is not reformatted.
            FormatDecimals(rows, model.ExpTitre ? 1 : 0, fields, *dataset, conf);
            // The test is on the dataset and not on `rows`, which may hold a heading line even
            // when there is no record.
            if (dataset->RecordCount() == 0)
                continue;
            project->Progress(QStringLiteral("Enregistrement du fichier \"%1\"").arg(fileName), 0, 0);
            QString error;
            if (!WriteExchangeFile(model, fileName, QStringList(), rows, &error)) {
                message(QStringLiteral("Impossible de modifier le fichier ") + fileName);
            } else {
                project->Log(QString(),
                             QStringLiteral("Exportation du fichier '%1' d'après le modèle: %2").arg(fileName,
                                                                                                    QStringLiteral("MEA")),
                             4);
                TExchangeHistory e{};
                e.IONum = -1;
                e.IOType = TIOType::ioExportText;
                e.IOModele.setText(model.Name.left(50));
                e.IONomFichier.setText(fileName);
                e.IOStatus = 1;
                // The entry is marked partial when the export was limited to some distributions.
                e.IOPartiel = !options.Distributions.isEmpty();
                e.IOCanceled = false;
                project->Journal().AddEntry(e);
            }
        }
    } catch (const std::exception& e) {
        // An exception ends the loop, so the kinds that follow in the list are not written.
        message(QString::fromUtf8(e.what()));
    }
    // Placed after the try block so that it runs on the normal path and after a caught exception
    // alike.
    project->Progress(QString(), 0, 0);
    return fileName;
}

} // namespace fer

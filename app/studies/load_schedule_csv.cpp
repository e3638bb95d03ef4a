/*
 * Exports the project's elements to a CSV file as an exchange model describes it. ExportParModele
 * walks the kinds asked for, builds their rows of text, rounds the float columns, writes the file
 * and enters the export in the project's journal. Circuits go through CircuitRows, which passes
 * them one at a time through a single dataset row; other kinds fill their dataset whole first. The
 * kind CONF gets no sheet of its own: its columns join the circuit rows. The print module and the
 * project factory must be in place beforehand, otherwise nothing is exported.
 */
#include "studies/load_schedule_csv.h"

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
#include "circuits/list_circuits.h"
#include "controls/record_dataset_definitions.h"
#include "records/rec_cir.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/rtl/float_text.h"

#include <QDir>
#include <memory>
#include <stdexcept>
#include <QFile>
#include <QFileInfo>

namespace fer {

namespace {

// The float columns of the sheet show as many decimals as their display
// format asks for.
void FormatDecimals(TExchangeRows& rows, int firstRow, const QStringList& fields, TJvKprFerDataset& dataset,
                    TJvKprFerDataset* conf)
{
    // Column c of a row holds the field fields[c], so the rows must have been built from this same
    // list.
    for (int c = 0; c < fields.size(); ++c) {
        platform::TField* field = dataset.FindField(fields[c]);
        if (!field && conf)
            field = conf->FindField(fields[c]);
        // A name found in neither dataset leaves a null field and so a null cast; the test below
        // stops there, before it dereferences the field.
        auto* numeric = dynamic_cast<platform::TNumericField*>(field);
        if (!numeric || ExchFieldOf(*field, QString()).Type != TExchFieldType::Float ||
            numeric->DisplayFormat.isEmpty())
            continue;
        const int decimals = DecimalesFormat(numeric->DisplayFormat);
        for (int r = firstRow; r < rows.size(); ++r) {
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

// The circuits of the project in the order the record datasets take them:
// those of the main list, then (with `withAssociated`) the associated ones
// not of kind 12 nor placed in a layout, each on a board of `marks` when
// marks are given.
template <typename F>
void ForCircuits(TProjectDocument& doc, const QStringList& marks, bool withAssociated, F&& each)
{
    // Without marks every circuit passes, even one whose index entry is null; with marks a null
    // entry is refused and letter case does not count.
    const auto takes = [&marks](const TIdx* idx) {
        return marks.isEmpty() || (idx && marks.contains(idx->Cir.TabAmont.text(), Qt::CaseInsensitive));
    };
    // One record serves both loops and is reset before each read, so that no value of the previous
    // circuit stays behind.
    auto rec = std::make_unique<TRecCir>();
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        if (!takes(list.GetIdx(i)))
            continue;
        *rec = TRecCir{};
        list.GetItems(i, *rec);
        // A description "A;B" leaves as "A B". The change is made in the working record and is not
        // written back to the list.
        QString d = rec->BorneIRVE.IrveDescription.text();
        d.replace(QLatin1Char(';'), QLatin1Char(' '));
        rec->BorneIRVE.IrveDescription.setText(d);
        each(*rec);
    }
    if (!withAssociated)
        return;
    TListCircuits& assoc = doc.CircuitsAsso();
    for (int i = 1; i <= assoc.Count(); ++i) {
        const TIdx* idx = assoc.GetIdx(i);
        if (!idx || idx->Recept == 12)
            continue;
        *rec = TRecCir{};
        assoc.GetItems(i, *rec);
        // NumArr is taken from the record, not from the index entry, so this test has to follow
        // the read.
        if (rec->DataUnif.NumArr != 0 || !takes(idx))
            continue;
        each(*rec);
    }
}

// The lines of the circuits by the model: each circuit's record read into
// one row of the circuit datasets in turn (none of them grows with the
// project), its fields written as the model's export writes them.
TExchangeRows CircuitRows(TExchangeProject& project, TProjectDocument& doc, const TImpExpModel& model,
                          const QStringList& fields, TJvKprFerDataset& dataset, TJvKprFerDataset* conf,
                          const QString& language, const QStringList& marks, int& count)
{
    // Both datasets must be empty here: rows left by an earlier export would come out under the
    // heading and would be counted by the RecordCount tests below.
    TJvKprFerDataset::CleanDataSet(dataset);
    if (conf)
        TJvKprFerDataset::CleanDataSet(*conf);
    // The heading line, when the model has one, from the empty datasets.
    TExchangeRows rows = ExportKindRows(project, model, QStringLiteral("CI"), fields, dataset, conf, language);
    const TExchOptions options = ExchOptionsOf(model);
    // Stays empty unless the model has ExpLangue of 1 or more and gives its lists as texts.
    const QString listLanguage = model.ExpLangue >= 1 && model.ListsAsTexts() ? language : QString();
    struct TColumn {
        platform::TField* field = nullptr;
        TJvKprFerDataset* owner = nullptr;
        TJvKprFerDataset* other = nullptr;
        QString table;
    };
    // The fields are looked up once, not again for each circuit. The pointers serve until the loop
    // ends, so both datasets must keep their field objects until then.
    std::vector<TColumn> columns;
    for (const QString& name : fields) {
        TColumn c{dataset.FindField(name), &dataset, conf, QStringLiteral("CI")};
        // The circuit dataset comes first for a name known to both. For a field of the second one,
        // owner and other change places, because PrintedText is given the field's own dataset
        // first.
        if (!c.field && conf && (c.field = conf->FindField(name))) {
            c.owner = conf;
            c.other = &dataset;
            c.table = QStringLiteral("CONF");
        }
        columns.push_back(c);
    }
    count = 0;
    ForCircuits(doc, marks, model.CircAsso, [&](const TRecCir& rec) {
        // The first circuit finds the dataset empty and passes -1, which adds the row; the
        // following ones pass 0 and overwrite that row.
        const int at = dataset.RecordCount() > 0 ? 0 : -1;
        // The exception ends the whole export: ExportParModele catches it and shows its text, and
        // the kinds still to come are not written.
        if (!SetCirRec(dataset, at, rec) || (conf && !SetCirConfRec(*conf, conf->RecordCount() > 0 ? 0 : -1, rec)))
            throw std::runtime_error(QStringLiteral("Record not appended (%1)").arg(dataset.Signature).toStdString());
        dataset.SetRecNo(1);
        if (conf)
            conf->SetRecNo(1);
        QStringList row;
        for (const TColumn& c : columns) {
            // A field unknown to both datasets still fills its cell, which keeps the columns after
            // it in their places.
            if (!c.field) {
                row << QStringLiteral("Deprecated");
                continue;
            }
            TExchFieldTexts texts = ExchFieldTextsOf(*c.field, c.table, listLanguage);
            texts.Printed = project.PrintedText(*c.owner, *c.field, c.other);
            row << GetExportFieldText(1, ExchFieldOf(*c.field, QStringLiteral("CI")), texts, texts.FieldText, options);
        }
        rows << row;
        ++count;
    });
    return rows;
}

} // namespace

// Counts the run of '#' and digits after the first point: "0.00" gives 2, "#,##0.0##" gives 3,
// "0.00 A" stops at the blank with 2, and a format without a point gives 0.
int DecimalesFormat(const QString& displayFormat)
{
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
    // Just the last suffix is replaced: "bilan.v2.txt" becomes "bilan.v2.CSV". The extra 1 takes
    // away the point, and a name without a suffix is simply extended.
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
    // Without the module or a project the function returns an empty name and shows no message.
    TPrintModule1* module = PrintModule1();
    std::unique_ptr<TExchangeProject> project =
        ExchangeProjectFactory() ? ExchangeProjectFactory()(doc) : std::unique_ptr<TExchangeProject>();
    if (!module || !project)
        return fileName;
    // A CSV sheet whatever file type the model has.
    TImpExpModel model = modelIn;
    // Set on a copy, so the caller's model keeps its own file type.
    model.tTypFic = 1;
    const QString language = module->FCurrentLanguage;
    const QString folder = options.Folder.isEmpty() ? GetTempPathForAfr() : options.Folder;
    try {
        // TImpExpModels is built on this database, so it is opened first; it is left open
        // afterwards.
        if (!module->TranslateDataBase.isOpen())
            module->TranslateDataBase.open();
        TImpExpModels models(module->TranslateDataBase, language);
        for (const QString& code : options.Kinds) {
            if (code.compare(QLatin1String("CONF"), Qt::CaseInsensitive) == 0)
                continue;
            const int kind = ExchangeKindOf(code);
            const QStringList fields = models.Fields(model.ID, code);
            // An unknown kind (negative) or one for which the model has no fields gives no dataset
            // and is passed over without a message.
            TJvKprFerDataset* dataset = kind >= 0 && !fields.isEmpty() ? ExchangeKindDataset(code) : nullptr;
            if (!dataset)
                continue;
            TJvKprFerDataset* conf =
                code == QLatin1String("CI") && options.Kinds.contains(QStringLiteral("CONF"), Qt::CaseInsensitive)
                    ? ExchangeKindDataset(QStringLiteral("CONF"))
                    : nullptr;
            fileName = QDir(folder).filePath(NomFichierCSVCircuit(model));
            // Removed before the elements are read, since a kind with nothing to write leaves the
            // loop without replacing the file.
            QFile::remove(fileName);
            project->Progress(QStringLiteral("Lecture des éléments exportés"), 0, 0);
            ChampsFiltres().InitNoFiltered(kind);
            TExchangeRows rows;
            int written = 0;
            if (code.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0) {
                project->Progress(QStringLiteral("Ecriture des éléments exportés"), 0, int(fields.size()) - 1);
                rows = CircuitRows(*project, doc, model, fields, *dataset, conf, language, options.Distributions,
                                   written);
            } else {
                // No restriction is passed as a null pointer, not as an empty list.
                const QStringList* marks = options.Distributions.isEmpty() ? nullptr : &options.Distributions;
                project->FillRecordDataset(*dataset, conf, marks, kind, model.CircAsso);
                project->Progress(QStringLiteral("Ecriture des éléments exportés"), 0, int(fields.size()) - 1);
                rows = ExportKindRows(*project, model, code, fields, *dataset, conf, language);
                written = dataset->RecordCount();
            }
            // With a heading, row 0 holds titles and the rounding starts at row 1.
            FormatDecimals(rows, model.ExpTitre ? 1 : 0, fields, *dataset, conf);
            // Elements are counted, not rows, so a heading alone makes no file.
            if (written == 0)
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
                // The entry is made after a successful write. It counts as partial when the export
                // was limited to some distributions, and the model's name is cut to 50 characters.
                TExchangeHistory e{};
                e.IONum = -1;
                e.IOType = TIOType::ioExportText;
                e.IOModele.setText(model.Name.left(50));
                e.IONomFichier.setText(fileName);
                e.IOStatus = 1;
                e.IOPartiel = !options.Distributions.isEmpty();
                e.IOCanceled = false;
                project->Journal().AddEntry(e);
            }
        }
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
    }
    // Placed after the catch, so the progress display is reset after a failure too. The name
    // returned may belong to a file that was not written, when there were no elements or the write
    // failed.
    project->Progress(QString(), 0, 0);
    return fileName;
}

} // namespace fer

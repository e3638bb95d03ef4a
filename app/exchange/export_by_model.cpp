/*
 * Runs an export model from end to end: for each kind the model exports, the kind's dataset is
 * filled from the project, its records become rows of cell texts, and the rows go to
 * WriteExchangeFile. Execute drives this, while ExportKindRows converts the records, taking a
 * field from the kind's dataset or, failing that, from CONF. Both datasets work through a current
 * record, so they are moved together before a row is read. The shared list of ChampsFiltres has to
 * be set for the kind before its cells are made.
 */
#include "exchange/export_by_model.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_history.h"
#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_field_text.h"

#include "catalogues/print_module.h"
#include "controls/record_dataset.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace fer {

namespace {

// A null dataset counts as one without the field, so a missing CONF needs no test by the callers.
platform::TField* findField(TJvKprFerDataset* ds, const QString& name) { return ds ? ds->FindField(name) : nullptr; }


} // namespace

QStringList ExportKinds(const TImpExpModel& model, bool exporting)
{
    // These numbers index the model's Kinds and FileNames. The files come out in this order and
    // not in numeric order: 7 stands between 2 and 3.
    static const int order[] = {0, 1, 2, 7, 3, 4, 5, 6, 8, 9};
    QStringList kinds;
    for (int k : order) {
        if ((k == 8 || k == 9) && !exporting)
            continue;
        // A name made only of spaces counts as none, so a ticked kind can still be left out.
        if (model.Kinds[size_t(k)] && !model.FileNames[size_t(k)].trimmed().isEmpty())
            kinds << ExchangeKindCode(k);
    }
    return kinds;
}

QString ExchangeKindFileName(const TImpExpModel& model, int kind, const QString& folder)
{
    QString name = model.FileNames[size_t(kind)].trimmed();
    const QFileInfo info(name);
    // Only the last suffix is replaced: "plan.v2.txt" loses the four characters ".txt" and keeps
    // "plan.v2". The dot goes with it, so the extension added next has to bring its own.
    if (!info.suffix().isEmpty())
        name.chop(info.suffix().size() + 1);
    name += ImpExpFileTypeExt(model.tTypFic);
    return QFileInfo(name).isAbsolute() ? name : QDir(folder).filePath(name);
}

TExchangeRows ExportKindRows(TExchangeProject& project, const TImpExpModel& model, const QString& code,
                             const QStringList& fields, TJvKprFerDataset& dataset, TJvKprFerDataset* conf,
                             const QString& language, QStringList* titles, TExchangeColumns* kinds)
{
    const TExchOptions options = ExchOptionsOf(model);
    // An empty language here means that the columns get no pick lists in a language, which is
    // wanted when the model writes codes or sets no language.
    const QString listLanguage = model.ExpLangue >= 1 && model.ListsAsTexts() ? language : QString();
    TExchangeRows rows;
    QStringList title;
    for (const QString& name : fields) {
        QString label;
        // The kind's own dataset comes before CONF, here as in the column search below, so a title
        // and its values come from the same table.
        const bool own = findField(&dataset, name) != nullptr;
        if (model.ExpLangue >= 1 && (own || findField(conf, name)))
            if (TPrintModule1* module = PrintModule1())
                label = module->LabelOfField(false, own ? code : QStringLiteral("CONF"), true, language, name);
        // Without an export language, a print module or a label, the column is titled with the raw
        // field name.
        title << (label.isEmpty() ? name : label);
    }
    // The caller gets the titles even when the model writes no title row; Execute counts the
    // columns by them.
    if (titles)
        *titles = title;
    if (model.ExpTitre)
        rows << title;
    // Each column's field, the dataset that holds it and its description are
    // found once; the rows then only read the values.
    struct TColumn {
        platform::TField* field = nullptr;
        TJvKprFerDataset* owner = nullptr;
        TJvKprFerDataset* other = nullptr;
        QString table;
        TExchField description;
        // Its pick lists in the exchange language (none without one).
        QString pickList, noYes;
    };
    std::vector<TColumn> columns;
    columns.reserve(size_t(fields.size()));
    for (const QString& name : fields) {
        TColumn c;
        c.owner = &dataset;
        c.other = conf;
        c.table = code;
        c.field = findField(&dataset, name);
        // For a field found only in CONF, owner and other change places, because PrintedText is
        // given the dataset that holds the field first and its companion second.
        if (!c.field && conf && (c.field = findField(conf, name))) {
            c.owner = conf;
            c.other = &dataset;
            c.table = QStringLiteral("CONF");
        }
        if (c.field) {
            // The description is made with the exported kind's code even for a CONF field, whereas
            // the lists are looked up under the table that holds the field.
            c.description = ExchFieldOf(*c.field, code);
            const TExchFieldTexts lists = ExchFieldListsOf(*c.field, c.table, listLanguage);
            c.pickList = lists.PickList;
            c.noYes = lists.NoYes;
        }
        // A field found nowhere still gets its entry, with a null field, so that columns and
        // titles stay aligned.
        columns.push_back(std::move(c));
    }
    if (kinds) {
        kinds->clear();
        for (const TColumn& c : columns) {
            const TExchFieldType type = c.description.Type;
            // A list's text in such a column reads as no number and stays a text.
            const bool figures = c.field && (type == TExchFieldType::Integer || type == TExchFieldType::Float);
            *kinds << (figures ? TExchangeColumn::Number : TExchangeColumn::Text);
        }
    }
    // The circuit filters bring a row's state (EtatCir) up to date when they
    // are first asked. With that field among the columns, they are asked at
    // the row's first field of the dataset, so that the state's own text,
    // read afterwards, is the one they leave.
    const bool stateColumn = std::any_of(columns.begin(), columns.end(), [&dataset](const TColumn& c) {
        return c.field && c.owner == &dataset && c.field->FieldName.compare(QLatin1String("EtatCir"), Qt::CaseInsensitive) == 0;
    });
    dataset.First();
    if (conf)
        conf->First();
    for (int r = 0; r < dataset.RecordCount(); ++r) {
        // Record numbers start at 1 and r at 0.
        dataset.SetRecNo(r + 1);
        // Circuit and CONF records are paired by their position alone, so both datasets must have
        // been filled in the same order.
        if (conf && conf->RecordCount() > r)
            conf->SetRecNo(r + 1);
        QStringList row;
        row.reserve(qsizetype(columns.size()));
        // Without the state among the columns there is nothing to bring up to date, and no extra
        // printed text is made.
        bool asked = !stateColumn;
        for (const TColumn& c : columns) {
            if (!c.field) {
                row << QStringLiteral("Deprecated");
                continue;
            }
            // Only the record's values are read here, with no language; the lists found once per
            // column are put back just after.
            TExchFieldTexts texts = ExchFieldTextsOf(*c.field, c.table, QString());
            texts.PickList = c.pickList;
            texts.NoYes = c.noYes;
            // The printed form is made only where the cell takes it (and where the state asks for it above).
            const bool first = !asked && c.owner == &dataset;
            // A printed text made only for the state's sake does not reach the cell, since
            // GetExportFieldText asks ExportTakesPrinted again before using it.
            if (first || ExportTakesPrinted(c.description, options))
                texts.Printed = project.PrintedText(*c.owner, *c.field, c.other);
            // A CONF column does not count: the request has to wait for the first column of the
            // circuits' own dataset.
            asked = asked || c.owner == &dataset;
            row << GetExportFieldText(1, c.description, texts, texts.FieldText, options);
        }
        rows << row;
    }
    return rows;
}

// The project and the models are held by reference and must outlive this object.
TExportByModel::TExportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage)
    : FProject(project), FModels(models), FLanguage(std::move(dataLanguage))
{
    ShowMessage = [](const QString& msg) { ShowMessageEx(msg); };
}

// The results of the previous run are reset first. An exception while a kind is read ends the
// loop, but a file that cannot be written only clears DataOk. Both cases still reach the journal
// entry at the end.
void TExportByModel::Execute(const TImpExpModel& model, bool interactive)
{
    DataOk = true;
    Partial = false;
    Written.clear();
    // Empty both when the scope was not asked and when it was cancelled; `run` tells the two
    // apart.
    std::optional<QStringList> selection;
    const QStringList kinds = ExportKinds(model, true);
    // An ExpLangue that names no known language falls back on the data language given to the
    // constructor.
    const QString language = model.ExpLangue >= 1 && !ExchangeLanguageOf(model.ExpLangue).isEmpty()
                                 ? ExchangeLanguageOf(model.ExpLangue)
                                 : FLanguage;
    bool run = true;
    if (kinds.isEmpty()) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("Aucun nom de fichier de sortie !"));
        run = false;
    }
    if (run && interactive && AskScope) {
        static const QStringList scoped{QStringLiteral("CI"), QStringLiteral("TAB"), QStringLiteral("ASI"),
                                        QStringLiteral("KAN"), QStringLiteral("PJ"), QStringLiteral("NR")};
        // The scope is asked only if at least one exported kind depends on it.
        bool asks = false;
        for (const QString& k : kinds)
            asks = asks || scoped.contains(k);
        if (asks) {
            selection = AskScope();
            if (!selection)
                run = false;
        }
    }
    TChampsFiltres& filters = ChampsFiltres();
    // A run that was called off loops over nothing, and so still gets its journal entry.
    for (const QString& code : run ? kinds : QStringList()) {
        const int kind = ExchangeKindOf(code);
        QStringList titles;
        TExchangeRows rows;
        TExchangeColumns columns;
        QString fileName;
        try {
            const QStringList fields = FModels.Fields(model.ID, code);
            if (fields.isEmpty())
                continue;
            TJvKprFerDataset* dataset = ExchangeKindDataset(code);
            if (!dataset)
                continue;
            TJvKprFerDataset* conf = code == QLatin1String("CI") ? ExchangeKindDataset(QStringLiteral("CONF")) : nullptr;
            FProject.Progress(QStringLiteral("Lecture des éléments exportés"), 0, 0);
            // This comes before ExportKindRows because the list decides which cells take the
            // printed text.
            filters.InitNoFiltered(kind);
            // An empty choice is passed as null, the same as a scope never asked: every
            // distribution.
            const QStringList* marks = selection && !selection->isEmpty() ? &*selection : nullptr;
            FProject.FillRecordDataset(*dataset, conf, marks, kind, model.CircAsso);
            // A kind without records writes no file, not even one with a title row.
            if (dataset->RecordCount() == 0)
                continue;
            FProject.Progress(QStringLiteral("Ecriture des éléments exportés"), 0, int(fields.size()) - 1);
            rows = ExportKindRows(FProject, model, code, fields, *dataset, conf, language, &titles, &columns);
            fileName = ExchangeKindFileName(model, kind, FProject.ProjectFolder());
        } catch (const std::exception& e) {
            if (ShowMessage)
                ShowMessage(QString::fromUtf8(e.what()));
            DataOk = false;
            // The remaining kinds are dropped, but files already written stay in Written.
            break;
        }
        // Only a warning: the rows are handed on whole.
        if (model.tTypFic == 2 && titles.size() > kExchangeSheetMaxColumns && ShowMessage)
            ShowMessage(QStringLiteral("Le format xls ne peut traiter que %1 champs.\n\r").arg(kExchangeSheetMaxColumns) +
                        QStringLiteral("L'exportation du fichier \"%1\" comporte %2 champs.\n\r").arg(fileName).arg(titles.size()) +
                        QStringLiteral("Tous les champs ne seront pas exportés."));
        FProject.Progress(QStringLiteral("Enregistrement du fichier \"%1\"").arg(fileName), 0, 0);
        QString error;
        if (!WriteExchangeFile(model, fileName, titles, rows, &error, columns)) {
            if (ShowMessage)
                ShowMessage(QStringLiteral("Impossible de modifier le fichier ") + fileName);
            DataOk = false;
        } else {
            Written << fileName;
            FProject.Log(QString(), QStringLiteral("Exportation du fichier '%1' d'après le modèle: %2").arg(fileName, model.Name), 4);
        }
        FProject.Progress(QString(), 0, 0);
    }
    // Choosing 3 of 5 distributions is partial; ticking all 5 one by one is not.
    Partial = selection && !selection->isEmpty() && int(selection->size()) != FProject.DistributionCount();
    AddExchangeEntry(FProject, model, int(TIOType::ioExportText), false, DataOk, true, Partial);
    // Needed after the loop too, since a skipped or failed kind leaves it before its own progress
    // is cleared.
    FProject.Progress(QString(), 0, 0);
}

void AddExchangeEntry(TExchangeProject& project, const TImpExpModel& model, int ioType, bool importing, bool dataOk,
                      bool treeOk, bool partial)
{
    TExchangeHistory e{};
    e.IONum = -1;
    e.IOType = TIOType(ioType);
    e.IOModele.setText(model.Name.left(50));
    // The entry holds the project's folder here, not the name of an exchanged file.
    e.IONomFichier.setText(project.ProjectFolder());
    // For an import, failed data alone gives 2 + 0 = 2, a failed tree alone 0 + 4 = 4, and both 2
    // + 4 = 6. An export gets 1 even when dataOk is false.
    e.IOStatus = uint8_t(!importing || (dataOk && treeOk) ? 1 : (dataOk ? 0 : 2) + (treeOk ? 0 : 4));
    e.IOPartiel = partial;
    e.IOCanceled = false;
    project.Journal().AddEntry(e);
}

} // namespace fer

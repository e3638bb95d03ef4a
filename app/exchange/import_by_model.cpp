#include "exchange/import_by_model.h"

#include "exchange/exchange_dataset_fields.h"
#include "exchange/exchange_history.h"
#include "exchange/exchange_kinds.h"
#include "exchange/exchange_project.h"
#include "exchange/export_by_model.h"
#include "exchange/export_field_text.h"

#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "helpers/message_dialogs.h"
#include "platform/dataset/field.h"
#include "platform/rtl/format_settings.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace fer {

namespace {

// The fields an import never takes from a file, by the merged dataset's signature.
bool neverImported(const QString& signature, const QString& field)
{
    static const struct {
        const char* signature;
        const char* fields;
    } lists[] = {
        {"GEN", "GUID"}, {"ETD", "GUID"}, {"TAB", "GUID"}, {"KAN", "GUID"},
        {"CI", "GUID;Cable;Neutre;PE;NBCPHforce;NBCNforce;SNforce;NBCPEforce;SPEforce"},
        {"CONF", "GUID"}, {"CHE", "GUID"}, {"PAR", "GUID"}, {"PRE", "GUID"}, {"ASI", "ErroneTab"},
    };
    for (const auto& l : lists)
        if (signature.compare(QLatin1String(l.signature), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(l.fields).split(QLatin1Char(';')).contains(field, Qt::CaseInsensitive);
    return false;
}

// The key fields of a kind: by identifier, or by reference (joined by ";").
QStringList keyFields(const QString& code, bool byGuid)
{
    if (code == QLatin1String("ASI"))
        return {byGuid ? QStringLiteral("GUIDTab") : QStringLiteral("RepTab")};
    if (code == QLatin1String("ETD") || code == QLatin1String("PAR"))
        return {};
    if (byGuid)
        return {QStringLiteral("GUID")};
    if (code == QLatin1String("GEN"))
        return {QStringLiteral("Repere")};
    if (code == QLatin1String("TAB"))
        return {QStringLiteral("RepTab")};
    if (code == QLatin1String("KAN"))
        return {QStringLiteral("RepKan")};
    if (code == QLatin1String("CI"))
        return {QStringLiteral("RepCir"), QStringLiteral("TabAmont")};
    if (code == QLatin1String("CHE"))
        return {QStringLiteral("Tenant"), QStringLiteral("Aboutissant")};
    return {};
}

platform::TField* fieldOf(TJvKprFerDataset& ds, TJvKprFerDataset* conf, const QString& name)
{
    if (platform::TField* f = ds.FindField(name))
        return f;
    return conf ? conf->FindField(name) : nullptr;
}


bool isByteArray(const platform::TField& f)
{
    return f.DataType() == platform::TFieldType::ftBytes || f.DataType() == platform::TFieldType::ftVarBytes ||
           f.DataType() == platform::TFieldType::ftArray;
}

} // namespace

int TrimEmptyGridRows(const TExchangeRows& rows)
{
    auto empty = [&rows](int row1) {
        for (const QString& c : rows[row1 - 1])
            if (!c.trimmed().isEmpty())
                return false;
        return true;
    };
    const int last = int(rows.size());
    if (last == 0)
        return 0;
    if (!empty(last))
        return last;
    if (last == 1)
        return 0;
    int low = 1, high = last;
    while (high > low + 1) {
        const int probe = low + std::max((high - low) / 2, 1);
        if (empty(probe))
            high = probe;
        else
            low = probe;
    }
    return low == 1 && empty(1) ? 0 : low;
}

std::unique_ptr<TJvKprFerDataset> NewKindDataset(const QString& code)
{
    for (const TRecordDatasetDefinition& def : RecordDatasetDefinitions())
        if (code.compare(QLatin1String(def.signature), Qt::CaseInsensitive) == 0)
            return CreateRecordDataset(QLatin1String(def.name));
    return nullptr;
}

QString KindDisplayName(int kind)
{
    static const char* const names[] = {"informations", "sources", "tableaux", "canalisations préfabriquées",
                                        "circuits", "chemins de câbles", "paramètres", "ASI"};
    return kind >= 0 && kind < 8 ? QString::fromUtf8(names[kind]) : QString();
}

struct TImportByModel::TKindRun {
    int kind = -1;
    QString file;
    QStringList fields;
    TExchangeRows rows;
    std::unique_ptr<TJvKprFerDataset> merged, conf;
    std::vector<bool> toWrite;
    // By merged row: the positions of its changed fields, in the dataset and in the CONF dataset.
    std::vector<std::vector<std::uint16_t>> changed, changedConf;
    QStringList report;
};

TImportByModel::TImportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage)
    : FProject(project), FModels(models), FLanguage(std::move(dataLanguage))
{
    ShowMessage = [](const QString& msg) { ShowMessageEx(msg); };
}

TImportByModel::~TImportByModel() = default;

bool TImportByModel::mergeKind(const TImpExpModel& model, const QString& code, TKindRun& run)
{
    const TExchOptions options = ExchOptionsOf(model);
    run.merged = NewKindDataset(code);
    if (!run.merged)
        return false;
    if (code == QLatin1String("CI"))
        run.conf = NewKindDataset(QStringLiteral("CONF"));
    FProject.FillRecordDataset(*run.merged, run.conf.get(), nullptr, run.kind, model.CircAsso);
    run.toWrite.assign(size_t(run.merged->RecordCount()), false);
    run.changed.assign(size_t(run.merged->RecordCount()), {});
    run.changedConf.assign(size_t(run.merged->RecordCount()), {});
    auto cell = [&](const QStringList& row, const QString& name) {
        const int c = int(run.fields.indexOf(QRegularExpression(QRegularExpression::escape(name),
                                                                 QRegularExpression::CaseInsensitiveOption)));
        if (c < 0 || c >= row.size())
            return QString();
        TExchField f;
        f.Name = name;
        f.Kind = code;
        return GetExportFieldText(0, f, TExchFieldTexts{}, row[c], options).trimmed();
    };
    // Matched by identifier when the first row has one.
    const bool byGuid = !run.rows.isEmpty() && !cell(run.rows.first(), code == QLatin1String("ASI") ? QStringLiteral("GUIDTab")
                                                                                                    : QStringLiteral("GUID"))
                                                      .isEmpty();
    const QStringList keys = keyFields(code, byGuid);
    auto rowKey = [&](int row1) {
        run.merged->SetRecNo(row1);
        if (run.conf && run.conf->RecordCount() >= row1)
            run.conf->SetRecNo(row1);
        QStringList parts;
        for (const QString& k : keys) {
            platform::TField* f = byGuid && run.conf ? run.conf->FindField(k) : fieldOf(*run.merged, run.conf.get(), k);
            parts << (f ? f->AsString().trimmed() : QString());
        }
        return parts.join(QLatin1Char(';'));
    };
    QHash<QString, int> index;
    for (int r = 1; r <= run.merged->RecordCount(); ++r)
        index.insert(rowKey(r).toUpper(), r);
    int line = 0;
    for (const QStringList& row : run.rows) {
        ++line;
        int target = 0;
        if (keys.isEmpty()) {
            target = run.merged->RecordCount() > 0 ? 1 : 0;
        } else {
            QStringList parts;
            for (const QString& k : keys)
                parts << cell(row, k);
            target = index.value(parts.join(QLatin1Char(';')).toUpper(), 0);
            if (!target) {
                run.report << QStringLiteral("Ligne %1 : aucun élément du projet ne correspond à '%2', ligne non importée")
                                  .arg(line)
                                  .arg(parts.join(QLatin1Char(';')));
                continue;
            }
        }
        if (!target)
            continue;
        run.merged->SetRecNo(target);
        if (run.conf && run.conf->RecordCount() >= target)
            run.conf->SetRecNo(target);
        bool changed = false;
        for (int c = 0; c < run.fields.size() && c < row.size(); ++c) {
            TJvKprFerDataset* owner = run.merged.get();
            platform::TField* f = run.merged->FindField(run.fields[c]);
            if (!f && run.conf) {
                owner = run.conf.get();
                f = run.conf->FindField(run.fields[c]);
            }
            if (!f || isByteArray(*f) || neverImported(owner->Signature, f->FieldName))
                continue;
            try {
                TExchFieldTexts texts = ExchFieldTextsOf(*f, owner == run.conf.get() ? QStringLiteral("CONF") : code,
                                                         model.ExpLangue >= 1 && model.ListsAsTexts() ? FLanguage : QString());
                const QString oldText = f->AsString();
                const QString value = GetExportFieldText(0, ExchFieldOf(*f, code), texts, row[c], options);
                owner->Edit();
                f->SetText(value);
                if (f->AsString() == oldText) {
                    owner->Cancel();
                    continue;
                }
                owner->Post();
                changed = true;
                auto& positions = owner == run.conf.get() ? run.changedConf[size_t(target - 1)] : run.changed[size_t(target - 1)];
                if (std::find(positions.begin(), positions.end(), std::uint16_t(f->Index())) == positions.end())
                    positions.push_back(std::uint16_t(f->Index()));
            } catch (const std::exception&) {
                owner->Cancel();
            }
        }
        if (changed)
            run.toWrite[size_t(target - 1)] = true;
    }
    return true;
}

void TImportByModel::Execute(const TImpExpModel& model)
{
    DataOk = true;
    TreeOk = true;
    Updated = 0;
    const QStringList kinds = ExportKinds(model, false);
    if (kinds.isEmpty()) {
        if (ShowMessage)
            ShowMessage(QStringLiteral("Aucun nom de fichier de sortie !"));
        FProject.EndLog();
        return;
    }
    std::vector<TKindRun> runs;
    bool anyFile = false;
    // Phase one: every file read and merged into copies of the project's records.
    try {
        for (const QString& code : kinds) {
            TKindRun run;
            run.kind = ExchangeKindOf(code);
            run.file = ExchangeKindFileName(model, run.kind, FProject.ProjectFolder());
            if (!QFileInfo::exists(run.file)) {
                FProject.Log(QString(), QStringLiteral("Fichier %1 inexistant !").arg(run.file), 2);
                continue;
            }
            anyFile = true;
            run.fields = FModels.Fields(model.ID, code);
            FProject.Progress(QStringLiteral("Ouverture du fichier \"%1\"").arg(run.file), 0, 0);
            FProject.Log(QString(), QStringLiteral("Rapport d'importation du fichier '%1' d'après le modèle: %2").arg(run.file, model.Name), 5);
            QString error;
            if (!ReadExchangeFile(model, run.file, run.rows, &error)) {
                if (ShowMessage)
                    ShowMessage(error.isEmpty() ? QStringLiteral("Impossible d'ouvrir le fichier %1").arg(run.file) : error);
                DataOk = false;
                continue;
            }
            const int count = TrimEmptyGridRows(run.rows);
            if (count < int(run.rows.size())) {
                for (int r = count; r < run.rows.size(); ++r) {
                    bool filled = false;
                    for (const QString& c : run.rows[r])
                        filled = filled || !c.trimmed().isEmpty();
                    if (filled) {
                        FProject.Log(QString(), QStringLiteral("Lecture du fichier %1 arrêtée à la ligne %2 : une ligne vide la suit, "
                                                               "les lignes suivantes ne sont pas lues")
                                                    .arg(run.file)
                                                    .arg(count + (model.ExpTitre ? 1 : 0)),
                                     0);
                        break;
                    }
                }
                run.rows = run.rows.mid(0, count);
            }
            if (run.rows.isEmpty()) {
                FProject.Log(QString(), QStringLiteral("Fichier %1 vide !").arg(run.file), 2);
                continue;
            }
            if (run.kind >= 8)
                continue; // read, never applied
            FProject.Progress(QStringLiteral("Lecture des éléments importés"), 0, 0);
            if (mergeKind(model, code, run))
                runs.push_back(std::move(run));
        }
    } catch (...) {
        FProject.Progress(QString(), 0, 0);
        FProject.EndLog();
        throw;
    }
    // Phase two: the changed records written back in one undoable step.
    FProject.BeginUndo(QStringLiteral("Import"));
    {
    struct TEnd {
        TExchangeProject& p;
        ~TEnd() { p.EndUndo(); }
    } end{FProject};
    static const int writeOrder[] = {0, 1, 4, 2, 7, 3, 5, 6};
    FProject.Progress(QStringLiteral("Mise à jour des éléments importés"), 0, 0);
    for (int kind : writeOrder)
        for (TKindRun& run : runs) {
            if (run.kind != kind)
                continue;
            int written = 0;
            for (int r = 1; r <= int(run.toWrite.size()); ++r) {
                if (!run.toWrite[size_t(r - 1)])
                    continue;
                run.merged->SetRecNo(r);
                if (run.conf && run.conf->RecordCount() >= r)
                    run.conf->SetRecNo(r);
                try {
                    if (FProject.WriteBackRecord(kind, *run.merged, run.conf.get(), r, model.CircAsso,
                                                 run.changed[size_t(r - 1)], run.changedConf[size_t(r - 1)]))
                        ++written;
                } catch (const std::exception& e) {
                    run.report << QString::fromUtf8(e.what());
                }
            }
            Updated += written;
            for (const QString& line : run.report)
                FProject.Log(QString(), line, 0);
            FProject.Log(QString(), QStringLiteral("%1 %2 mis à jour").arg(written).arg(KindDisplayName(kind)), 2);
        }
    TreeOk = FProject.AfterImport();
    }
    FProject.Progress(QString(), 0, 0);
    FProject.EndLog();
    if (anyFile)
        AddExchangeEntry(FProject, model, int(TIOType::ioImportText), true, DataOk, TreeOk, false);
}

} // namespace fer

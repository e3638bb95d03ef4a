/*
 * Edits a working copy of one import/export model, together with the ordered field list of one
 * record kind at a time. SetKind writes the pending list, switches FKind and has Load read the new
 * kind's list from FModels; Add, Remove, Clear and Move then change that list in memory and raise
 * FModified. SaveFields writes the list only while that flag is up, whereas the options stay in
 * FModel until Close saves them.
 */
#include "exchange/export_options_model.h"

#include "controls/record_dataset.h"
#include "exchange/exchange_kinds.h"
#include "platform/dataset/field.h"

#include <algorithm>

namespace fer {

namespace {

// The kinds whose first three fields are the record's header, never exchanged.
bool HasHeader(const QString& code)
{
    for (const char* c : {"CI", "TAB", "KAN", "IND", "CHE", "ASI"})
        if (code.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Selecting the first kind goes through Load, so the construction alone can write default fields
// to FModels. When no kind qualifies, FKind stays empty and SaveFields writes nothing.
TExportOptionsModel::TExportOptionsModel(TImpExpModels& models, TImpExpModel model, bool alwaysAllow,
                                         std::function<QString(const QString&, const QString&)> label)
    : FModels(models), FModel(std::move(model)), FAlwaysAllow(alwaysAllow), FLabel(std::move(label))
{
    // A CSV file is always ";"-separated.
    if (FModel.tTypFic == 1 && FModel.Separateur != 2)
        FModel.Separateur = 2;
    const QStringList kinds = Kinds();
    if (!kinds.isEmpty())
        SetKind(kinds.first());
}

QStringList TExportOptionsModel::Kinds() const
{
    QStringList out;
    for (int k = 0; k < kExchangeKindCount; ++k)
        if (FModel.Kinds[size_t(k)] && !FModel.FileNames[size_t(k)].trimmed().isEmpty())
            out << ExchangeKindCode(k);
    return out;
}

TExportOptionsModel::TField TExportOptionsModel::Field(const QString& kind, const QString& name) const
{
    const QString label = FLabel ? FLabel(kind, name) : QString();
    return TField{kind, name, label.isEmpty() ? name : label};
}

void TExportOptionsModel::SetKind(const QString& code)
{
    if (code == FKind)
        return;
    // Must run before FKind changes, because SaveFields stores the list under FKind.
    SaveFields();
    FKind = code;
    Load();
}

void TExportOptionsModel::Load()
{
    FSelected.clear();
    FModified = false;
    if (FKind.isEmpty())
        return;
    QStringList names = FModels.Fields(FModel.ID, FKind);
    if (names.isEmpty()) {
        const QString code = FKind;
        FModels.AddDefaultFields(FModel.ID, code, [code](const QString& n) { return ExchangeKindFieldName(code, n); });
        names = FModels.Fields(FModel.ID, FKind);
    }
    TJvKprFerDataset* own = ExchangeKindDataset(FKind);
    // The stored list holds names only, so the dataset of each field is worked out again here; a
    // name found in both CI and CONF counts as CI.
    for (const QString& n : names) {
        // A circuit field that its own dataset lacks belongs to the compliance part.
        const bool conf = FKind == QLatin1String("CI") && own && !own->FindField(n) &&
                          ExchangeKindDataset(QStringLiteral("CONF")) &&
                          ExchangeKindDataset(QStringLiteral("CONF"))->FindField(n);
        FSelected.push_back(Field(conf ? QStringLiteral("CONF") : FKind, n));
    }
}

std::vector<TExportOptionsModel::TGroup> TExportOptionsModel::Available() const
{
    std::vector<TGroup> out;
    const auto group = [&](const QString& code, const QString& title) {
        TJvKprFerDataset* ds = ExchangeKindDataset(code);
        if (!ds)
            return;
        TGroup g{title, {}};
        // A header kind with 10 fields offers those at 3 to 9; CONF is not a header kind and
        // starts at 0.
        for (int i = HasHeader(code) ? 3 : 0; i < ds->FieldCount(); ++i)
            g.Fields.push_back(Field(code, ds->Field(i).FieldName));
        // Stable, so fields with equal labels keep the dataset's order.
        std::stable_sort(g.Fields.begin(), g.Fields.end(), [](const TField& a, const TField& b) {
            return QString::localeAwareCompare(a.Label, b.Label) < 0;
        });
        out.push_back(std::move(g));
        if (!CategoriesOf)
            return;
        for (const TExportCategory& cat : CategoriesOf(code)) {
            TGroup c{cat.Name, {}, cat.Id};
            for (const QString& name : cat.Fields)
                c.Fields.push_back(Field(code, name));
            out.push_back(std::move(c));
        }
    };
    group(FKind, QStringLiteral("Tous les champs"));
    if (FKind == QLatin1String("CI"))
        group(QStringLiteral("CONF"), QStringLiteral("Tous les champs (suite)"));
    return out;
}

void TExportOptionsModel::Add(const std::vector<TField>& fields, int row)
{
    if (ReadOnly() || fields.empty())
        return;
    // A row past the end appends as well: with 4 fields selected, 9 acts like -1.
    auto at = row < 0 || row > int(FSelected.size()) ? FSelected.end() : FSelected.begin() + row;
    FSelected.insert(at, fields.begin(), fields.end());
    FModified = true;
}

void TExportOptionsModel::Remove(std::vector<int> rows)
{
    if (ReadOnly())
        return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // From the bottom up, so that an erase does not shift the rows still to go: {3, 1, 3} erases
    // 3, then 1. Without the unique step above, the second 3 would take the field that had just
    // moved up.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it >= 0 && *it < int(FSelected.size())) {
            FSelected.erase(FSelected.begin() + *it);
            FModified = true;
        }
}

void TExportOptionsModel::Clear()
{
    if (ReadOnly() || FSelected.empty())
        return;
    FSelected.clear();
    FModified = true;
}

void TExportOptionsModel::Move(int from, int to)
{
    const int n = int(FSelected.size());
    if (ReadOnly() || from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const TField f = FSelected[size_t(from)];
    FSelected.erase(FSelected.begin() + from);
    // `to` counts in the list after the removal: moving 0 to 2 in A, B, C, D gives B, C, A, D.
    FSelected.insert(FSelected.begin() + to, f);
    FModified = true;
}

void TExportOptionsModel::Relabel()
{
    for (TField& f : FSelected) {
        const QString label = FLabel ? FLabel(f.Kind, f.Name) : QString();
        f.Label = label.isEmpty() ? f.Name : label;
    }
}

void TExportOptionsModel::SetLanguage(int localeId)
{
    SaveFields();
    FModel.ExpLangue = localeId;
    // International forces mode 2; another language only turns an unset mode 0 into 1, and keeps 1
    // or 2.
    if (localeId == 0)
        FModel.ExpListes = 2;
    else if (FModel.ExpListes == 0)
        FModel.ExpListes = 1;
}

void TExportOptionsModel::SaveFields()
{
    if (!FModified || FKind.isEmpty())
        return;
    QStringList names;
    for (const TField& f : FSelected)
        names << f.Name;
    FModels.SetFields(FModel.ID, FKind, names);
    FModified = false;
}

void TExportOptionsModel::Close()
{
    // Nothing is pending for a read-only model, since Add, Remove, Clear and Move return early on
    // it.
    SaveFields();
    if (!ReadOnly())
        FModels.Save(FModel);
}

} // namespace fer

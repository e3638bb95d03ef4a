#pragma once
// The rules of the window "Options de transfert" of one import/export model:
// its transfer options, the record kinds it exchanges and, for the kind shown,
// the fields offered (every field of the kind's record dataset, for circuits
// their compliance part too) and the ordered fields exchanged. A changed field
// list is written when another kind is shown and on closing; a model locked
// by the maker is read only unless every change is allowed.
#include "exchange/export_categories.h"
#include "exchange/impexp_models.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fer {

class TExportOptionsModel {
public:
    struct TField {
        QString Kind; // the dataset's code: the kind's, or CONF for a circuit's compliance part
        QString Name;
        QString Label;
    };
    // `label`: the label of a field of a dataset (code, name), empty for none.
    TExportOptionsModel(TImpExpModels& models, TImpExpModel model, bool alwaysAllow,
                        std::function<QString(const QString& code, const QString& name)> label);

    const TImpExpModel& Model() const { return FModel; }
    // The options as the controls change them (written by Close).
    TImpExpModel& Options() { return FModel; }
    bool ReadOnly() const { return FForceReadOnly || (FModel.VerouOrvo && !FAlwaysAllow); }
    // Shown read only whatever the model (the organiser's details).
    void SetReadOnly(bool value) { FForceReadOnly = value; }
    // The creation and deletion of records apply to imports only.
    bool ImportOptionsEnabled() const { return FModel.tExport == 1 || FModel.tExport == 2; }
    // The separator can be chosen for a text file only; CSV always takes ";".
    bool SeparatorEnabled() const { return FModel.tTypFic == 0; }
    bool SeparatorVisible() const { return FModel.tTypFic == 0 || FModel.tTypFic == 1; }

    // The codes of the kinds the model exchanges with a file name, in kind order.
    QStringList Kinds() const;
    QString CurrentKind() const { return FKind; }
    // Shows another kind: the pending list is written first; the kind's
    // defaults are written when it has no field yet.
    void SetKind(const QString& code);

    // The fields offered for the current kind: "Tous les champs" of the
    // kind's dataset, sorted by label, then the kind's categories with their
    // fields in order; for CI then "Tous les champs (suite)" with the CONF
    // fields and the CONF categories.
    struct TGroup {
        QString Title;
        std::vector<TField> Fields;
        int Id = 0; // the category's; 0 for a root
    };
    // The categories of a kind code (none set: no category is offered).
    std::function<std::vector<TExportCategory>(const QString& code)> CategoriesOf;
    std::vector<TGroup> Available() const;
    const std::vector<TField>& Selected() const { return FSelected; }

    // Adds fields before `row` (appended when -1); duplicates are kept.
    void Add(const std::vector<TField>& fields, int row = -1);
    void Remove(std::vector<int> rows);
    void Clear();
    void Move(int from, int to);
    bool Modified() const { return FModified; }

    // The export language: 0 "International" (lists go as codes), else a
    // locale id (a model with no list mode then lists texts). The pending
    // field list is written first; the labels are read again.
    void SetLanguage(int localeId);
    // The labels of the fields shown read again (after a change of language).
    void Relabel();

    // Writes the pending field list and the options.
    void Close();

private:
    void SaveFields();
    void Load();
    TField Field(const QString& kind, const QString& name) const;

    TImpExpModels& FModels;
    TImpExpModel FModel;
    bool FAlwaysAllow = false;
    bool FForceReadOnly = false;
    std::function<QString(const QString&, const QString&)> FLabel;
    QString FKind;
    std::vector<TField> FSelected;
    bool FModified = false;
};

} // namespace fer

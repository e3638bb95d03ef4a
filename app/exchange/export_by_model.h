#pragma once
// The export of a project through an import/export model: one file per kind
// the model ticks and names, its columns the model's fields of the kind, its
// rows the project's records of the kind (the circuits restricted to the
// distributions chosen in the scope), each cell the field's text as the
// model writes it (export_field_text.h); a written file is logged, a file
// that cannot be written is reported and the other kinds still written.
#include "exchange/exchange_files.h"
#include "exchange/impexp_models.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace fer {

class TExchangeProject;
class TJvKprFerDataset;

// The kind codes a model exports, in order: ETD, GEN, TAB, ASI, KAN, CI,
// CHE, PAR, then PJ and NR for an export; only ticked kinds with a file name.
QStringList ExportKinds(const TImpExpModel& model, bool exporting);
// A kind's file: its base name with the model's file type's extension, in `folder` when relative.
QString ExchangeKindFileName(const TImpExpModel& model, int kind, const QString& folder);

// The cell texts of a filled kind: with the model's title row when it has
// one, then one row per record; a field the datasets lack gives "Deprecated".
// `columns` receives what each column holds: the figures of a number field
// (an integer or a real), or texts.
TExchangeRows ExportKindRows(TExchangeProject& project, const TImpExpModel& model, const QString& code,
                             const QStringList& fields, TJvKprFerDataset& dataset, TJvKprFerDataset* conf,
                             const QString& language, QStringList* titles = nullptr,
                             TExchangeColumns* columns = nullptr);

class TExportByModel {
public:
    TExportByModel(TExchangeProject& project, TImpExpModels& models, QString dataLanguage);

    // The scope: none when cancelled, an empty list for every distribution,
    // else the references chosen. Not set: every distribution.
    std::function<std::optional<QStringList>()> AskScope;
    // Messages (the program's message box by default).
    std::function<void(const QString&)> ShowMessage;

    // Writes the model's files; `interactive`: the scope may be asked. Adds
    // the journal's export entry in every case.
    void Execute(const TImpExpModel& model, bool interactive);

    bool DataOk = true;
    bool Partial = false;
    QStringList Written;

private:
    TExchangeProject& FProject;
    TImpExpModels& FModels;
    QString FLanguage;
};

// Appends the journal entry of a run of a model: status 1, or for an import
// 2 when its data failed plus 4 when the project's tree was left inconsistent.
void AddExchangeEntry(TExchangeProject& project, const TImpExpModel& model, int ioType, bool importing, bool dataOk,
                      bool treeOk, bool partial);

} // namespace fer

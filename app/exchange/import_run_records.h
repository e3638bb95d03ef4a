#pragma once
// The records as an import by model's runs leave them, for the names of
// other records its rows give (import_named_records.h): each kind's merged
// rows (the project's records with the rows' values, and the new records)
// where the kind is imported, the project's records otherwise, all looked up
// by the one name rule (record_names.h). The distribution of each circuit
// and the feeders of each distribution are gathered once and follow what
// the run takes.
#include "exchange/import_kind_run.h"
#include "exchange/import_named_records.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace fer {

class TProjectDocument;

class TRunRecords final : public TImportedRecords {
public:
    TRunRecords(std::vector<TImportKindRun>& runs, TProjectDocument* doc);

    QString Board(QStringView name) const override;
    QString Trunking(QStringView name) const override;
    QString Circuit(QStringView name) const override;
    QString Supply(QStringView name) const override;
    QString RouteEnd(QStringView name) const override;
    QString DistributionOf(QStringView mark) const override;
    QStringList FeedersOf(QStringView distribution) const override;

    // The circuit `mark` is now on `distribution`.
    void Moved(const QString& mark, const QString& distribution);
    // The circuit `mark` feeds `fed` instead of `before`.
    void Feeds(const QString& mark, const QString& before, const QString& fed);

private:
    // The name the project gives the record of `kind` that `name` names.
    QString project(int kind, QStringView name) const;
    void gatherProject();
    void gatherNames();
    void gatherTree();

    TProjectDocument* FDoc;
    std::array<const TImportKindRun*, 8> FRuns{};
    // By RecordNameKey: the boards, trunkings and supplies as the rows leave them.
    QHash<QString, QString> FBoards, FTrunkings, FSupplies;
    // By RecordNameKey: the project's boards, trunkings and (when the
    // circuits are not imported) circuits, as the project holds their names.
    QHash<QString, QString> FProjectBoards, FProjectTrunkings, FProjectCircuits;
    TRecordNames FRouteEnds;
    // By RecordNameKey of a circuit: its distribution; of a distribution: the
    // circuits whose "RepAval" names it, and the feeders its record names.
    QHash<QString, QString> FDistributionOf;
    QHash<QString, QStringList> FFedByCircuits, FFedByRecords;
};

} // namespace fer

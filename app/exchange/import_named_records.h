#pragma once
// The names of other records an import's rows give: the board or busbar
// trunking a circuit is on ("TabAmont"), the distribution it feeds
// ("RepAval"), the busbar it makes ("JdBAval"), a distribution's feeders
// ("CircAmontN", "CircAmontS", "CircAmontKan"), a UPS's board ("RepTab") and
// a cable route's ends ("Tenant", "Aboutissant"). Each kind of reference is
// taken by a function of its own, against the records as the import leaves
// them (its own rows, then the project): as the record it names holds its
// name (record_names.h), or refused with the reason its row says. The
// upstream busbar ("JdbAmont") is taken once the boards are, by the run.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace fer {

// The records as the import leaves them, looked up by the one name rule;
// each lookup gives the name as its record holds it, empty when none.
class TImportedRecords {
public:
    virtual ~TImportedRecords() = default;
    virtual QString Board(QStringView name) const = 0;
    virtual QString Trunking(QStringView name) const = 0;
    // A circuit (receiver kind 1 to 10) by its mark.
    virtual QString Circuit(QStringView name) const = 0;
    virtual QString Supply(QStringView name) const = 0;
    // An end of a cable route of the project or of the file.
    virtual QString RouteEnd(QStringView name) const = 0;
    // The distribution the circuit `mark` is on; the circuits and supplies
    // that feed `distribution`.
    virtual QString DistributionOf(QStringView mark) const = 0;
    virtual QStringList FeedersOf(QStringView distribution) const = 0;
};

// Whether the circuit `mark` feeds `distribution` or a distribution above it.
bool FeedsFromAbove(const TImportedRecords& records, const QString& mark, const QString& distribution);
// Whether `distribution` is `board` or a distribution above it.
bool IsOrIsAbove(const TImportedRecords& records, const QString& distribution, const QString& board);

// What a name given becomes: the name taken, or (nothing taken) the reason
// its row says ("ne nomme aucun tableau de l'affaire" ...).
struct TNameTaken {
    QString Taken;
    QString Refusal;
    bool IsTaken() const { return Refusal.isEmpty(); }
};

// The board or busbar trunking the circuit `mark` is put on: a distribution
// of the import; never the distribution the circuit feeds nor one under it.
TNameTaken TakeCircuitBoard(const TImportedRecords& records, QStringView given, const QString& mark, bool isNew);
// The distribution fed by the circuit `mark` of receiver kind `receiver` on
// `board`, which feeds `held` now: a board for a feeder of a board or of a
// transformer (6, 9), a busbar trunking for one of a trunking (7), none for
// the others; never emptied, never the circuit's own distribution nor one
// above it.
TNameTaken TakeDistributionFed(const TImportedRecords& records, int receiver, QStringView given, const QString& mark,
                               const QString& board, const QString& held);
// The busbar a circuit makes: only a busbar circuit (10) makes one, under the name it gives.
TNameTaken TakeBusbarMade(int receiver, QStringView given);
// A name given for an associated circuit (its circuit, its busbar): taken as
// given, which is that circuit's own way of naming them.
TNameTaken TakeAssociatedName(QStringView given, const QString& held);
// A distribution's feeder: the circuit or the supply it names as that record
// holds it; a name that names none stays as given, for the checks to refuse
// its row (an upstream feeder not found).
TNameTaken TakeFeeder(const TImportedRecords& records, QStringView given);
// A UPS's board: a board of the import.
TNameTaken TakeUpsBoard(const TImportedRecords& records, QStringView given);
// A cable route's end: as a route of the project or of the file spells that
// place; a new place as given.
TNameTaken TakeRouteEnd(const TImportedRecords& records, QStringView given);

} // namespace fer

#pragma once
// The exchange journal of a project: its prints, imports and exports, one row
// each of the table ExchangeHistory in the project's configuration database,
// so that the journal travels inside the project file.
//
// Writers fill a TExchangeHistory (IONum -1, the kind, the model, the file
// name, the date, the status, the subject, whether the exchange was partial)
// and call AddEntry after a successful exchange; the entry's revision index,
// author and comment are always the journal's own (the project's index, the
// program's user, empty), and a date left at 0 is now. Absolute file names
// are stored relative to the known folders and the project's folder and come
// back expanded. An entry marks the project modified, a print's or an
// export's excepted (LeavesProjectAsItWas).
//
// Undoing an import cancels its entry (CancelLastEntry); a cancelled entry
// stays in the table and is still counted and listed.
#include "records/exchange_history_record.h"

#include <QObject>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTemporaryDir;

namespace platform {
class SqlConnection;
}

namespace fer {

// A set of exchange kinds: bit n stands for TIOType n.
using TIOTypes = std::uint16_t;
constexpr TIOTypes IOTypes(TIOType t) { return TIOTypes(1u << unsigned(t)); }
constexpr TIOTypes kAllIOTypes = 32767;

// The label of a kind in the journal's Type column ("Inconnu" ...
// "Export-MDB"); empty for the kinds 10 to 14.
QString IOTypeLabel(TIOType type);
// The heading of a kind's group in the grouped grid: its label, and a
// name for the kinds the Type column leaves blank.
QString IOTypeGroupLabel(TIOType type);
// Whether an exchange of that kind leaves its project as it was: a print, or
// an export (the project is read, not changed); an import changes it.
bool LeavesProjectAsItWas(TIOType type);

// The label of an outcome code 0..4 ("Aucun" ... "Erreurs-Données/Structure"); empty otherwise.
QString IOStatusLabel(int status);

class TGestionExchangeHistory : public QObject {
    Q_OBJECT
public:
    // What the journal asks of its project, each optional: the connection to
    // its configuration database (none: the journal keeps its entries in a
    // scratch database of its own), the project's folder, its global revision
    // index, and a call marking the project modified.
    struct THost {
        std::function<platform::SqlConnection*()> Connection;
        std::function<QString()> ProjectFolder;
        std::function<QString()> IndiceG;
        std::function<void()> SetModified;
    };
    explicit TGestionExchangeHistory(QObject* owner = nullptr, THost host = {});
    ~TGestionExchangeHistory() override;

    // Writes an entry: IONum below 1 appends one numbered after the highest;
    // otherwise entry IONum is rewritten (appended under that number when
    // missing). An empty IOGUID gets a new one. Marks the project modified
    // unless the entry is a print's or an export's.
    void AddEntry(TExchangeHistory entry);
    // Deletes entry `index`.
    void DelEntry(int32_t index);
    // Deletes the entry of that kind with the highest number.
    void DelLastEntry(TIOType type);
    // Marks cancelled the not yet cancelled entry of that kind with the
    // highest number; nothing when there is none.
    void CancelLastEntry(TIOType type);
    // The highest entry number, 0 for an empty journal.
    int32_t LastEntryNum();
    // The entries whose kind is in the set, cancelled ones included.
    int NbEntryOf(TIOTypes kinds);
    int NbEntryOf(TIOType type) { return NbEntryOf(IOTypes(type)); }
    // The stored (relative) file names of the entries of those kinds, by
    // increasing date, duplicates kept; none when nothing matches.
    std::optional<QStringList> ListeFichiers(TIOTypes kinds);
    // The subject of the latest entry for that stored file name and kind
    // (any kind for ioInconnu); empty when none.
    QString GetLastObjetOfFileName(const QString& fileName, TIOType type);
    // Every entry by number, file names expanded.
    std::vector<TExchangeHistory> Entries();
    // The entries of those kinds by number, file names expanded.
    std::vector<TExchangeHistory> EntriesOf(TIOTypes kinds);

    // The connection the journal's table is in (opened when needed).
    platform::SqlConnection& Connection();
    // The expanded form of a stored file name, and the stored form of a file name.
    QString ExpandedFileName(const QString& stored);
    QString StoredFileName(const QString& fileName);
    void MarkModified();

    // The journal of a project document (made on first use, freed with the
    // document). A project document gives the journal its configuration
    // database, folder, revision index and modified flag.
    static TGestionExchangeHistory& Of(QObject* document);

private:
    std::vector<TExchangeHistory> select(const QString& where, const QVariantList& values);
    THost FHost;
    std::unique_ptr<QTemporaryDir> FScratchDir;
    std::unique_ptr<platform::SqlConnection> FScratch;
};

// Bit set of the kinds listed for a history view, as the journal window
// shows them for a caller's kind: every kind for ioInconnu, the prints
// together, the text exchanges together, the others alone; 0 for the kinds
// that have no view (9 and 14).
TIOTypes ExchangeHistoryViewKinds(TIOType view);

} // namespace fer

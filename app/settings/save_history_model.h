#pragma once
// The save history of a project as its dialog edits it: the rows of the
// table SaveHistory of the project's local database, their notes, and the
// deletion of rows, all inside one transaction that OK commits and Cancel
// rolls back, so that nothing reaches the project unless the user confirms.
#include <QString>
#include <QVariant>

#include <vector>

namespace platform {
class SqlConnection;
}

namespace fer {

struct TSaveHistoryLine {
    qint64 IDVersion = 0;
    QString ExeVersion;
    int SaveType = 0;
    QString IndiceG;
    double DateMaj = 0;
    int Advancement = 0;
    QString UserName, UserInitials, Note;
};

class TSaveHistoryModel {
public:
    // Opens the transaction; a table without its note column gets one inside
    // it. Raises the database's error when the table cannot be read.
    explicit TSaveHistoryModel(platform::SqlConnection& db);
    ~TSaveHistoryModel();
    TSaveHistoryModel(const TSaveHistoryModel&) = delete;
    TSaveHistoryModel& operator=(const TSaveHistoryModel&) = delete;

    const std::vector<TSaveHistoryLine>& Rows() const { return FRows; }
    void SetNote(int row, const QString& note);
    // Rows by 0-based index, in any order.
    void DeleteRows(std::vector<int> rows);
    void ClearHistory();
    bool Modified() const { return FModified; }

    // OK: the history changed when a note did or the count of rows did; committed.
    bool Accept();
    // Cancel: nothing of the dialog's stays.
    void Reject();

private:
    void Load();
    platform::SqlConnection& FDb;
    std::vector<TSaveHistoryLine> FRows;
    int FRowCount = 0;
    bool FModified = false;
    bool FOpen = false;
};

// "Création", "Conversion", "Mise à jour"; nothing for 0.
QString SaveTypeText(int saveType);

} // namespace fer

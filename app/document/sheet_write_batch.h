#pragma once
// While a batch is open on a thread, the enclosure sheets written into a
// project database (MajInfArmoire) go into one transaction on it, begun with
// the first sheet written and committed as the outermost batch ends: a
// calculation run writes the sheet of board after board, each otherwise its
// own transaction (a journal made and removed on the disk). The connection
// reads what the batch wrote as it stands. A sheet written into another
// database first commits what the batch holds on the first. A commit that
// fails goes to the log, and the batch's sheets are not written; the next run
// writes them. A batch is opened by code that outlives the connection's
// transaction: the connection stays open until the batch ends.
namespace platform {
class SqlConnection;
}

namespace fer {

class TSheetWriteBatch {
public:
    TSheetWriteBatch();
    ~TSheetWriteBatch();
    TSheetWriteBatch(const TSheetWriteBatch&) = delete;
    TSheetWriteBatch& operator=(const TSheetWriteBatch&) = delete;
};

// A sheet is about to be written into `db`: with a batch open, the write joins
// its transaction (begun now when none runs yet); without one, nothing.
void JoinSheetWriteBatch(platform::SqlConnection& db);

// What the open batch holds goes to its database now; the batch stays open and
// its next sheet begins another transaction. A run that waits for the user
// (paused, stopped on an error, its go-to opening a circuit sheet) leaves no
// transaction open meanwhile.
void FlushSheetWriteBatch();

} // namespace fer

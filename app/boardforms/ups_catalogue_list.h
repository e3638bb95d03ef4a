#pragma once
// "Choix ASI": the references of one UPS catalogue in a read-only grid; the
// caller reads the chosen row after OK (or a double click).
#include "platform/sql/sql_recordset.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace platform {
class SqlConnection;
}

namespace fer {

class TListeASI : public QDialog {
public:
    explicit TListeASI(QWidget* parent = nullptr);
    ~TListeASI() override;
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 2016;

    // Lists the active references of `catalogue`. The voltage, earthing
    // system and contents are the UPS's own; they do not filter the list.
    void FirstInit(platform::SqlConnection& db, const QString& catalogue, int tension, int regimeNeutre, int contenu);
    // The row of `reference` becomes the current one (letter case ignored).
    void SetFocusedReference(const QString& reference);
    // The current row of the list; none when the list is empty.
    const platform::SqlRecordset* CurrentRow();

    QTableWidget* cxGrid1 = nullptr;
    QLabel* LblCatalogue = nullptr;

private:
    platform::SqlRecordset FRows;
};

} // namespace fer

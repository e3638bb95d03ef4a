#pragma once
// The journal window's rules without the window: the rows of one view of the
// exchange journal, the three texts the user may edit (recipient, subject,
// comment), the deletion of rows, all inside one transaction of the
// project's configuration database that OK commits and any other close rolls
// back, and how each view is laid out.
#include "exchange/exchange_history.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

// Columns of the journal window, in order.
enum class TExchangeHistoryColumn {
    Num, GUID, Type, Modele, Fichier, Date, Indice, Etat, Auteur, Destinataire, Objet, Commentaire, Partiel, Annule,
    Count
};

// How one view of the journal shows: the kinds it lists (none: the list
// stays closed), whether it has the grouping menu, the hidden columns, the
// caption of the file column, the text added to the title, whether its groups
// open expanded, and whether it keeps the grouping choice the user makes.
struct TExchangeHistoryView {
    TIOTypes Kinds = 0;
    bool PopupMenu = true;
    std::vector<TExchangeHistoryColumn> Hidden;
    QString FileCaption;
    QString TitleSuffix;
    bool ExpandAll = false;
    // The view shows its rows ungrouped whatever the stored choice.
    bool StartsUngrouped = false;
    // The user's grouping choice in this view is stored for the next opening.
    bool StoresGrouping = true;
};
TExchangeHistoryView ExchangeHistoryViewOf(TIOType view);
// The column captions, "Num" to "Annulé".
QStringList ExchangeHistoryCaptions();

class TExchangeHistoryModel {
public:
    // Opens the transaction and reads the view's rows, sorted by kind then by
    // model name. The database's errors reach the caller.
    TExchangeHistoryModel(TGestionExchangeHistory& journal, TIOType view);
    ~TExchangeHistoryModel();
    TExchangeHistoryModel(const TExchangeHistoryModel&) = delete;
    TExchangeHistoryModel& operator=(const TExchangeHistoryModel&) = delete;

    TIOType View() const { return FView; }
    const TExchangeHistoryView& Layout() const { return FLayout; }
    const std::vector<TExchangeHistory>& Rows() const { return FRows; }
    // Only Destinataire (50), Objet (100) and Commentaire (512) are edited; texts are cut to their width.
    void SetText(int row, TExchangeHistoryColumn column, const QString& text);
    // Rows by 0-based index, in any order.
    void DeleteRows(std::vector<int> rows);
    void ClearHistory();
    // The number of rows the window shows once open (group rows included).
    void SetShownRowCount(int count) { FRowCount = count; }
    bool Modified() const { return FModified; }

    // OK, with the number of rows the window shows now: the journal changed
    // when a text did or that number did; committed, the project marked
    // modified when it changed.
    bool Accept(int shownRowCount);
    // Any other close: nothing of the window's stays.
    void Reject();

private:
    TGestionExchangeHistory& FJournal;
    TIOType FView;
    TExchangeHistoryView FLayout;
    std::vector<TExchangeHistory> FRows;
    int FRowCount = 0;
    bool FModified = false;
    bool FOpen = false;
};

} // namespace fer

/*
 * Turns a view kind into a layout and runs one editing session over the journal rows of that view.
 * The constructor begins a transaction and loads the rows; edits and deletions then go straight to
 * the table and to the copy in memory, so the two stay in step. Accept commits and Reject rolls
 * back, and FOpen records that one of them is still due. A model destroyed while FOpen is set
 * rolls back.
 */
#include "exchange/exchange_history_model.h"

#include "platform/sql/sql_connection.h"

#include <algorithm>

namespace fer {

TExchangeHistoryView ExchangeHistoryViewOf(TIOType view)
{
    using C = TExchangeHistoryColumn;
    using enum TIOType;
    TExchangeHistoryView v;
    v.Kinds = ExchangeHistoryViewKinds(view);
    // Hidden in every view; the cases below only add to this list.
    v.Hidden = {C::Num, C::GUID, C::Type};
    switch (view) {
    case ioInconnu:
        v.FileCaption = QStringLiteral("Fichier/Dossier/Imprimante");
        break;
    case ioPrinter:
    case ioFile:
        v.Hidden.push_back(C::Annule);
        v.FileCaption = QStringLiteral("Imprimante/Port");
        v.TitleSuffix = QStringLiteral(" - Impression");
        break;
    case ioImportText:
    case ioExportText:
    case ioExportImplant:
        if (view == ioImportText)
            v.Hidden.push_back(C::Destinataire);
        v.FileCaption = QStringLiteral("Dossier");
        v.TitleSuffix = view == ioImportText   ? QStringLiteral(" - Import texte")
                        : view == ioExportText ? QStringLiteral(" - Export texte")
                                               : QStringLiteral(" - Export Implantation");
        break;
    case ioImportImplant:
    case ioImportSPAC:
    case ioImportFBIM:
        v.PopupMenu = false;
        v.Hidden.insert(v.Hidden.end(), {C::Modele, C::Destinataire});
        v.FileCaption = view == ioImportSPAC ? QStringLiteral("Dossier") : QStringLiteral("Fichier");
        v.TitleSuffix = view == ioImportImplant ? QStringLiteral(" - Import Implantation")
                        : view == ioImportSPAC  ? QStringLiteral(" - Import SPAC")
                                                : QStringLiteral(" - Import Ferlan BIM");
        break;
    case ioExportGraphic:
        v.PopupMenu = false;
        v.Hidden.push_back(C::Annule);
        v.TitleSuffix = QStringLiteral(" - Export graphique");
        break;
    case ioImportHT:
        v.PopupMenu = false;
        v.Hidden.insert(v.Hidden.end(), {C::Annule, C::Modele, C::Destinataire, C::Partiel});
        v.TitleSuffix = QStringLiteral(" - Import Affaire Ferlan HT");
        break;
    case ioExportXML:
    case ioExportArcFlash:
        v.Hidden.insert(v.Hidden.end(), {C::Modele, C::Annule, C::Partiel});
        v.FileCaption = QStringLiteral("Dossier");
        v.TitleSuffix = view == ioExportXML ? QStringLiteral(" - Export XML Neutre") : QStringLiteral(" - Export Arc Flash");
        break;
    default:
        break;
    }
    // Reached by the graphic export, the HT import and the kinds without a case of their own.
    if (v.FileCaption.isEmpty())
        v.FileCaption = QStringLiteral("Fichier/Dossier");
    const int k = int(view);
    // The three flags are set independently by kind number: 10 is both expanded and ungrouped,
    // while 13 is expanded but its grouping choice is not stored.
    v.ExpandAll = k <= 4 || k == 6 || k == 10 || k == 12 || k == 13;
    v.StartsUngrouped = k == 5 || (k >= 7 && k <= 11) || k == 14;
    v.StoresGrouping = k <= 4 || k == 6 || k == 12;
    return v;
}

QStringList ExchangeHistoryCaptions()
{
    // The order must follow TExchangeHistoryColumn, one caption for each value before Count.
    return {QStringLiteral("Num"),         QStringLiteral("GUID"),         QStringLiteral("Type"),
            QStringLiteral("Modèle"),      QStringLiteral("Fichier/Dossier"), QStringLiteral("Date"),
            QStringLiteral("Indice de révision"), QStringLiteral("Etat"),   QStringLiteral("Auteur"),
            QStringLiteral("Destinataire"), QStringLiteral("Objet"),        QStringLiteral("Commentaire"),
            QStringLiteral("Partiel"),     QStringLiteral("Annulé")};
}

TExchangeHistoryModel::TExchangeHistoryModel(TGestionExchangeHistory& journal, TIOType view)
    : FJournal(journal), FView(view), FLayout(ExchangeHistoryViewOf(view))
{
    platform::SqlConnection& db = FJournal.Connection();
    db.beginTransaction();
    FOpen = true;
    try {
        // The destructor does not run when a constructor throws, so a failed read has to roll back
        // here.
        FRows = FJournal.EntriesOf(FLayout.Kinds);
    } catch (...) {
        db.rollback();
        FOpen = false;
        throw;
    }
    // EntriesOf returns rows by number and the sort is stable, so entries of the same kind and
    // model stay in number order.
    std::stable_sort(FRows.begin(), FRows.end(), [](const TExchangeHistory& a, const TExchangeHistory& b) {
        if (a.IOType != b.IOType)
            return a.IOType < b.IOType;
        return a.IOModele.text().compare(b.IOModele.text(), Qt::CaseInsensitive) < 0;
    });
    // Baseline for Accept; a window that also shows group rows must replace it through
    // SetShownRowCount, or those rows would count as a change.
    FRowCount = int(FRows.size());
}

TExchangeHistoryModel::~TExchangeHistoryModel()
{
    if (FOpen)
        Reject();
}

void TExchangeHistoryModel::SetText(int row, TExchangeHistoryColumn column, const QString& text)
{
    if (row < 0 || row >= int(FRows.size()))
        return;
    TExchangeHistory& e = FRows[size_t(row)];
    QString value;
    const char* name = nullptr;
    switch (column) {
    case TExchangeHistoryColumn::Destinataire:
        // Cut before comparing: adding a 51st character to a 50-character recipient leaves the
        // value equal, so nothing is written or marked modified.
        value = text.left(50);
        if (value == e.IODestinataire.text())
            return;
        e.IODestinataire.setText(value);
        name = "IODestinataire";
        break;
    case TExchangeHistoryColumn::Objet:
        value = text.left(100);
        if (value == e.IOObjet.text())
            return;
        e.IOObjet.setText(value);
        name = "IOObjet";
        break;
    case TExchangeHistoryColumn::Commentaire:
        value = text.left(512);
        if (value == e.IOCommentaire.text())
            return;
        e.IOCommentaire.setText(value);
        name = "IOCommentaire";
        break;
    default:
        return;
    }
    // A column name cannot be a bound parameter, so it is inserted from the literals above; the
    // text and the entry number are bound.
    FJournal.Connection().execute(QStringLiteral("UPDATE ExchangeHistory SET %1 = ? WHERE IONum = ?").arg(QLatin1String(name)),
                                  {value, e.IONum});
    FModified = true;
}

void TExchangeHistoryModel::DeleteRows(std::vector<int> rows)
{
    // Indices are made unique and taken from the highest down, because each erase shifts the rows
    // after it. With {3, 1, 3}, row 3 goes and then row 1; a second pass on 3 would have removed
    // its neighbour. FModified is not touched here: Accept notices deletions by the row count.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (*it < 0 || *it >= int(FRows.size()))
            continue;
        FJournal.DelEntry(FRows[size_t(*it)].IONum);
        FRows.erase(FRows.begin() + *it);
    }
}

void TExchangeHistoryModel::ClearHistory()
{
    std::vector<int> all(FRows.size());
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = int(i);
    DeleteRows(all);
}

bool TExchangeHistoryModel::Accept(int shownRowCount)
{
    // Opened with 12 rows shown and closed with 11, the journal counts as modified even if no text
    // was edited.
    if (shownRowCount != FRowCount)
        FModified = true;
    // FOpen is cleared only after the commit returns, so if it throws, the destructor still rolls
    // back.
    if (FOpen) {
        FJournal.Connection().commit();
        FOpen = false;
    }
    if (FModified)
        FJournal.MarkModified();
    return FModified;
}

void TExchangeHistoryModel::Reject()
{
    if (FOpen) {
        FJournal.Connection().rollback();
        FOpen = false;
    }
}

} // namespace fer

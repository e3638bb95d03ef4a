#pragma once
// The context menu of the document-date pickers: "Date du jour", "Date de
// création de l'affaire" and "Date du dernier indice", the last enabled only
// when the project has a revision index.
#include <QStringList>
#include <functional>

class QDateEdit;
class QMenu;

namespace fer {

enum class TDocumentDateChoice { dcToday, dcCreation, dcLastRevision };

// The project's dates the menu offers (0: none).
struct TDocumentDates {
    double creation = 0;
    double lastRevision = 0;
};

// The date a choice gives, 0 when the project has none; today is `today`.
double DocumentDateOf(TDocumentDateChoice choice, const TDocumentDates& dates, double today);

// Fills `menu` with the three entries; a chosen entry with a date calls `chosen`.
void FillDocumentDateMenu(QMenu& menu, const TDocumentDates& dates, const std::function<void(double)>& chosen);

// Gives `picker` that menu, the dates read when it opens; a choice sets the
// picker's date and calls `chosen` (if set) with it.
void AttachDocumentDateMenu(QDateEdit& picker, std::function<TDocumentDates()> dates,
                            std::function<void(double)> chosen = {});

} // namespace fer

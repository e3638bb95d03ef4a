/*
 * Resolves a menu choice to a date held as a double, where 0 means none. AttachDocumentDateMenu
 * builds a new menu at each request and hands FillDocumentDateMenu a callback that sets the picker
 * first, then tells the caller.
 */
#include "print/documents/document_date_menu.h"

#include "platform/rtl/date_time.h"

#include <QDateEdit>
#include <QMenu>

namespace fer {

double DocumentDateOf(TDocumentDateChoice choice, const TDocumentDates& dates, double today)
{
    switch (choice) {
    case TDocumentDateChoice::dcToday: return today;
    // A negative date counts as none too.
    case TDocumentDateChoice::dcCreation: return dates.creation > 0 ? dates.creation : 0;
    case TDocumentDateChoice::dcLastRevision: return dates.lastRevision > 0 ? dates.lastRevision : 0;
    }
    return 0;
}

void FillDocumentDateMenu(QMenu& menu, const TDocumentDates& dates, const std::function<void(double)>& chosen)
{
    const auto add = [&](const QString& caption, TDocumentDateChoice choice) {
        QAction* action = menu.addAction(caption);
        // dates is captured by value, while today's date is read when the entry is triggered.
        QObject::connect(action, &QAction::triggered, &menu, [dates, choice, chosen] {
            const double value = DocumentDateOf(choice, dates, platform::Date());
            // The creation entry stays enabled without a date; choosing it then does nothing.
            if (value > 0 && chosen)
                chosen(value);
        });
        return action;
    };
    add(QStringLiteral("Date du jour"), TDocumentDateChoice::dcToday);
    add(QStringLiteral("Date de création de l'affaire"), TDocumentDateChoice::dcCreation);
    add(QStringLiteral("Date du dernier indice"), TDocumentDateChoice::dcLastRevision)
        ->setEnabled(dates.lastRevision > 0);
}

void AttachDocumentDateMenu(QDateEdit& picker, std::function<TDocumentDates()> dates,
                            std::function<void(double)> chosen)
{
    // customContextMenuRequested is emitted only under this policy.
    picker.setContextMenuPolicy(Qt::CustomContextMenu);
    QDateEdit* edit = &picker;
    QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, dates, chosen](const QPoint& at) {
        QMenu menu(edit);
        FillDocumentDateMenu(menu, dates ? dates() : TDocumentDates{}, [edit, chosen](double value) {
            edit->setDate(platform::DateTimeToQDateTime(value).date());
            if (chosen)
                chosen(value);
        });
        // exec blocks until the menu closes, so the local menu outlives the choice.
        menu.exec(edit->mapToGlobal(at));
    });
}

} // namespace fer

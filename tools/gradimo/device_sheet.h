#pragma once
// A device sheet: the catalogue's header on "Informations", the device's
// record on "Fiche"; it only shows.
#include "device_sheet_texts.h"

#include <QDialog>

class QTabWidget;

namespace gradimo {

class TDeviceSheet : public QDialog {
    Q_OBJECT
public:
    // A breaker sheet ("Fiche Disjoncteur").
    TDeviceSheet(const fer::TTypDIS& record, const QByteArray& header, const QString& catalogue, int typePosition,
                 int standardPosition, const QLocale& locale, QWidget* parent = nullptr);
    // A switch sheet ("Fiche Interrupteur").
    TDeviceSheet(const fer::TTypInter& record, const QByteArray& header, const QString& catalogue,
                 const QLocale& locale, QWidget* parent = nullptr);

    // The record's internal reference, as its bytes.
    const QByteArray& RefInterne() const { return m_refInterne; }
    bool IsSwitchSheet() const { return m_switch; }

private:
    void build(const std::vector<TSheetField>& information, const std::vector<TSheetGroup>& fiche);
    void fail(const std::exception& e);

    QByteArray m_refInterne;
    bool m_switch = false;
    QTabWidget* m_pages = nullptr;
};

} // namespace gradimo

#pragma once
// The print button of the circuit sheet: "Imprimer la fiche" prints the
// circuit being edited with the model of the active page (the compliance
// page the compliance model, the curves' selectivity page the selectivity
// model, the coordination curves' page the I²t model, any other the
// sheet's); its drop-down lists
// every available model and "Aperçu", which chooses the preview rather than
// the printer. "Aperçu" is kept with the sheet's options ("Options\" of the
// main window's storage): the next sheet, and the next start, show it as the
// user left it.
#include "print/documents/model_documents.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class QToolButton;

namespace platform {
class TSettingsStore;
}

namespace fer {

class TCirForm;
class TPrinterOut;
struct TAppRegistryStorage;

class TSheetPrintMenu : public QObject {
    Q_OBJECT
public:
    TSheetPrintMenu(TCirForm& form, const TAppRegistryStorage& storage);
    ~TSheetPrintMenu() override;

    // "Aperçu" as last stored (checked when nothing is), and stored again.
    void Restore();
    void Save();

    QToolButton* btnPrint;
    QMenu* pmPrint;
    QAction* Apercu1;
    QAction* Imprimer;

    // The models' items, once (the sheet's first showing does it).
    void InitMenuImpression();
    // The print button: the model of the active page.
    void btnPrintClick();
    // The print button's hint names what it prints on the page `page` (the
    // page's object name) once it is shown.
    static QString HintForPage(const QString& page);
    void UpdateHint(const QString& page);
    // Prints (or previews) the circuit with `model`; false when nothing printed.
    bool ImprimeModele(const TModeleDoc& model);

    // The models offered (the main window's circuit models by default).
    std::function<const TCircuitPrintModels&()> Models;
    // Shows or prints the folio (tests replace it): the preview while
    // "Aperçu" is checked, else one copy on the printer.
    std::function<void(TPrinterOut& folio, bool preview)> Run;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TCirForm& m_form;
    std::unique_ptr<platform::TSettingsStore> m_store;
    bool m_initialised = false;
};

} // namespace fer

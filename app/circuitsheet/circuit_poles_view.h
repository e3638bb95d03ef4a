#pragma once
// The circuit sheet's view of the allowed pole arrangements: the project's
// option for the earthing system of the circuit's distribution, one item per
// arrangement that system shows, for information (the list is disabled).
#include "calcrules/allowed_poles.h"
#include "records/shared_enums.h"

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QListWidget;

namespace fer {

struct TPoleItem {
    int arrangement = 0;
    QString text;
    bool checked = false;
    bool enabled = false;
};

// The short name of an earthing-system code ("ITSN", "TT", "TNC", "TNS",
// "ITAN"; 3 with a PEN content is TN-C); empty for an unknown code.
QString PoleSystemShortName(uint8_t schema, TContenu contenu);
// The items of the view: the arrangements the system shows, in the option's
// order, named from `labels` ("code=text" lines, the caption without one),
// checked from the option, enabled when editable and the circuit unlocked.
std::vector<TPoleItem> CircuitPoleItems(const TPolesBytes& poles, uint8_t schema, TContenu contenu, bool verrouille,
                                        const QStringList& labels);

class TChoixPolesFrm : public QDialog {
    Q_OBJECT
public:
    explicit TChoixPolesFrm(QWidget* parent = nullptr);

    TPolesBytes PolesAutorises{};
    uint8_t Schema = 0;
    TContenu FContenu = TContenu::tcNeant;
    bool Verrouille = false;
    bool isChanged = false;

    // Fills the label and the list (run when shown).
    void FormShow();
    // OK: a changed list goes back into PolesAutorises.
    void BtnOkClick();
    QListWidget* JvxPolesValides = nullptr;
    QLabel* LblTitre = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace fer

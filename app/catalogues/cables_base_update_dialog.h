#pragma once
// "Mise à jour de la base câbles de l'affaire": the columns of the project's
// cable table the update overwrites on the cables it already has, whether
// missing cables are added and whether every cable becomes authorised; the
// update itself is UpdateBaseCables.
#include <QDialog>
#include <QStringList>

#include <memory>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace fer {

class TFormPlacement;
class TProjectDocument;

// Whether "Appliquer..." is offered: missing cables to add, or existing ones
// to update with at least one column ticked besides the first (the ID, never
// ticked); `ticked` one flag a column.
bool AppliquerPossible(bool ajout, bool update, const QList<bool>& ticked);

class TFMaJBaseCabAff : public QDialog {
    Q_OBJECT
public:
    TFMaJBaseCabAff(TProjectDocument& doc, QWidget* parent = nullptr);
    ~TFMaJBaseCabAff() override;

    // The columns listed, all unticked; "Appliquer..." closed.
    void FormShow();
    // The columns ticked (never the first).
    QStringList ColonnesCochees() const;

    QListWidget* LckFieldNames = nullptr;
    QCheckBox* ckAjout = nullptr;
    QCheckBox* ckToutCocher = nullptr;
    QCheckBox* ckUpdate = nullptr;
    QCheckBox* ckTousAutor = nullptr;
    QPushButton* btAnnuler = nullptr;
    QPushButton* btAppliquer = nullptr;

private:
    void EnableAppliquer();
    void ckToutCocherClick();
    void ckTousAutorClick();
    void btAppliquerClick();

    TProjectDocument& CurDoc;
    bool FRemplissage = false;
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

} // namespace fer

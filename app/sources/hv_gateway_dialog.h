#pragma once
// The dialog "Passerelle HT": an HV design project chosen (among those
// imported before, or browsed), its tree of configurations, HV equipment,
// transformers and LV boards, and one transformer picked for the supply.
// The tree's rules are the gateway's (hv_gateway.h); OK records the import
// in the project's exchange journal.
#include "sources/hv_gateway.h"

#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace fer {

class TFormPlacement;
class TProjectDocument;

class TFrmPasserelleHT : public QDialog {
public:
    TFrmPasserelleHT(TProjectDocument& doc, const TMyRecHT& modele, QWidget* parent = nullptr);
    ~TFrmPasserelleHT() override;

    // Opens the project and shows its tree; false with its message when it
    // cannot be read or is too old.
    bool OuvrirAffaireHT(const QString& fichier);
    // The record of the chosen transformer, completed from the project's
    // results (called after OK).
    bool RecupDataAffaireHT(TMyRecHT& rec) const;
    // OK: the import journalled, the dialog accepted.
    void BtnOKClick();
    QTreeWidget* Arbre() const { return FArbre; }
    QPushButton* BtnOK() const { return FBtnOK; }
    QComboBox* Fichiers() const { return FFichiers; }
    const THVGateway* Gateway() const { return FGateway.get(); }
    // The node of the tree's current item (-1: none).
    int NoeudCourant() const;
    void done(int r) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RempliArbre();
    void MajBtnOK();
    TProjectDocument& FDoc;
    TMyRecHT FModele;
    QString FFichier;
    std::unique_ptr<THVTableSource> FSource;
    std::unique_ptr<THVGateway> FGateway;
    QComboBox* FFichiers = nullptr;
    QTreeWidget* FArbre = nullptr;
    QPushButton* FBtnOK = nullptr;
    QPushButton* FBtnHistory = nullptr;
    std::unique_ptr<TFormPlacement> FPlacement;
};

// Runs the dialog in place of its window (tests): true for OK.
extern std::function<bool(TFrmPasserelleHT& form)> ExecPasserelleHT;

// The HV project last imported into the project (empty when none).
QString DernierFichierImportHT(TProjectDocument& doc);

} // namespace fer

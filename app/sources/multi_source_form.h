#pragma once
// The dialog "Création affaire": the distributions of the current project
// whose upstream data the new project's normal and backup supplies take,
// the merge of a distribution's two sides, and the new supplies' nature.
// Whatever it read while open, the current project's upstream record is
// given back when it closes.
#include "records/tt_rec.h"
#include "sources/multi_source.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace fer {

class TMultiSourceFrm : public QDialog {
public:
    TMultiSourceFrm(TProjectDocument& doc, QWidget* parent = nullptr);
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 2011;
    ~TMultiSourceFrm() override;

    // The entries of the new project, taken over by the caller after OK.
    std::unique_ptr<TSourcesNouvelleAffaire> TakeNouvelleAffaire() { return std::move(NouvelleAffaire); }
    TSourcesNouvelleAffaire* Entrees() const { return NouvelleAffaire.get(); }

    QComboBox* PickEdit1() const { return FPickEdit1; }
    QComboBox* PickEdit2() const { return FPickEdit2; }
    QCheckBox* CheckEdit1() const { return FCheckEdit1; }
    QCheckBox* CheckEdit2() const { return FCheckEdit2; }
    QComboBox* ImageEdit1() const { return FImageEdit1; }
    QPushButton* BtnCreer() const { return FBtnCreer; }
    // "Créer l'affaire": the merges asked for done, the dialog accepted.
    void ActCreationAffaireExecute();

private:
    void ActCreationAffaireUpdate();
    TProjectDocument& FCurDoc;
    std::unique_ptr<TSourcesNouvelleAffaire> NouvelleAffaire;
    TTRec DataAmont{};
    QComboBox* FPickEdit1 = nullptr;
    QComboBox* FPickEdit2 = nullptr;
    QCheckBox* FCheckEdit1 = nullptr;
    QCheckBox* FCheckEdit2 = nullptr;
    QComboBox* FImageEdit1 = nullptr;
    QLabel* FLabel2 = nullptr;
    QLabel* FLabel3 = nullptr;
    QPushButton* FBtnCreer = nullptr;
};

// Runs the dialog in place of its window (tests): true for OK.
extern std::function<bool(TMultiSourceFrm& form)> ExecMultiSourceFrm;

// "Nouvelle affaire à partir de...": the dialog on project `doc`; the new
// project's entries on OK, none on Cancel.
std::unique_ptr<TSourcesNouvelleAffaire> ChoisitSourcesNouvelleAffaire(TProjectDocument& doc, QWidget* parent);

} // namespace fer

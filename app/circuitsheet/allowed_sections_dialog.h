#pragma once
// "Choix des sections autoriséees": the cross-sections of a cable family of the
// project's cable base, ticked when the sizing may use them. OK writes back
// only the sections whose mark changed.
#include "records/shared_enums.h"

#include <QDialog>
#include <QStringList>

class QLabel;
class QListWidget;

namespace fer {

class TFerCables;

class TChoixSectionsFrm : public QDialog {
    Q_OBJECT
public:
    TChoixSectionsFrm(TFerCables& cables, QWidget* parent = nullptr);

    // The filter the circuit sheet gives.
    TContenu ACabContenu = TContenu::tcNeant;
    QString aFamille;
    QString AFabricant;
    uint8_t AAmeCable = 1;
    bool AIsCondIsol = false;
    uint8_t ANbCondSup = 0;
    bool Verrouille = false;

    void FormShow();
    void BtnOkClick();
    const QStringList& SectionsIDs() const { return FSectionsIDs; }
    bool isChanged = false;

    QListWidget* JvxSectionsValides = nullptr;
    QLabel* LblFabricant = nullptr;
    QLabel* LblFamille = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFerCables& FCables;
    QStringList FSectionsIDs;
};

} // namespace fer

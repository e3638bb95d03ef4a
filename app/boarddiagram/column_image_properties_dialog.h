#pragma once
// The small properties dialog of a column's own picture: its file (shortened
// to the box), "Non trouvé" when it is missing, its place and scales bound to
// the model, "Proportionnel" and "Options par défaut".
#include "boarddiagram/column_image_properties.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace fer {

class TFormPlacement;

class TPropSchema : public QDialog {
    Q_OBJECT
public:
    explicit TPropSchema(QWidget* parent);
    ~TPropSchema() override;

    TPropSchemaModel Model;
    // Shows the record of the picture of file `absoluteFile`.
    void FirstInit(const TInsertImg& image, const QString& absoluteFile, const QString& standardFolder);

    QLineEdit* dxEdit1 = nullptr;
    QLabel* LblNonTrouve = nullptr;
    QSpinBox* dxSpinX0 = nullptr;
    QSpinBox* dxSpinY0 = nullptr;
    QSpinBox* dxSpinProportionX = nullptr;
    QSpinBox* dxSpinProportionY = nullptr;
    QCheckBox* dxChkProportional = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* chkDefault = nullptr;

    void accept() override;

private:
    void showValues();
    std::unique_ptr<TFormPlacement> m_placement;
    bool m_showing = false;
};

} // namespace fer

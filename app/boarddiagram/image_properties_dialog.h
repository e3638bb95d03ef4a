#pragma once
// The properties dialog of a board diagram picture: its place, scales and
// turn, and for a form its line, caption and font, bound to the model.
#include "boarddiagram/image_properties.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace fer {

class TColourBox;
class TFormPlacement;

class TPropSchemaEx : public QDialog {
    Q_OBJECT
public:
    // The distribution's and the circuit's names are shown above the rows.
    TPropSchemaEx(QWidget* parent, const TInsertImgEx& image, const QString& absoluteFile,
                  const QString& standardFolder, bool drawing, const QString& distribution, const QString& circuit);
    ~TPropSchemaEx() override;

    TImagePropertiesModel Model;
    // The record as confirmed.
    TInsertImgEx InsertImage() const { return Model.Record(); }
    // "Options par défaut": the place and scales become the defaults of new pictures.
    bool DefaultValues() const;

    QDoubleSpinBox* RowScaleX = nullptr;
    QDoubleSpinBox* RowScaleY = nullptr;
    QSpinBox* RowTop = nullptr;
    QSpinBox* RowLeft = nullptr;
    QCheckBox* RowProportional = nullptr;
    QDoubleSpinBox* RowRotate = nullptr;
    QLineEdit* RowCaption = nullptr;
    QCheckBox* chkDefault = nullptr;
    // The line's and the caption's colours.
    TColourBox* RowLineColor = nullptr;
    TColourBox* RowFontColor = nullptr;

    void accept() override;

    // The picture as the diagram will draw it with the values shown.
    QLabel* Image1 = nullptr;
    void UpdatePreview();

private:
    void showValues();
    void readValues();
    void proportionalChanged();

    QComboBox* m_lineStyle = nullptr;
    QSpinBox* m_lineWidth = nullptr;
    QSpinBox* m_lineScale = nullptr;
    QComboBox* m_alignH = nullptr;
    QComboBox* m_posH = nullptr;
    QComboBox* m_posV = nullptr;
    QSpinBox* m_captionRotation = nullptr;
    QDoubleSpinBox* m_captionScale = nullptr;
    QCheckBox* m_visible = nullptr;
    QFontComboBox* m_fontName = nullptr;
    QSpinBox* m_fontHeight = nullptr;
    QCheckBox *m_bold = nullptr, *m_italic = nullptr, *m_underline = nullptr, *m_strike = nullptr;
    std::unique_ptr<TFormPlacement> m_placement;
    QString m_file;
};

} // namespace fer

#pragma once
// "Options de présentation": the presentation of one page printed from a
// file, for this page only. The caller fills it from the page's model
// (InitData), shows it, and on OK reads the shown tab back (ReadBack); the
// dialog stores nothing itself.
#include "platform/metafile/gdi_types.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace fer {

struct TModeleDoc;

// The drawing editor's data folder, where the terminal-block templates are
// configured (none by default: no template offered).
extern std::function<QString()> PageFileOptionsEditorFolder;

class TOptFichierForm : public QDialog {
    Q_OBJECT
public:
    explicit TOptFichierForm(QWidget* parent = nullptr);

    // The screen's dots per inch the font is shown at (the primary screen's).
    int ScreenDpi = 96;

    // Shows the one tab of the model's kind, filled from the model.
    void InitData(const TModeleDoc& model);
    // The dialog's font from a stored font (heights at 96 dots per inch) and colour.
    void InitTextFont(const QByteArray& logFont, quint32 colour);
    // Writes the shown tab's choice into the model: the text's font (its
    // height back at 96 dots per inch), colour and proportional flag; the
    // picture's scale and centring (flags 2 and 4 together); the front view's
    // kind; the terminal blocks' template code and options.
    void ReadBack(TModeleDoc& model) const;

    // The font as shown (screen height) and its colour.
    const platform::TLogFont& TextFont() const { return m_font; }
    quint32 TextColor() const { return m_fontColor; }
    void SetTextFont(const platform::TLogFont& font, quint32 colour);

    QTabWidget* Pages = nullptr;
    QPushButton* ButEd_Text = nullptr;
    QCheckBox* dxCheckProportionnel = nullptr;
    QSpinBox *dxScaleFactor = nullptr, *dxScaleFactor1 = nullptr, *dxScaleFactor2 = nullptr;
    QCheckBox *dxCheckCenter = nullptr, *dxCheckCenter1 = nullptr, *dxCheckCenter2 = nullptr;
    QComboBox* dxTypeFav = nullptr;
    QComboBox* dxTJModels = nullptr;
    QCheckBox *dxCheckEdit3 = nullptr, *dxCheckEdit4 = nullptr, *dxCheckEdit5 = nullptr, *dxCheckEdit6 = nullptr,
              *dxCheckEdit7 = nullptr;
    QWidget *TabText = nullptr, *TabPicture = nullptr, *TabFrontView = nullptr, *TabTerminalBlocks = nullptr;
    QPushButton *OkButton = nullptr, *CancelButton = nullptr;

private:
    void ButEd_TextButtonClick();
    void showFont();
    int m_modelType = 0;
    platform::TLogFont m_font;
    quint32 m_fontColor = 0;
};

// How the dialog is shown (modal by default); true for OK.
extern std::function<bool(TOptFichierForm& form)> ShowOptFichierForm;

} // namespace fer

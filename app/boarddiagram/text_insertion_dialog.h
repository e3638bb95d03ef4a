#pragma once
// "Insertion de texte": the text of a symbol row of the board diagram, its
// field codes shown as brackets with their labels in bold red, with its
// direction, start and justification.
#include "boarddiagram/text_fields.h"
#include "boarddiagram/text_insertion.h"
#include "records/win_types.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPainter;
class QTimer;
class QTextEdit;
class QToolButton;

namespace fer {

class TColourBox;
class TFormPlacement;

class TInsertTextFrm : public QDialog {
    Q_OBJECT
public:
    explicit TInsertTextFrm(QWidget* parent = nullptr);
    ~TInsertTextFrm() override;

    // Prepares the dialog for one text: its stored form, its layout mask, the
    // longest stored text allowed, the labels of the codes' fields.
    void FirstInit(int maxChars, const QString& text, uint8_t mask, const TFieldLabel& labels);

    // After OK: the stored text and its mask.
    QString Text() const { return FText; }
    uint8_t Mask() const { return FMask; }

    QTextEdit* Texte = nullptr;
    QLabel* Label2 = nullptr;
    QButtonGroup *Direction = nullptr, *Debut = nullptr, *Justification = nullptr;
    // "Insérer un champ": the button opens the column's usual kind of fields,
    // its arrow the menu of the kinds the column offers.
    QToolButton* JvArrowButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;

    // The font and colour of every diagram text of the project: the font's
    // name shown ("Police:", changed through the font dialog of its button),
    // the colour ("Couleur:", "Automatique" the default colour).
    QLineEdit* dxFontTextUnif = nullptr;
    QToolButton* FontButton = nullptr;
    TColourBox* ClFontTextUnif = nullptr;
    // The default colour of the diagram texts.
    static constexpr uint32_t kDefaultTextColour = 0x20000000;
    void SetTextFont(const tagLOGFONTW& font, int32_t colour);
    // The font chosen (its height at 96 dots per inch) and the colour; whether
    // either was changed.
    tagLOGFONTW TextFont() const { return FFont; }
    int32_t TextColour() const { return FColour; }
    bool FontChanged() const { return FFontChanged; }
    // The font dialog (unset: the standard one); false when cancelled.
    std::function<bool(tagLOGFONTW& font)> OnChooseFont;
    void dxFontTextUnifButtonClick();

    // The preview: the cell's symbol drawn in its square (unset: a line and a
    // small box), each line of the text written with its codes resolved for
    // the column (unset or empty: the line is not written); repainted 500 ms
    // after typing.
    QWidget* PaintBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    std::function<void(QPainter& p, const QRect& square)> DrawSymbol;
    std::function<QString(const QString& line)> ResolveLine;
    // The diagram texts' height at the reference cell of 30 pixels.
    int FTextHeight = 12;
    void PaintBox1Paint(QPainter& p);

    // The column the text belongs to: the kinds of fields offered.
    void SetColumn(const TTextFieldColumn& column);

    // A field picked from the fields of a record kind (the chooser's list for
    // `kind` dropped down at `at`); none when the pick was left.
    struct TPickedField {
        int number = 0;
        QString label;
    };
    std::function<std::optional<TPickedField>(const QString& kind, const QPoint& at)> OnPickField;
    // Picks a field of `item`'s kind and inserts it at the caret.
    void InsertFieldOf(const TTextFieldMenuItem& item);
    // The field's bracket inserted at the caret in bold red, the caret after
    // it in the regular look, the editor focused.
    void InsertField(const QString& code, int number, const QString& label);

    // The stored form of the editor's text; false with the message shown.
    bool GetStoredText(QString& stored, QString& error) const;
    // "OK": refused, with the message, while the text cannot be stored.
    void accept() override;
    // The dialog's place is kept on closing.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCounter();
    TTextFieldColumn FColumn;
    tagLOGFONTW FFont{};
    int32_t FColour = int32_t(kDefaultTextColour);
    bool FFontChanged = false;
    std::unique_ptr<TFormPlacement> FPlacement;
    int FNbMaxChar = 160;
    QString FText;
    uint8_t FMask = 0;
};

} // namespace fer

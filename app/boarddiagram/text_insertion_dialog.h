#pragma once
// "Insertion de texte": the text of a symbol row of the board diagram, its
// field codes shown as brackets with their labels in bold red, with its
// direction, start and justification.
#include "boarddiagram/text_insertion.h"

#include <QDialog>
#include <QString>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QTextEdit;

namespace fer {

class TInsertTextFrm : public QDialog {
    Q_OBJECT
public:
    explicit TInsertTextFrm(QWidget* parent = nullptr);

    // Prepares the dialog for one text: its stored form, its layout mask, the
    // longest stored text allowed, the labels of the codes' fields.
    void FirstInit(int maxChars, const QString& text, uint8_t mask, const TFieldLabel& labels);

    // After OK: the stored text and its mask.
    QString Text() const { return FText; }
    uint8_t Mask() const { return FMask; }

    QTextEdit* Texte = nullptr;
    QLabel* Label2 = nullptr;
    QButtonGroup *Direction = nullptr, *Debut = nullptr, *Justification = nullptr;

    // The stored form of the editor's text; false with the message shown.
    bool GetStoredText(QString& stored, QString& error) const;
    // "OK": refused, with the message, while the text cannot be stored.
    void accept() override;

private:
    void updateCounter();
    int FNbMaxChar = 160;
    QString FText;
    uint8_t FMask = 0;
};

} // namespace fer

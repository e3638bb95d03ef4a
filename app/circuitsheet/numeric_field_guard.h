#pragma once
// The numbers typed into the circuit sheet's spin boxes. A box takes any
// number as typed, its sign included; leaving it (Enter, Tab, a click
// elsewhere) with a value the user gave outside the field's range is
// refused: the field is named with its range, in the circuit grid's words,
// its text is kept for correction and nothing reaches the record. The focus
// going to another window (a box saying another refusal) or to a pop-up menu
// says nothing and takes nothing either. A refused text stays as typed until
// the user gives a value the field takes, also when the sheet shows its
// record again meanwhile. A value the sheet shows from the record is not
// checked until the user touches it.
#include <QObject>
#include <QString>

#include <functional>

class QAbstractSpinBox;
class QWidget;

namespace fer {

class TNumericFieldGuard : public QObject {
public:
    // Guards every spin box under `root` (their ranges as built are the
    // values they take); `tell` shows a refusal.
    TNumericFieldGuard(QWidget& root, std::function<void(const QString&)> tell);

    // The values `box` takes.
    static void ValidRange(QAbstractSpinBox& box, double& lo, double& hi);
    // The refusal of what `box` holds, empty when it is taken.
    static QString Refusal(QAbstractSpinBox& box);
    // The field's name: its label on the sheet.
    static QString FieldCaption(const QAbstractSpinBox& box);

    // A refusal is being said (the sheet stays open meanwhile).
    bool Refusing() const { return m_refusing; }
    // The first guarded box whose value the user gave is refused, with its
    // refusal; none when every such box holds a value it takes.
    QAbstractSpinBox* FirstRefused(QString& refusal) const;
    // After the sheet showed its record again: the refused boxes show the
    // text the user typed.
    void KeepRefusedTexts();
    // Brings a box before the user (its page, its place in a scrolled page)
    // and gives it the focus, its text selected.
    void Reveal(QAbstractSpinBox& box);
    // Shows the page of the sheet that holds a widget.
    std::function<void(QWidget&)> ShowPageOf;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(const QString&)> m_tell;
    bool m_refusing = false;
};

} // namespace fer

#pragma once
// A point or a comma typed into a decimal number box becomes that box's own
// decimal separator: "0.85" and "0,85" both type 0,85 in a window that writes
// the comma, and 0.85 in one that writes the point.
#include <QObject>
#include <QString>

class QApplication;
class QDoubleSpinBox;

namespace platform {

class TDecimalKeyFilter : public QObject {
public:
    // Installs the filter on the application, once: every decimal number box follows it.
    static void Install(QApplication& app);
    // The decimal number box that a key sent to `o` types into (the box, or
    // its line edit); none for any other widget.
    static QDoubleSpinBox* DecimalBox(QObject* o);
    // The text `box` takes for a typed `text`: its separator for a lone point
    // or comma; `text` itself otherwise.
    static QString TypedText(const QDoubleSpinBox& box, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TDecimalKeyFilter(QObject* parent) : QObject(parent) {}
};

} // namespace platform

/*
 * Turns keys into column numbers, picture changes and row texts, holding no state between calls.
 * Picture keys edit the caller's record in place and report whether anything changed, while the
 * column and picture searches return -1 when there is nothing to go to. Row texts live in one
 * tab-separated string, which is split to read a row and rebuilt whole to write one.
 */
#include "boarddiagram/board_keys.h"

#include <QStringList>
#include <algorithm>

namespace fer {

int NavigationColumn(int key, int active, int columns, int gridColumns, int visible)
{
    // With no columns this is 0, hence the floor of 1 on the results below. With 12 columns and 10
    // visible, Page Down from 5 stops at 12.
    const int last = std::min(gridColumns, columns);
    switch (key) {
    case Qt::Key_Home: return 1;
    case Qt::Key_End: return std::max(last, 1);
    case Qt::Key_PageUp: return std::max(1, active - std::max(visible, 1));
    case Qt::Key_PageDown: return std::max(1, std::min(active + std::max(visible, 1), last));
    default: return -1;
    }
}

bool ImageKey(TInsertImgEx& image, int key, Qt::KeyboardModifiers modifiers, bool* turned)
{
    if (turned)
        *turned = false;
    const bool shift = modifiers & Qt::ShiftModifier, ctrl = modifiers & Qt::ControlModifier;
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Tested before Ctrl and the plain Shift case, so a turn still wins when Ctrl is held too.
    if (shift && keypad && (key == Qt::Key_Plus || key == Qt::Key_Minus)) {
        image.AngleRotation = int16_t(image.AngleRotation + (key == Qt::Key_Plus ? 1 : -1));
        if (turned)
            *turned = true;
        return true;
    }
    // Every path in this block returns, so Ctrl+Shift with an arrow moves the picture and never
    // scales it.
    if (ctrl) {
        switch (key) {
        case Qt::Key_Left: image.x0 = int16_t(image.x0 - 1); return true;
        case Qt::Key_Right: image.x0 = int16_t(image.x0 + 1); return true;
        case Qt::Key_Down:
            if (image.y0 >= 110)
                return false;
            image.y0 = int16_t(image.y0 + 1);
            return true;
        case Qt::Key_Up:
            if (image.y0 <= 1)
                return false;
            image.y0 = int16_t(image.y0 - 1);
            return true;
        default: return false;
        }
    }
    if (shift) {
        const bool horizontal = key == Qt::Key_Left || key == Qt::Key_Right;
        const bool grow = key == Qt::Key_Right || key == Qt::Key_Down;
        if (!horizontal && key != Qt::Key_Up && key != Qt::Key_Down)
            return false;
        // Only the axis of the key is read and checked against the limits. A proportional picture
        // then takes that value on both axes: 50 by 80 becomes 51 by 51 on Right.
        float scale = horizontal ? image.ProportionX : image.ProportionY;
        if (grow ? scale >= 200 : scale <= 1)
            return false;
        scale += grow ? 1.0f : -1.0f;
        if (horizontal || image.Proportional)
            image.ProportionX = scale;
        if (!horizontal || image.Proportional)
            image.ProportionY = scale;
        return true;
    }
    return false;
}

int NextImage(const std::vector<bool>& deleted, int selected, bool backwards)
{
    const int n = int(deleted.size());
    if (n < 2)
        return -1;
    int i = std::clamp(selected, 0, n - 1);
    // The n-th step comes back to the starting picture, so it is returned when it is the only one
    // not deleted.
    for (int step = 0; step < n; ++step) {
        i = backwards ? (i + n - 1) % n : (i + 1) % n;
        if (!deleted[size_t(i)])
            return i;
    }
    return -1;
}

QString RowText(const QString& txtGraph, int row)
{
    const QStringList fields = txtGraph.split(QLatin1Char('\t'));
    // Trailing empty fields are not stored, so a row past the last field is normal and reads as
    // empty.
    return row >= 1 && row < fields.size() ? fields.at(row) : QString();
}

bool SetRowText(QString& txtGraph, int row, const QString& text, QString& message)
{
    message.clear();
    if (row < 1 || row > 10)
        return false;
    QStringList fields = txtGraph.split(QLatin1Char('\t'));
    while (fields.size() < 11)
        fields << QString();
    fields[row] = text;
    // Field 0 stays empty; each field 1..10 after one separator.
    QString result;
    for (int f = 1; f <= 10; ++f)
        result += QLatin1Char('\t') + fields.at(f);
    while (result.endsWith(QLatin1Char('\t')))
        result.chop(1);
    // Separators count towards the limit. A lone text in row 3 needs three tabs, so the message
    // gives 157.
    if (result.size() > kTxtGraphMax) {
        // What room the texts have beside their separators.
        const int separators = int(result.count(QLatin1Char('\t')));
        message = QStringLiteral("Dépassement de capacité. (%1 caractères maximum par circuit).")
                      .arg(kTxtGraphMax - separators);
        return false;
    }
    txtGraph = result;
    return true;
}

} // namespace fer

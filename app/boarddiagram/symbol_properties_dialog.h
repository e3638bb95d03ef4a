#pragma once
// "Propriétés du symbole": one symbol of a library, its id and attributes,
// its drawing in the middle of a 3 by 3 grid with the sides it joins marked,
// and buttons that step through the library by id.
#include "boarddiagram/symbol_properties.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace fer {

class TFormPlacement;
class TProjectDocument;

class TSymbPropForm : public QDialog {
    Q_OBJECT
public:
    TSymbPropForm(QWidget* parent, const TSymboles& library, bool navigation);

    TSymbPropModel Model;
    // Called around the symbol's drawing: first with -2, then with its own answer.
    std::function<int(int visibilite)> FOnNotifyPaint;

    QWidget* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QToolButton *BtnFirst = nullptr, *BtnPrior = nullptr, *BtnNext = nullptr, *BtnLast = nullptr;
    QLineEdit *dxID = nullptr, *dxType = nullptr, *dxGenre = nullptr, *dxComplement = nullptr;
    QPushButton* BtnOK = nullptr;

    // Shows symbol `id` (EBibBadSymb when it has none) and readies the navigation.
    void ShowSymbol(uint8_t id);
    // The grid, the symbol and its connections into the paint box's rectangle.
    void PaintBox1Paint(QPainter& p, const QRect& client);

    ~TSymbPropForm() override;
    // Its place kept under "SymbPropForm\".
    void done(int result) override;

private:
    std::unique_ptr<TFormPlacement> FPlacement;
    void showValues();
    void scrollBarChange(int position);
    bool m_initialized = false;
    bool m_moving = false;
    int m_lastPosition = 1;
};

// Opens the browser on symbol `id` of `library` (with the steps through it
// when `navigation`); EBibBadSymb when the id has no symbol. `notify` is the
// paint notification of the project window the library belongs to.
void ShowSymboleID(const TSymboles& library, uint8_t id, bool navigation, QWidget* parent = nullptr,
                   const std::function<int(int visibilite)>& notify = {});

// A project window's paint notification of the browser: the window's cell to
// draw takes `visibilite`; the previous one is returned.
int PropSymbPaintCallback(TProjectDocument& doc, int visibilite);
// The same bound to a project window (none without one).
std::function<int(int visibilite)> PropSymbPaintNotification(TProjectDocument* doc);

} // namespace fer

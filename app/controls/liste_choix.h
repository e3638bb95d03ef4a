#pragma once
// The choice list: one row of a small table given as text (lines ended by a
// line break, fields separated by tabs) is picked, either from a frameless
// list under the control being edited (popup mode, without a title) or from
// a modal dialog with a title and OK/Cancel buttons.
#include <QDialog>
#include <QPointer>
#include <functional>

class QPushButton;

namespace fer {

class TFSpread8;
class TProjectDocument;

class TListeChoix : public QDialog {
    Q_OBJECT
public:
    using KeyPressFn = std::function<void(TListeChoix*, QChar& key)>;
    using AfterCreateFn = std::function<void(TListeChoix*)>;

    // Builds the list: owner, screen position in popup mode, the list text, the
    // column titles (empty: no title row), the caption (empty: popup mode), the
    // row chosen at first (1 when below 1) and the longest text of a column.
    TListeChoix(QWidget* dlgEnCours, int y, int x, const QString& liste, const QString& titreCols, const QString& titre,
                int num, int larg);
    ~TListeChoix() override;

    // Shows the list in popup mode and runs its own event loop until it closes.
    int ShowPopup();
    void ClosePopup(bool accept);
    // Closes with OK or Cancel (Enter, Escape, a click on a row in popup mode).
    void CloseWith(int result);

    QWidget* PnlButtons;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QWidget* Panel1;
    TFSpread8* FSpread71;
    QPointer<QWidget> OwnerControl;
    bool FClosePopup = false;
    bool FIsCombo = false;
    int FMaxRowsActive = 0;
    bool isPopupWindow = false;
    KeyPressFn OnKeyPress;
    AfterCreateFn OnAfterCreate;
    int popupResult() const { return m_result; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int m_result = 0;
    bool m_inPopupLoop = false;
};

// The open choice list, none when no list is open.
extern TListeChoix* ListeChoixOuverte;

// Shows a choice list and answers whether a row was chosen (Num then holds it).
// In the batch comparison mode of the project window nothing is shown and the
// first row counts as chosen. A list asked for while another is open is refused.
bool ExecListeChoix(TProjectDocument* sender, int larg, int& num, const TListeChoix::KeyPressFn& onKeyPress,
                    const TListeChoix::AfterCreateFn& onAfterCreate, QWidget* dlgEnCours, int y, int x,
                    const QString& liste, const QString& titreCols, const QString& titre);
// The same without the comparison-mode shortcut; Confirmed tells whether the list closed with OK.
bool ExecListeChoixEx(TProjectDocument* sender, int larg, int& num, const TListeChoix::KeyPressFn& onKeyPress,
                      const TListeChoix::AfterCreateFn& onAfterCreate, bool& confirmed, QWidget* dlgEnCours, int y,
                      int x, const QString& liste, const QString& titreCols, const QString& titre);

} // namespace fer

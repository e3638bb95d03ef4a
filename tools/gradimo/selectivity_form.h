#pragma once
// Gradimo's main window: the base folder, the function and its voltage, the
// upstream and downstream devices, the result. Every change goes to the
// model, then the window shows the model's state again.
#include "gradimo_start.h"
#include "selectivity_model.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace gradimo {

class TDeviceSheet;

class TFrmSelectivite : public QWidget {
    Q_OBJECT
public:
    TFrmSelectivite(const TGradimoStart& start, const TGradimoStored& stored, QWidget* parent = nullptr);
    ~TFrmSelectivite() override;

    TSelectivityModel& Model() { return m_model; }
    // Shows the sheet of a side's device (the sheet buttons).
    void ShowSheet(bool upstream);
    // Takes a new base folder: refused with a message when it holds no marker file.
    bool ChangeBaseFolder(const QString& folder);
    // The stored values as they are written at close.
    TGradimoStored StoredValues() const;
    // The context menu's choices: the device sheets one at a time (modal)
    // or both open together; the hints shown ("Bulles d'aide").
    void SetOneSheetAtATime(bool on);
    bool HintsShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct SideWidgets {
        QGroupBox* box = nullptr;
        QComboBox* maker = nullptr;
        QComboBox* type = nullptr;
        QComboBox* norme = nullptr;
        QComboBox* rating = nullptr;
        QComboBox* ref = nullptr;
        QLineEdit* refExterne = nullptr;
        QToolButton* sheetButton = nullptr;
    };
    SideWidgets buildSide(bool upstream);
    void refresh();
    void refreshSide(bool upstream);
    void refreshSheets(bool upstream);
    void showBaseFolder(bool full);
    void chooseBaseFolder();
    void buildContextMenu();

    TSelectivityModel m_model;
    TGradimoStart m_start;
    TGradimoStored m_stored;
    bool m_shownOnce = false;
    QLineEdit* m_baseEdit = nullptr;
    QToolButton* m_baseButton = nullptr;
    QButtonGroup* m_functions = nullptr;
    QGroupBox* m_voltageBoxes[4] = {};
    QButtonGroup* m_voltages[4] = {};
    QLabel* m_picture = nullptr;
    int m_pictureShown = -1;
    QAction* m_hintsAction = nullptr;
    QAction* m_oneSheet = nullptr;
    QAction* m_twoSheets = nullptr;
    QCheckBox* m_iinst = nullptr;
    SideWidgets m_up, m_down;
    QPlainTextEdit* m_result = nullptr;
    QLabel* m_version = nullptr;
    QPointer<TDeviceSheet> m_sheetUp, m_sheetDown, m_sheetSwitch;
};

} // namespace gradimo

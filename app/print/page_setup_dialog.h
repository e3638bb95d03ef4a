#pragma once
// The page setup dialog of the printing commands: the printer of the next
// run, and a preview button that closes the dialog to preview the dossier.
#include <functional>

class QWidget;

namespace fer {

class TPageSetupDialogEx {
public:
    void SetShowBtnPreview(bool show) { m_showBtnPreview = show; }
    bool ShowBtnPreview() const { return m_showBtnPreview; }
    // Runs the dialog (modal); true when closed with OK. The printer chosen
    // becomes the printer object's. A close by the preview button sets
    // FActivePreview while OnPreviewClose runs with the printer's index.
    bool Execute(QWidget* parent = nullptr);
    // The preview button closed the dialog.
    bool FActivePreview = false;
    std::function<void(int printerIndex)> OnPreviewClose;

private:
    void close(bool preview, int printerIndex);
    bool m_showBtnPreview = false;
};

} // namespace fer

#pragma once
// The preview windows of the printer-outs: the standard print preview
// ("Prévisualisation d'impression": page navigation, page box, zoom list,
// print, page and printer setup, margins, a document button wired by the
// caller, the status bar with the document, the page and the paper, the
// saving of the page as a metafile or a DXF drawing), and the lighter window
// whose panel the preview action places inside its target form.
#include "print/framework/page_preview.h"
#include "print/framework/print_dialogs.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QScrollBar;
class QSpinBox;
class QStatusBar;
class QToolBar;

namespace fer {

class TFormPlacement;

// The file a preview's page is saved to unless the user chooses another: in
// the folder of the dossier's PDF document (the project's folder), named after
// it and the page ("Exemple_page3.emf"); without one, "SansNom_page<n>" in the
// user's documents.
QString ProposedPageFile(int page, const QString& suffix);

class TFilePreview;

class TFrmStdPreview : public QDialog {
    Q_OBJECT
public:
    TFrmStdPreview(QObject* owner, QObject* registryStorage, QWidget* parent = nullptr);
    ~TFrmStdPreview() override;

    TCustomPrinterOut* PrinterOut() const { return PPreview1->PrinterOut(); }
    // Closes the current preview, takes the printer-out and previews it.
    void SetPrinterOut(TCustomPrinterOut* printerOut);
    void UpdateBtns();
    void EnableFrmStdPreviewButtons(bool enable);
    void SetPPreview1Printing(bool value) { PPreview1->SetPrinting(value); }
    // The texts of the status bar's four panels.
    QStringList StatusTexts() const;
    bool FTaillePageInsuffisante = false;

    TPPreview* PPreview1;
    QSpinBox* Page;
    QComboBox* dxPickEdit1;
    QScrollBar* ScrollBarPage;
    QStatusBar* StatusBar;
    QTimer Timer1;
    TPrinterSetupDialogEx* PrinterSetupDialogEx1;
    QMenu* PopupMenu1;

    QAction *ActFirstPage, *ActPrevPage, *ActNexPage, *ActLastPage, *ActPrint, *ActPrintConfig, *ActMarges,
        *ActPrinterSetup, *ActConfigDoc, *ActWMF, *ActDXF, *ActReinitializeColWidth, *ActClose;
    // The file chosen by the save commands (tests set it; none: the save dialog).
    std::function<QString(const QString& filter, const QString& proposed)> ChooseFileName;
    // Enables the document action for the page shown (none: the action stays disabled).
    std::function<void()> ConfigDocUpdate;

    void ActPrintExecute();
    void ActPrintConfigExecute();
    void ActPrinterSetupExecute();
    void ActWMFExecute();
    void ActDXFExecute();
    void ActReinitializeColWidthExecute();
    void dxPickEdit1Change(int index);
    void PPreview1ShowPage();
    void PopupMenu1Popup();

protected:
    void closeEvent(QCloseEvent* e) override;
    // Closed by its keys (Escape) or its buttons: the preview ends as when the window is closed.
    void done(int result) override;
    // The window's place and size are kept when it is hidden (closed or ended).
    void hideEvent(QHideEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void syncPageNumber();
    void pageChangeDone();
    bool showingPreview() const;
    QLabel* m_panels[4];
    QToolBar* m_bar = nullptr;
    // The status panels' least widths (the document's, the page's, the paper's).
    static constexpr int kPanelWidths[4] = {100, 400, 200, 200};
    // The window at least as wide as its tool bar and its status texts.
    void fitWidth();
    bool FInPageProcess = false;
    QObject* m_storage;
    // The preview ends once, however the window goes.
    void endPreview();
    bool m_ended = false;
    // Its size and place between uses, under "PrintPreviewForm".
    std::unique_ptr<TFormPlacement> FormPlacement1;
};

class TFrmPrevAction : public QWidget {
    Q_OBJECT
public:
    explicit TFrmPrevAction(QWidget* parent = nullptr);
    ~TFrmPrevAction() override;
    QPointer<TFilePreview> ActionPreview;
    QWidget* PnlClient;
    TPPreview* PPreview;
    void EnableButtons();
    std::function<QString(const QString& proposed)> ChooseFileName;
    QAction *BtnFirst, *BtnPrev, *BtnNext, *BtnLast, *BtnSave, *BtnSetup, *BtnPrint, *BtnClose;

private:
    QLabel* m_status[3];
};

// The modal preview of a printer-out (the standard window), shared by every
// printer-out; `setUp` wires the window's document action before the pages show.
void RunStdPreview(TCustomPrinterOut& printerOut, bool showConfig,
                   const std::function<void(TFrmStdPreview& window)>& setUp = {});

} // namespace fer

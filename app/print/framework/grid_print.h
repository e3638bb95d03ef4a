#pragma once
// The printing of a spreadsheet grid through the grid's own paging: the print
// dialog (template "PRINTSTD"), an optional preview, the progress window
// "Etat de l'impression" while the pages go out, and the header (document
// name and date) and footer (page out of page count, program name and
// version) of every page.
#include "controls/fspread8.h"
#include "controls/prev_spread8.h"
#include "print/framework/print_dialogs.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace fer {

// The page count of the last grid measured (the preview reads it).
extern int PrintPageCount;

struct THeaderRec {
    QString Ligne1;
    QString Ligne2;
};

class TResults {
public:
    explicit TResults(QWidget* owner);
    ~TResults();
    TResults(const TResults&) = delete;
    TResults& operator=(const TResults&) = delete;

    // True when the grid was printed from the print dialog (or its preview).
    bool PrintDatas(TCustomFSpread8* grid, bool showPreview);
    // The pages the grid prints with the current settings (also in PrintPageCount).
    int PageCount();

    TPrintDialogEx* PrintDialog1 = nullptr;
    platform::spread::TSSPrintFormat PrintFormat;
    THeaderRec PrintData;
    bool FDCPrinterCreated = false;
    QWidget* ParentForm;
    QString FNomFic;
    bool FIsFichierDB = false;
    bool ActPreview = false;
    QPointer<TCustomFSpread8> Spread;

    // The print format built before every measurement and every print.
    platform::spread::TSSPrintFormat InitialFormat() const;
    // The grid's redrawing off, the format and header handed to the grid, the pages counted.
    void PreparePrint();
    // The page callback: header and footer heights, header and footer.
    int PageProc(QPainter& painter, int command, int page, const platform::spread::TSSPrintPageInfo& info);
    // Runs the preview form and its loop; true when printing started from it.
    bool RunPreview();

private:
    // Prints the grid on the chosen printer; false when nothing was printed
    // (the user was told why).
    bool print();
    platform::spread::TSSPrintProc m_proc;
};

// The progress window of a grid's print.
class TAbortPrint : public QDialog {
    Q_OBJECT
public:
    explicit TAbortPrint(QWidget* owner);
    QLabel* Job;
    QPushButton* Button1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void abortJob();
};

// The preview form of a grid's print ("Aperçu").
class TSpreadPreviewFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSpreadPreviewFrm(QWidget* owner);
    TResults* ResultsFrm = nullptr;
    QPushButton *PrintBtn, *SetupBtn, *PrevBtn, *NextBtn, *Button5;
    QLabel *Label1, *Label2, *Label3;
    QComboBox *CBVue, *CBZoom;
    TPreviewSpr8* PreviewSpr71;
    TPageSetupDialogEx* PageSetupDialogEx1;

    void FormShow();
    void SetupBtnClick();
    void NextBtnClick();
    void PrevBtnClick();
    void PreviewSpr71SpvPageChange();
    void CBZoomChange();
    void CBVueChange();
    // The page text and the buttons' enabling.
    void UpdatePageText();
    // The view list for the page count.
    void UpdateViewList();
};

} // namespace fer

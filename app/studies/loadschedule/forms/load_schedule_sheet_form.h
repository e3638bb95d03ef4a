#pragma once
// The window "Bilan de charges" of a load-schedule sheet: the filled pages
// of the template, one tab each, to print or to save as a workbook, and the
// sheet tools: the grid kept in a file ("Template.mdl" of the current folder)
// or in memory and read back, sheets added, copied and pasted whole, moved
// to the end and renamed.
#include "studies/common/balance_figures.h"
#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QTabWidget;

namespace platform::spread {
class SpreadSheet;
}

namespace fer {

class TFeuilleBilan;
class TProjectDocument;

class TFeuilleBilanForm : public QDialog {
    Q_OBJECT
public:
    TFeuilleBilanForm(TProjectDocument& doc, const QString& fileName, const QStringList& circuits,
                      QWidget* parent = nullptr);
    ~TFeuilleBilanForm() override;
    // The topic "Aide" and F1 open.
    static constexpr int kHelpContext = 2018;

    // Fills the pages from the template; false with the reason shown.
    bool FormShow();
    TFeuilleBilan& Feuille() { return *FFeuille; }
    QTabWidget* Onglets() const { return FOnglets; }
    // The sheet of tab `index` (none out of range), and that of the tab shown.
    platform::spread::SpreadSheet* Sheet(int index) const;
    platform::spread::SpreadSheet* ActiveSheet() const;
    void BtnPrintClick();
    // Asks the name and writes every tab's sheet into one workbook.
    void BtnSaveAsExcelFileClick();
    std::function<QString(const QString& name)> AskSaveName;

    // The sheet tools.
    void BtnSaveToFileClick();
    void BtnLoadFromFileClick();
    void BtnSaveToBufferClick();
    void BtnLoadFromBufferClick();
    void BtnNewSheetClick();
    void BtnCopySheetClick();
    void BtnPasteSheetClick();
    void BtnMoveSheetClick();
    void BtnRenameSheetClick();
    // The new name of a sheet ("Sheet name"); empty: unchanged.
    std::function<QString(const QString& current)> AskSheetName;
    // The grid's file of the current folder.
    static QString TemplateFile();

private:
    void addPage(const platform::spread::SpreadSheet& page, const QString& name);
    std::unique_ptr<TFeuilleBilan> FFeuille;
    QTabWidget* FOnglets = nullptr;
    QString FNomDistrib;
};

// Opens the sheet of a template for the circuits of a board, modally.
// `chiffres`: what the balancing window shows of each circuit, which the
// sheet's currents and powers take (TFeuilleBilan::Chiffres).
void ShowFeuilleBilan(TProjectDocument& doc, const QString& fileName, const QStringList& circuits,
                      const TChiffresLignes& chiffres = {});

} // namespace fer

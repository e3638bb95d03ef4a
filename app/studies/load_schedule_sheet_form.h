#pragma once
// The window "Bilan de charges" of a load-schedule sheet: the filled pages
// of the template, one tab each, to print or to save as a workbook.
#include <QDialog>
#include <QStringList>
#include <memory>

class QTabWidget;

namespace fer {

class TFeuilleBilan;
class TProjectDocument;

class TFeuilleBilanForm : public QDialog {
    Q_OBJECT
public:
    TFeuilleBilanForm(TProjectDocument& doc, const QString& fileName, const QStringList& circuits,
                      QWidget* parent = nullptr);
    ~TFeuilleBilanForm() override;

    // Fills the pages from the template; false with the reason shown.
    bool FormShow();
    TFeuilleBilan& Feuille() { return *FFeuille; }
    QTabWidget* Onglets() const { return FOnglets; }
    void BtnPrintClick();
    // Asks the name and writes every page as a sheet of one workbook.
    void BtnSaveAsExcelFileClick();
    std::function<QString(const QString& name)> AskSaveName;

private:
    std::unique_ptr<TFeuilleBilan> FFeuille;
    QTabWidget* FOnglets = nullptr;
    QString FNomDistrib;
};

// Opens the sheet of a template for the circuits of a board, modally.
void ShowFeuilleBilan(TProjectDocument& doc, const QString& fileName, const QStringList& circuits);

} // namespace fer

#pragma once
// The standard preview window of the printers: the pages of a document over
// the program's printer, with a print and a close button.
#include <QDialog>
#include <functional>

class QPrinter;
class QPrintPreviewWidget;

namespace fer {

class TFrmStdPreview : public QDialog {
    Q_OBJECT
public:
    // `draw` paints the document's pages on the printer it is given.
    TFrmStdPreview(QPrinter& printer, std::function<void(QPrinter&)> draw, QWidget* parent = nullptr);

    // A print was asked from the window (the window closed then).
    bool PrintAsked() const { return m_printAsked; }
    // Set while a printing run closes the window.
    bool Printing = false;
    QPrintPreviewWidget* View() const { return m_view; }

private:
    QPrintPreviewWidget* m_view = nullptr;
    bool m_printAsked = false;
};

} // namespace fer

/*
 * Shows a document in a preview widget that asks the given draw function to paint the pages.
 * Nothing is printed here: the print button notes the request and accepts the dialog, and the
 * caller then reads PrintAsked.
 */
#include "print/std_preview_form.h"

#include <QDialogButtonBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace fer {

TFrmStdPreview::TFrmStdPreview(QPrinter& printer, std::function<void(QPrinter&)> draw, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Aperçu avant impression"));
    auto* layout = new QVBoxLayout(this);
    m_view = new QPrintPreviewWidget(&printer, this);
    // The function is captured by copy because paint requests come after the constructor has
    // returned.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [draw](QPrinter* p) {
        if (draw && p)
            draw(*p);
    });
    layout->addWidget(m_view, 1);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(QStringLiteral("&Imprimer ..."), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Fermer"), QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that code run by the closing already finds the request.
        m_printAsked = true;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(900, 700);
}

} // namespace fer

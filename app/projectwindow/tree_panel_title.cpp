// The title of the project tree's panel.
#include "projectwindow/tree_panel_title.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace fer {

// Both buttons are made once and report through the one Clicked callback, which is read at the
// click and may therefore be assigned after construction.
TTreePanelTitle::TTreePanelTitle(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TVPanelTitle"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 1, 2, 1);
    m_caption = new QLabel(this);
    m_close = new QToolButton(this);
    m_close->setObjectName(QStringLiteral("BtnCloseTV"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setAutoRaise(true);
    m_close->setToolTip(QStringLiteral("Fermer"));
    m_pin = new QToolButton(this);
    m_pin->setObjectName(QStringLiteral("BtnPinTV"));
    m_pin->setText(QStringLiteral("Épingler"));
    m_pin->setAutoRaise(true);
    m_pin->setToolTip(QStringLiteral("Garder ouvert"));
    // The stretch of 1 gives the caption the spare width and keeps the buttons at the right edge.
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_pin);
    layout->addWidget(m_close);
    connect(m_close, &QToolButton::clicked, this, [this] {
        if (Clicked)
            Clicked(false);
    });
    connect(m_pin, &QToolButton::clicked, this, [this] {
        if (Clicked)
            Clicked(true);
    });
    // Sets the caption and hides the pin from the start; before this call the caption is empty.
    SetPinned(true);
}

void TTreePanelTitle::SetPinned(bool pinned)
{
    m_caption->setText(pinned ? QStringLiteral("Liste des dossiers") : QStringLiteral("Pour garder ouvert cliquer sur "));
    // The pop-up sentence ends where the pin button begins, so it is aligned right to read on into
    // the button.
    m_caption->setAlignment((pinned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    m_close->setVisible(pinned);
    m_pin->setVisible(!pinned);
}

} // namespace fer

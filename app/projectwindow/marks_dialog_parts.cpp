/*
 * Builds controls inside a caller's dialog and appends them to its layout, so the order of the
 * calls is the order on screen. The dialog owns the widgets through Qt parentage.
 */
#include "projectwindow/marks_dialog_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fer {

QButtonGroup* AddScopeBox(QWidget& dialog, QVBoxLayout& layout)
{
    auto* scope = new QGroupBox(QStringLiteral("Etendue"), &dialog);
    auto* scopeLayout = new QVBoxLayout(scope);
    auto* group = new QButtonGroup(&dialog);
    const char* const scopes[] = {"pour la distribution en cours", "pour toutes les distributions de l'affaire"};
    // The index becomes the button's id, so the order of the texts matters; none is checked here,
    // and checkedId() gives -1 until one is.
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(scopes[i]), scope);
        group->addButton(radio, i);
        scopeLayout->addWidget(radio);
    }
    layout.addWidget(scope);
    return group;
}

void AddButtonRow(QWidget& dialog, QVBoxLayout& layout, const QString& okCaption, QPushButton*& ok,
                  QPushButton*& close)
{
    // Made without a parent: addLayout below hands it to the outer layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok = new QPushButton(okCaption, &dialog);
    ok->setDefault(true);
    close = new QPushButton(QStringLiteral("Fermer"), &dialog);
    buttons->addWidget(ok);
    buttons->addWidget(close);
    layout.addLayout(buttons);
}

} // namespace fer

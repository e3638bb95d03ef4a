#include "boarddiagram/symbol_tools.h"

#include "boarddiagram/symbol_palette.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace fer {

namespace {

void Refill(QListWidget& pad, const QStringList& items)
{
    pad.clear();
    for (const QString& item : items)
        if (!item.trimmed().isEmpty())
            pad.addItem(item);
}

} // namespace

TFrmSymbTools::TFrmSymbTools(QComboBox* styleSelector, QWidget* parent, const void* owner) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSymbToolsPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    m_palette = new TSymbPanel(this, owner);
    layout->addWidget(new QLabel(QStringLiteral("Symboles"), this));
    layout->addWidget(m_palette, 3);
    if (styleSelector) {
        layout->addWidget(styleSelector);
        styleSelector->show();
    }
    m_styles = new QListWidget(this);
    m_styles->setObjectName(QStringLiteral("LPCStyles"));
    m_blocks = new QListWidget(this);
    m_blocks->setObjectName(QStringLiteral("LPCShemaType"));
    layout->addWidget(m_styles, 3);
    layout->addWidget(new QLabel(QStringLiteral("Blocs types"), this));
    layout->addWidget(m_blocks, 1);
}

void TFrmSymbTools::InitLPCStyles(const QStringList& styles) { Refill(*m_styles, styles); }

void TFrmSymbTools::InitLPCShemaType(const QStringList& blocks) { Refill(*m_blocks, blocks); }

} // namespace fer

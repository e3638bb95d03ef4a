#pragma once
// The library tool window's content: the symbol palette, the style selector,
// then two launch pads, the project's circuit styles and the typical circuit
// blocks, from which the user picks what to insert.
#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;

namespace fer {

class TSymbPanel;

class TFrmSymbTools : public QWidget {
    Q_OBJECT
public:
    // `styleSelector` (the project window's style selector) moves into the window.
    // `owner` (the project window) tags the symbols dragged from the palette.
    explicit TFrmSymbTools(QComboBox* styleSelector, QWidget* parent = nullptr, const void* owner = nullptr);
    // The palette of the project's symbols.
    TSymbPanel* SymbPanel() const { return m_palette; }
    // Refills the styles pad.
    void InitLPCStyles(const QStringList& styles);
    // Refills the typical-block pad.
    void InitLPCShemaType(const QStringList& blocks);
    QListWidget* StylesPad() const { return m_styles; }
    QListWidget* BlocksPad() const { return m_blocks; }

private:
    TSymbPanel* m_palette = nullptr;
    QListWidget* m_styles = nullptr;
    QListWidget* m_blocks = nullptr;
};

} // namespace fer

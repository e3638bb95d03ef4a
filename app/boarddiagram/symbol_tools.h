#pragma once
// The library tool window's content: the style selector on top, then two
// launch pads, the project's circuit styles and the typical circuit blocks,
// from which the user picks what to insert.
#include <QStringList>
#include <QWidget>

class QComboBox;
class QListWidget;

namespace fer {

class TFrmSymbTools : public QWidget {
    Q_OBJECT
public:
    // `styleSelector` (the project window's style selector) moves into the window.
    explicit TFrmSymbTools(QComboBox* styleSelector, QWidget* parent = nullptr);
    // Refills the styles pad.
    void InitLPCStyles(const QStringList& styles);
    // Refills the typical-block pad.
    void InitLPCShemaType(const QStringList& blocks);
    QListWidget* StylesPad() const { return m_styles; }
    QListWidget* BlocksPad() const { return m_blocks; }

private:
    QListWidget* m_styles = nullptr;
    QListWidget* m_blocks = nullptr;
};

} // namespace fer

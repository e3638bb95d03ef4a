#pragma once
// A label whose caption carries light markup (bold, italic, colours, links):
// placed vertically by Layout, keeping its right edge when right-aligned and
// sizing itself, drawn embossed when disabled, with the hand cursor over its
// links. The markup is Qt's rich text.
#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QTextDocument;

namespace fer {

enum class TTextLayout { tlTop, tlCenter, tlBottom };

class TJvHTLabelA : public QWidget {
public:
    explicit TJvHTLabelA(QWidget* parent = nullptr);
    ~TJvHTLabelA() override;

    QString Caption() const { return m_caption; }
    void SetCaption(const QString& markup);
    // The same, named as the plain label's.
    QString text() const { return m_caption; }
    void setText(const QString& markup) { SetCaption(markup); }

    TTextLayout Layout() const { return m_layout; }
    void SetLayout(TTextLayout l);
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment a);
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    bool Transparent = true;
    QColor Color;
    std::function<void(TJvHTLabelA*, const QString& link)> OnHyperLinkClick;

    // The four drawing operations: height and width of the marked-up caption, its drawing in
    // a rectangle, and the link under a point of the label (empty: none).
    int TextHeight() const;
    int TextWidth() const;
    QRect TextRect() const;
    QString LinkAt(const QPoint& p) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void layoutDocument() const;
    void adjustSize_();

    QString m_caption;
    TTextLayout m_layout = TTextLayout::tlTop;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_autoSize = false;
    QTextDocument* m_doc;
};

} // namespace fer

#pragma once
// The program's style with its tool bar extension images kept: every tool
// bar makes an extension button, which asks its style for the same image,
// and the style reads that image from its files at each request.
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace fer {

// Draws as its base style does. The extension images of the tool bars, asked
// without a widget, are kept for the layout direction, enabled state and icon
// themes they were made for; every other request goes to the base style.
class TStandardIconStyle : public QProxyStyle {
public:
    // Takes ownership of base (null: the default style of the platform).
    explicit TStandardIconStyle(QStyle* base = nullptr);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<QString, QIcon> m_icons;
};

// Makes the application's style the one above, over a style of the name it
// has now. Call it before the first widget is made.
void UseStandardIconStyle();

} // namespace fer

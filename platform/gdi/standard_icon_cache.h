#pragma once
// The arrows of a toolbar's extension button are read from the toolkit's
// resource pictures each time a toolbar is made or turned: every toolbar of a
// window reads its own. They depend on nothing but the layout direction (and
// the icon theme), so the style installed here hands out the one read first.
#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace platform {

class TStandardIconCacheStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // Takes `base` (as QProxyStyle does).
    explicit TStandardIconCacheStyle(QStyle* base);

    // The base style's icon. For the extension buttons' arrows one icon is
    // kept for each layout direction (the option's, else the application's)
    // and icon theme; other icons are asked of the base style each time.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    struct Key {
        int pixmap;
        bool rightToLeft;
        QString theme;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed) noexcept
    {
        return qHashMulti(seed, key.pixmap, key.rightToLeft, key.theme);
    }
    mutable QHash<Key, QIcon> m_icons;
};

// Puts a TStandardIconCacheStyle over a new instance of the application's
// current style (same name, same behaviour). Returns false, changing nothing,
// when the style cannot be made again by its name.
bool InstallStandardIconCache();

// The name of the application's style (QStyle::name()), that of the style
// under the icon cache when it is installed.
QString ApplicationStyleName();

} // namespace platform

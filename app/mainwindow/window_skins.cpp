/*
 * Turns a window style name into a skin and a skin into a palette, and holds the name of the
 * active style. SkinOfStyle settles the pane colours, the pane theme, the dark flag and the
 * accent; SkinPalette then decides from the dark flag and the accent alone. The active name is one
 * string shared by the whole process, and changing it builds neither skin nor palette.
 */
#include "mainwindow/window_skins.h"

namespace fer {

namespace {

// Created at the first call, so it is ready even for code that runs during static initialisation.
// The reference is writable: ChangeActiveWindowStyle assigns through it.
QString& activeStyle()
{
    static QString name = QStringLiteral("Windows");
    return name;
}

bool sameName(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) == 0; }

// The braces fill TPaneColours by position, so the arguments must keep the order of its fields:
// start then end of header, divider and tool header.
TPaneColours gradient(uint32_t header1, uint32_t header2, uint32_t divider1, uint32_t divider2, uint32_t tool1,
                      uint32_t tool2)
{
    return {ColourFromBgr(header1), ColourFromBgr(header2), ColourFromBgr(divider1),
            ColourFromBgr(divider2), ColourFromBgr(tool1),   ColourFromBgr(tool2)};
}

} // namespace

const QStringList& WindowStyleNames()
{
    static const QStringList names = {QStringLiteral("Windows"),  QStringLiteral("NormalColor"),
                                      QStringLiteral("Metallic"), QStringLiteral("HomeStead"),
                                      QStringLiteral("Obsidian"), QStringLiteral("Windows10 Dark"),
                                      QStringLiteral("Glow"),     QStringLiteral("Carbon")};
    return names;
}

bool IsDarkWindowStyle(const QString& styleName)
{
    for (const char* dark : {"Obsidian", "Windows10 Dark", "Glow", "Carbon"})
        if (sameName(styleName, QLatin1String(dark)))
            return true;
    return false;
}

// Red sits in the lowest byte: 0xF7E8E0 gives red 0xE0, green 0xE8 and blue 0xF7. The top byte is
// ignored.
QColor ColourFromBgr(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

TWindowSkin SkinOfStyle(const QString& styleName, bool services, const QColor& desktop)
{
    TWindowSkin skin;
    skin.styleName = styleName;
    // The standard theme: the pane colours of the light skin's own.
    skin.pane = gradient(0xF7E8E0, 0xEADADB, 0xF8F3F4, 0xEADADB, 0xF4E2E1, 0xB09494);
    // Leaving here keeps dark false and the accent empty, so even "Carbon" then gets the light
    // palette.
    if (!services)
        return skin;
    if (sameName(styleName, QLatin1String("NormalColor"))) {
        skin.paneTheme = TPaneTheme::XPBlue;
        skin.pane = gradient(0xF7E3D6, 0xE0C19B, 0xF7E3D6, 0xD8B48C, 0xFBEDE4, 0xD69E6A);
    } else if (sameName(styleName, QLatin1String("Metallic"))) {
        skin.paneTheme = TPaneTheme::XPSilver;
        // The first value, 0xF0EAE8, does not last: the header's start is replaced below by
        // 0xF6F2F1.
        skin.pane = gradient(0xF0EAE8, 0xCFC4C0, 0xF3F0EF, 0xC8BCB8, 0xF6F2F1, 0xBBAFAB);
        // The header starts as the tool panels' header does.
        skin.pane.headerFrom = skin.pane.toolHeaderFrom;
    } else if (sameName(styleName, QLatin1String("HomeStead"))) {
        skin.paneTheme = TPaneTheme::XPOlive;
        skin.pane = gradient(0xD6F2EE, 0x98C8B5, 0xDCF0EA, 0x8CBCA8, 0xE2F5F0, 0x7BB39C);
    } else if (IsDarkWindowStyle(styleName)) {
        skin.paneTheme = TPaneTheme::Dark;
        skin.dark = true;
        skin.skinName = QStringLiteral("VisualStudio2013Dark");
        skin.accent = QStringLiteral("orange");
        skin.pane = gradient(0x3F3F3F, 0x2D2D2D, 0x464646, 0x333333, 0x4D4D4D, 0x252526);
    } else {
        // Reached by "Windows" and by any name not matched above, so an unknown style still gets a
        // complete light skin.
        skin.paneTheme = TPaneTheme::Custom;
        skin.skinName = QStringLiteral("Office2013White");
        skin.accent = QStringLiteral("blue");
        skin.barSkin = QStringLiteral("Metropolis");
        // The 0 only fills the place of the header's end, which the desktop colour takes next.
        skin.pane = gradient(0xEADADB, 0, 0xF8F3F4, 0xEADADB, 0xF4E2E1, 0xB09494);
        skin.pane.headerTo = desktop;
    }
    return skin;
}

QPalette SkinPalette(const TWindowSkin& skin, const QPalette& light)
{
    if (!skin.dark) {
        QPalette p = light;
        // The accent is blue only for the custom theme; with the standard and XP themes it is
        // empty and `light` comes back unchanged.
        if (skin.accent == QLatin1String("blue")) {
            p.setColor(QPalette::Highlight, QColor(0x2B, 0x57, 0x9A));
            p.setColor(QPalette::HighlightedText, Qt::white);
        }
        return p;
    }
    const QColor window(0x2D, 0x2D, 0x30);
    const QColor base(0x1E, 0x1E, 0x1E);
    const QColor text(0xF1, 0xF1, 0xF1);
    const QColor disabled(0x80, 0x80, 0x80);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, QColor(0x25, 0x25, 0x26));
    p.setColor(QPalette::ToolTipBase, QColor(0x42, 0x42, 0x45));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3F, 0x3F, 0x46));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, QColor(0xFF, 0x80, 0x00));
    p.setColor(QPalette::Light, QColor(0x55, 0x55, 0x5C));
    p.setColor(QPalette::Midlight, QColor(0x46, 0x46, 0x4C));
    p.setColor(QPalette::Mid, QColor(0x33, 0x33, 0x37));
    p.setColor(QPalette::Dark, QColor(0x1B, 0x1B, 0x1C));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Link, QColor(0xFF, 0x9E, 0x3D));
    // The orange accent.
    p.setColor(QPalette::Highlight, QColor(0xCA, 0x51, 0x00));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Setting a role without a group writes it for all groups, so the grey of disabled text has to
    // come after the general text colours or they would overwrite it.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// The reference is to the stored string itself and shows later changes; copy it to keep the name
// from before a switch.
const QString& ActiveWindowStyle() { return activeStyle(); }

bool ChangeActiveWindowStyle(const QString& styleName)
{
    if (styleName.isEmpty() || sameName(styleName, activeStyle()))
        return false;
    // The name is stored in the spelling given. With "Carbon" active, "carbon" was already turned
    // away above and leaves the stored spelling alone.
    activeStyle() = styleName;
    return true;
}

} // namespace fer

// The colour chooser of the synoptic's settings.
#include "controls/colour_box.h"

#include "platform/dialogs/modal_dialogs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace fer {

namespace {

// Red is the low byte and blue the third, so 0x0000FF gives pure red. Bits above the third byte
// are dropped.
QColor ToQColor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The inverse of ToQColor: QColor(0, 0, 255) becomes 0xFF0000. Alpha is lost and the top byte
// stays zero.
uint32_t FromQColor(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

uint32_t Role(QPalette::ColorGroup group, QPalette::ColorRole role)
{
    return FromQColor(QGuiApplication::palette().color(group, role));
}

QIcon Swatch(uint32_t colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(colour));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    // With a one-pixel pen drawRect covers one pixel more than the width and height given, so 15
    // by 11 puts the frame on the outer edge of the 16 by 12 pixmap.
    p.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

} // namespace

// Built once, at the first call, and shared afterwards: the system colours keep the values the
// palette had then, even if the palette changes later. The order counts, because SetColour stops
// at the first match: clSilver and clLtGray are both 0xC0C0C0, so that value is shown as "Argent".
const std::vector<TNamedColour>& NamedColours()
{
    static const std::vector<TNamedColour> colours = [] {
        std::vector<TNamedColour> c = {
            {"clBlack", "Noir", 0x000000},       {"clMaroon", "Marron", 0x000080},
            {"clGreen", "Vert", 0x008000},       {"clOlive", "Vert olive", 0x008080},
            {"clNavy", "Bleu foncé", 0x800000},  {"clPurple", "Violet", 0x800080},
            {"clTeal", "Vert-bleu", 0x808000},   {"clGray", "Gris", 0x808080},
            {"clSilver", "Argent", 0xC0C0C0},    {"clRed", "Rouge", 0x0000FF},
            {"clLime", "Vert brillant", 0x00FF00}, {"clYellow", "Jaune", 0x00FFFF},
            {"clBlue", "Bleu", 0xFF0000},        {"clFuchsia", "Rose", 0xFF00FF},
            {"clAqua", "Turquoise", 0xFFFF00},   {"clLtGray", "Gris clair", 0xC0C0C0},
            {"clDkGray", "Gris foncé", 0x808080}, {"clWhite", "Blanc", 0xFFFFFF},
            {"clMoneyGreen", "Vert clair", 0xC0DCC0}, {"clSkyBlue", "Turquoise clair", 0xF0CAA6},
            {"clCream", "Crème", 0xF0FBFF},      {"clMedGray", "Gris moyen", 0xA4A0A0},
        };
        // The system colours, as the desktop's palette gives them.
        const auto a = QPalette::Active, i = QPalette::Inactive, d = QPalette::Disabled;
        // The zeros are placeholders; the loop below replaces each with the palette colour of the
        // group and role paired with it.
        const std::pair<TNamedColour, std::pair<QPalette::ColorGroup, QPalette::ColorRole>> system[] = {
            {{"clScrollBar", "Barre de défilement", 0}, {a, QPalette::Button}},
            {{"clBackground", "Arrière plan", 0}, {a, QPalette::Window}},
            {{"clActiveCaption", "Texte actif", 0}, {a, QPalette::Highlight}},
            {{"clInactiveCaption", "Text inactif", 0}, {i, QPalette::Highlight}},
            {{"clMenu", "Menu", 0}, {a, QPalette::Window}},
            {{"clWindow", "Fenêtre", 0}, {a, QPalette::Base}},
            {{"clWindowFrame", "Bordure de fenêtre", 0}, {a, QPalette::Shadow}},
            {{"clMenuText", "Texte de menu", 0}, {a, QPalette::WindowText}},
            {{"clWindowText", "Texte de fenêtre", 0}, {a, QPalette::Text}},
            {{"clCaptionText", "Texte de titre", 0}, {a, QPalette::HighlightedText}},
            {{"clActiveBorder", "Bordure active", 0}, {a, QPalette::Window}},
            {{"clInactiveBorder", "Bordure inactive", 0}, {i, QPalette::Window}},
            {{"clAppWorkSpace", "Espace de l'application", 0}, {a, QPalette::Dark}},
            {{"clHighlight", "Surbrillance", 0}, {a, QPalette::Highlight}},
            {{"clHighlightText", "Texte en surbrillance", 0}, {a, QPalette::HighlightedText}},
            {{"clBtnFace", "Face des boutons", 0}, {a, QPalette::Button}},
            {{"clBtnShadow", "Ombre des boutons", 0}, {a, QPalette::Mid}},
            {{"clGrayText", "Texte grisé", 0}, {d, QPalette::Text}},
            {{"clBtnText", "Texte des boutons", 0}, {a, QPalette::ButtonText}},
            {{"clInactiveCaptionText", "Texte de titre inactif", 0}, {i, QPalette::HighlightedText}},
            {{"clBtnHighlight", "Bouton en surbrillance", 0}, {a, QPalette::Light}},
            {{"cl3DDkShadow", "Ombre 3D foncé", 0}, {a, QPalette::Shadow}},
            {{"cl3DLight", "3D clair", 0}, {a, QPalette::Midlight}},
            {{"clInfoText", "Texte des bulles d'aide", 0}, {a, QPalette::ToolTipText}},
            {{"clInfoBk", "Arrière plan des bulles d'aide", 0}, {a, QPalette::ToolTipBase}},
            {{"clHotLight", "Lien hypertexte", 0}, {a, QPalette::Link}},
            {{"clGradientActiveCaption", "Dégradé Titre actif", 0}, {a, QPalette::Highlight}},
            {{"clGradientInactiveCaption", "Dégradé Titre inactif", 0}, {i, QPalette::Highlight}},
            {{"clMenuHighlight", "Menu en surbrillance", 0}, {a, QPalette::Highlight}},
            {{"clMenuBar", "Barre de menu", 0}, {a, QPalette::Window}},
        };
        for (const auto& [named, role] : system) {
            TNamedColour n = named;
            n.value = Role(role.first, role.second);
            c.push_back(n);
        }
        return c;
    }();
    return colours;
}

// The rows are the named colours, then "Personnelle", then "Personnaliser...". The last two are
// recognised by row number alone, so anything that inserts or removes a row must adjust
// m_customRow and m_dialogRow.
TColourBox::TColourBox(QWidget* parent) : QComboBox(parent)
{
    for (const TNamedColour& c : NamedColours())
        addItem(Swatch(c.value), QString::fromUtf8(c.text), QVariant::fromValue(uint32_t(c.value)));
    m_customRow = count();
    addItem(QStringLiteral("Personnelle"));
    m_dialogRow = count();
    addItem(QStringLiteral("Personnaliser..."));
    SetColour(0);
    // Qt emits activated only for a choice made by the user, so a SetColour from code never ends
    // up in Chosen or OnChange.
    connect(this, &QComboBox::activated, this, [this](int index) { Chosen(index); });
}

void TColourBox::AddDefaultEntry(const QString& caption, uint32_t value)
{
    // There is room for one default entry; a second call changes nothing, not even the caption.
    if (m_defaultRow >= 0)
        return;
    const QSignalBlocker quiet(this);
    insertItem(0, caption, QVariant::fromValue(value));
    m_defaultRow = 0;
    m_defaultValue = value;
    // The entry put in at row 0 pushes the others down by one, so both remembered rows must
    // follow.
    ++m_customRow;
    ++m_dialogRow;
    // Selects again under the new layout: if the present colour equals the default value, the
    // default entry is now the one shown.
    SetColour(m_colour);
}

void TColourBox::SetColour(uint32_t colour)
{
    const QSignalBlocker quiet(this);
    // Compared before masking, because the default value may use the top byte. A default of
    // 0x20000000 would otherwise be cut to 0 and shown as "Noir". For this entry m_colour keeps
    // the whole value.
    if (m_defaultRow >= 0 && colour == m_defaultValue) {
        m_colour = colour;
        setCurrentIndex(m_defaultRow);
        return;
    }
    m_colour = colour & 0xFFFFFF;
    // Starts at row 0 without a default entry (-1 + 1) and at row 1 with one, and ends before
    // "Personnelle", so a colour left there earlier is not taken for a named one.
    for (int row = m_defaultRow + 1; row < m_customRow; ++row)
        if (itemData(row).value<uint32_t>() == m_colour) {
            setCurrentIndex(row);
            return;
        }
    // The colour is stored in the row as well as drawn, so that Chosen can read it back when the
    // user later picks "Personnelle" again.
    setItemIcon(m_customRow, Swatch(m_colour));
    setItemData(m_customRow, QVariant::fromValue(m_colour));
    setCurrentIndex(m_customRow);
}

// Turns the picked row into a colour. Only the "Personnaliser..." row opens a dialog, and a
// cancelled dialog leaves without calling OnChange. Picking the entry already shown does call it.
void TColourBox::Chosen(int index)
{
    uint32_t colour = m_colour;
    if (index == m_dialogRow) {
        bool ok = false;
        if (ChooseCustom) {
            ok = ChooseCustom(colour);
        } else {
            const QColor c = platform::GetColor(ToQColor(m_colour), this, QStringLiteral("Couleur"));
            ok = c.isValid();
            if (ok)
                colour = FromQColor(c);
        }
        if (!ok) {
            // The box already stands on "Personnaliser..." at this point, so the selection has to
            // be moved back.
            SetColour(m_colour); // cancelled: the colour shown before
            return;
        }
    } else {
        colour = itemData(index).value<uint32_t>();
    }
    // Goes first so that OnChange receives the stored value and finds the box up to date. A dialog
    // colour equal to a named one shows under its name: 0x0000FF comes up as "Rouge".
    SetColour(colour);
    if (OnChange)
        OnChange(m_colour);
}

} // namespace fer

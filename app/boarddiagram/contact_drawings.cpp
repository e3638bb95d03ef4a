#include "boarddiagram/contact_drawings.h"

#include "platform/rtl/float_text.h"

#include <algorithm>

namespace fer {

namespace {

const QString kBlockPrefix = QStringLiteral("dwgTkr_aux_");

// The count of an item and the rest after it; the whole item and 1 without one.
std::pair<int32_t, QString> SplitCount(const QString& item)
{
    for (const QChar mark : {QChar(u'*'), QChar(u' '), QChar(0x00A0)}) {
        const qsizetype at = item.indexOf(mark);
        if (at >= 0)
            return {platform::StrToInt(item.left(at).trimmed()), item.mid(at + 1)};
    }
    return {1, item};
}

} // namespace

std::vector<Type_Base> ParseAuxiliaries(const QString& text, const std::function<QString(const QString& code)>& label)
{
    std::vector<Type_Base> contacts;
    const QChar separator = text.contains(QLatin1Char('+')) ? QLatin1Char('+') : QLatin1Char(';');
    for (const QString& raw : text.split(separator)) {
        if (raw.isEmpty())
            continue;
        Type_Base contact;
        QString rest;
        std::tie(contact.Qte, rest) = SplitCount(raw);
        rest.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        qsizetype at = rest.indexOf(QLatin1Char('|'));
        if (at < 0)
            at = rest.indexOf(QLatin1Char('-'));
        if (at < 0) {
            contact.Code_Symbole = rest;
        } else {
            contact.Code_Libelle = rest.left(at);
            contact.Code_Symbole = rest.mid(at + 1);
        }
        if (!contact.Code_Libelle.isEmpty() && label)
            contact.Libelle = label(contact.Code_Libelle);
        contacts.push_back(contact);
    }
    return contacts;
}

std::vector<TContactInsert> LayoutContacts(const std::vector<Type_Base>& contacts, bool leftToRight,
                                           const std::function<std::optional<double>(const QString& block)>& blockWidth)
{
    std::vector<TContactInsert> inserts;
    double x = 0;
    const int n = int(contacts.size());
    for (int k = 0; k < n; ++k) {
        const Type_Base& contact = contacts[size_t(leftToRight ? k : n - 1 - k)];
        if (contact.Code_Symbole.isEmpty())
            continue;
        const QString block = kBlockPrefix + contact.Code_Symbole;
        for (int copy = 0; copy < contact.Qte; ++copy) {
            const std::optional<double> width = blockWidth ? blockWidth(block) : std::nullopt;
            if (!width)
                continue;
            TContactInsert insert;
            insert.block = block;
            insert.x = x;
            insert.y = contact.Code_Symbole == QLatin1String("300") ? -4.2 : 0.0;
            insert.info1 = contact.Libelle;
            // The attributes that have a value: here the label alone.
            if (!contact.Libelle.isEmpty())
                insert.attributes.push_back({QStringLiteral("Info1"), contact.Libelle, x - 4, -18, 2.5, 0});
            inserts.push_back(insert);
            x += *width + 4;
        }
    }
    return inserts;
}

std::vector<QString> ContactBlockNames()
{
    std::vector<QString> names;
    for (int k = 1; k <= 7; ++k)
        names.push_back(kBlockPrefix + QString::number(k));
    for (int k = 200; k <= 213; ++k)
        names.push_back(kBlockPrefix + QString::number(k));
    names.push_back(kBlockPrefix + QStringLiteral("300"));
    return names;
}

TControleur_Contacts& TControleur_Contacts::Instance()
{
    static TControleur_Contacts controller;
    return controller;
}

const std::vector<TContactInsert>& TControleur_Contacts::Graphic(const QString& text, bool leftToRight)
{
    FR11 = text;
    FLeftToRight = leftToRight;
    m_drawing.clear();
    List_Base = ParseAuxiliaries(text, [this](const QString& code) { return GetCodification(code).Libelle; });
    m_drawing = LayoutContacts(List_Base, leftToRight, [this](const QString& block) -> std::optional<double> {
        for (const auto& [name, width] : m_blocks)
            if (name.compare(block, Qt::CaseInsensitive) == 0)
                return width;
        return std::nullopt;
    });
    return m_drawing;
}

TCodification_Auxiliaire TControleur_Contacts::GetCodification(const QString& code) const
{
    for (const TCodification_Auxiliaire& c : List_Codification)
        if (c.Code == code)
            return c;
    return {};
}

void TControleur_Contacts::AddContactBlock(const QString& name, double width)
{
    for (auto& [existing, w] : m_blocks)
        if (existing.compare(name, Qt::CaseInsensitive) == 0) {
            w = width;
            return;
        }
    m_blocks.emplace_back(name, width);
}

QString TControleur_Contacts::GetLegende() const
{
    QString text;
    for (const Type_Base& contact : List_Base) {
        if (contact.Code_Libelle.isEmpty())
            continue;
        text += contact.Libelle.leftJustified(5, QLatin1Char(' ')) + QStringLiteral("\t : ") +
                GetCodification(contact.Code_Libelle).Designation + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace fer

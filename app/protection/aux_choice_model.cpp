/*
 * Keeps the rows of coils and contacts in step with the coded text m_text, which the controller
 * searches and edits. load() builds the rows from the text once; after that each edit changes the
 * text through the controller and updates the row beside it. Coils are named in the text by their
 * bare code, contacts by code and symbol together, so contact edits go through ItemOf. The old
 * item has to be worked out before the row is overwritten, or the controller could not be told
 * what to replace.
 */
#include "protection/aux_choice_model.h"

#include "services/aux_controller.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace fer {

namespace {

// Both bounds are included: Codes(1, 7) gives seven texts, "1" to "7".
QStringList Codes(int from, int to)
{
    QStringList out;
    for (int c = from; c <= to; ++c)
        out << QString::number(c);
    return out;
}

} // namespace

TChoixAuxiliairesModel::TChoixAuxiliairesModel(TControleurAuxiliaires& controller, const QString& codes)
    : m_ctrl(controller), m_text(codes)
{
    load();
}

QStringList TChoixAuxiliairesModel::SymbolCodes() { return Codes(1, 7); }

QString TChoixAuxiliairesModel::ItemOf(const TAuxRow& r)
{
    // Code 105 with symbol 3 gives "105-3", and with no symbol "105-1". The callers make sure that
    // the code is not empty.
    return r.Code + QLatin1Char('-') + (r.Symbol.isEmpty() ? QStringLiteral("1") : r.Symbol);
}

void TChoixAuxiliairesModel::load()
{
    // The codes present, in the order of their place in the text.
    auto present = [this](const QStringList& codes) {
        // Pairs sort by their first member, the position, so the rows follow the text and not the
        // numeric order of the codes.
        std::vector<std::pair<int, QString>> found;
        for (const QString& c : codes)
            if (const int p = m_ctrl.PositionAuxiliaire(m_text, c); p > 0)
                found.emplace_back(p, c);
        std::sort(found.begin(), found.end());
        return found;
    };
    auto countOf = [this](int p) {
        // The controller receives the position of the code and returns the start and length of its
        // count in the same variables. The start is 1-based and the last character is dropped:
        // start 5 and length 3 read two characters from index 4. A length of zero means a count of
        // 1.
        std::uint8_t debut = std::uint8_t(p), len = 0;
        m_ctrl.PosNbAuxiliaires(m_text, debut, len);
        return len > 0 ? m_text.mid(debut - 1, len - 1) : QStringLiteral("1");
    };
    for (const auto& [p, code] : present(Codes(200, 213))) {
        // Codes beyond the number of rows get no row here, but they stay in the text.
        if (m_coils >= kMaxBobines)
            break;
        TAuxRow& r = m_coilRows.at(size_t(m_coils++));
        r.Code = code;
        r.Count = countOf(p);
        r.CountEnabled = m_ctrl.NbAuxiliairesVisible(code);
    }
    for (const auto& [p, code] : present(Codes(100, 117))) {
        if (m_contacts >= kMaxAuxiliaires)
            break;
        TAuxRow& r = m_contactRows.at(size_t(m_contacts++));
        r.Code = code;
        r.Count = countOf(p);
        r.Symbol = m_ctrl.SymbAuxOfPositionAux(m_text, p);
        r.CountEnabled = m_ctrl.NbAuxiliairesVisible(code);
    }
    // An empty list shows one row of each, offering every code.
    m_coils = std::max(m_coils, 1);
    // From here on the counts of rows stay at 1 or more, which the index "count - 1" in the add
    // and remove methods relies on.
    m_contacts = std::max(m_contacts, 1);
}

QString TChoixAuxiliairesModel::Translated() const { return m_ctrl.TraduitAuxiliaires(m_text, QString()); }

bool TChoixAuxiliairesModel::MotorControl() const
{
    return m_ctrl.PositionAuxiliaire(m_text, QStringLiteral("300")) > 0;
}

QStringList TChoixAuxiliairesModel::BobinesOffertes(int row) const
{
    // The row's own code is in the text too, so it has to be let through explicitly, or the row's
    // list could not show its current choice.
    QStringList out;
    for (const QString& c : Codes(200, 213))
        if (c == m_coilRows.at(size_t(row)).Code || m_ctrl.PositionAuxiliaire(m_text, c) <= 0)
            out << c;
    return out;
}

QStringList TChoixAuxiliairesModel::AuxiliairesOfferts(int row) const
{
    QStringList out;
    for (const QString& c : Codes(100, 117))
        if (c == m_contactRows.at(size_t(row)).Code || m_ctrl.PositionAuxiliaire(m_text, c) <= 0)
            out << c;
    return out;
}

void TChoixAuxiliairesModel::SetMotorControl(bool on)
{
    // The old item is 300 in both cases; switching off passes an empty new item.
    m_ctrl.AuxiliaireChange(m_text, QStringLiteral("300"), on ? QStringLiteral("300") : QString(), QString());
}

void TChoixAuxiliairesModel::BobineChange(int row, const QString& code)
{
    TAuxRow& r = m_coilRows.at(size_t(row));
    if (code.isEmpty() || code == r.Code)
        return;
    // The count is settled before the text is edited: a code that takes no count must not inherit
    // the number typed for the previous one.
    r.CountEnabled = m_ctrl.NbAuxiliairesVisible(code);
    if (!r.CountEnabled)
        r.Count = QStringLiteral("1");
    m_ctrl.AuxiliaireChange(m_text, r.Code, code, r.Count);
    r.Code = code;
    m_coils = std::max(m_coils, 1);
}

void TChoixAuxiliairesModel::NbBobineChange(int row, const QString& count)
{
    TAuxRow& r = m_coilRows.at(size_t(row));
    // The count is kept even when the row has no code yet; BobineChange writes it once a code is
    // chosen.
    r.Count = count;
    if (!r.Code.isEmpty())
        m_ctrl.NbAuxiliairesChange(m_text, r.Code, count);
}

void TChoixAuxiliairesModel::AuxiliaireChange(int row, const QString& code)
{
    TAuxRow& r = m_contactRows.at(size_t(row));
    if (code.isEmpty())
        return;
    // Working on a copy keeps the old item available. A row "105-3" changed to code 110 becomes
    // "110-3": the symbol and the count carry over.
    TAuxRow next = r;
    next.Code = code;
    if (next.Symbol.isEmpty())
        next.Symbol = QStringLiteral("1");
    const QString old = r.Code.isEmpty() ? QString() : ItemOf(r);
    const QString item = ItemOf(next);
    if (item == old)
        return;
    m_ctrl.AuxiliaireChange(m_text, old, item, r.Count);
    r = next;
    r.CountEnabled = m_ctrl.NbAuxiliairesVisible(code);
    if (m_contacts < 1)
        m_contacts = 1;
}

void TChoixAuxiliairesModel::SymbAuxiliaireChange(int row, const QString& symbol)
{
    TAuxRow& r = m_contactRows.at(size_t(row));
    const QString sym = symbol.isEmpty() ? QStringLiteral("1") : symbol;
    // With no code there is nothing in the text to change; the symbol is remembered and used when
    // AuxiliaireChange makes the first item.
    if (r.Code.isEmpty()) {
        r.Symbol = sym;
        return;
    }
    const QString old = ItemOf(r);
    TAuxRow next = r;
    next.Symbol = sym;
    const QString item = ItemOf(next);
    if (item == old)
        return;
    m_ctrl.AuxiliaireChange(m_text, old, item, r.Count);
    r = next;
}

void TChoixAuxiliairesModel::NbAuxiliaireChange(int row, const QString& count)
{
    TAuxRow& r = m_contactRows.at(size_t(row));
    r.Count = count;
    if (!r.Code.isEmpty())
        m_ctrl.NbAuxiliairesChange(m_text, ItemOf(r), count);
}

bool TChoixAuxiliairesModel::CanAddBobine() const
{
    return m_coils < kMaxBobines && !m_coilRows.at(size_t(m_coils - 1)).Code.isEmpty();
}

bool TChoixAuxiliairesModel::AddBobine()
{
    if (!CanAddBobine())
        return false;
    // The row is reset as it is added, so it starts with no code and a count of 1.
    m_coilRows.at(size_t(m_coils++)) = TAuxRow{};
    return true;
}

bool TChoixAuxiliairesModel::CanAddAuxiliaire() const
{
    return m_contacts < kMaxAuxiliaires && !m_contactRows.at(size_t(m_contacts - 1)).Code.isEmpty();
}

bool TChoixAuxiliairesModel::AddAuxiliaire()
{
    if (!CanAddAuxiliaire())
        return false;
    m_contactRows.at(size_t(m_contacts++)) = TAuxRow{};
    return true;
}

void TChoixAuxiliairesModel::SupprimeBobine(int row)
{
    TAuxRow& r = m_coilRows.at(size_t(row));
    // The text is edited first, because `r` refers to the row that the shift below overwrites.
    if (!r.Code.isEmpty())
        m_ctrl.SupprimerAuxiliaire(m_text, r.Code);
    // The rows below move up; the last shown one is cleared and hidden (the first only cleared).
    for (int i = row; i + 1 < m_coils; ++i)
        m_coilRows.at(size_t(i)) = m_coilRows.at(size_t(i + 1));
    m_coilRows.at(size_t(m_coils - 1)) = TAuxRow{};
    if (m_coils > 1)
        --m_coils;
}

void TChoixAuxiliairesModel::SupprimeAuxiliaire(int row)
{
    TAuxRow& r = m_contactRows.at(size_t(row));
    if (!r.Code.isEmpty())
        m_ctrl.SupprimerAuxiliaire(m_text, ItemOf(r));
    // With three rows, removing row 0 moves rows 1 and 2 up, clears row 2 and leaves two shown.
    for (int i = row; i + 1 < m_contacts; ++i)
        m_contactRows.at(size_t(i)) = m_contactRows.at(size_t(i + 1));
    m_contactRows.at(size_t(m_contacts - 1)) = TAuxRow{};
    if (m_contacts > 1)
        --m_contacts;
}

bool TChoixAuxiliairesModel::CanAccept(QString& why) const
{
    // A text of exactly kAuxiliairesMaxLength characters is accepted. `why` is written only on
    // refusal.
    if (m_text.size() <= kAuxiliairesMaxLength)
        return true;
    why = QStringLiteral("La liste des auxiliaires ne tient pas dans la fiche du circuit (%1 caractères, %2 au "
                         "plus).\r\nRetirez un auxiliaire ou diminuez le nombre d'éléments.")
              .arg(m_text.size())
              .arg(kAuxiliairesMaxLength);
    return false;
}

} // namespace fer

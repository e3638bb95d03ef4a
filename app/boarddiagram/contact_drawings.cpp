/*
 * Turns a coded auxiliaries text into a row of placed contact blocks and the legend that goes with
 * it. Create resets the controller for a data folder and opens its code database, while the codes
 * themselves are read at the first label lookup. Graphic parses the text into List_Base, then
 * places those contacts with the block widths held in m_blocks. GetLegende reads the same
 * List_Base, so it describes the text of the latest Graphic call.
 */
#include "boarddiagram/contact_drawings.h"

#include "helpers/message_dialogs.h"
#include "platform/metafile/metafile.h"
#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"
#include "platform/rtl/float_text.h"
#include "platform/sql/sql_connection.h"
#include "services/aux_controller.h"
#include "services/main_window_services.h"
#include "symbols/diagram_log.h"

#include <QFileInfo>
#include <algorithm>

namespace fer {

namespace {

// Shared by the layout and the list of block names, so kind "200" and the library entry
// "dwgTkr_aux_200" meet under one name.
const QString kBlockPrefix = QStringLiteral("dwgTkr_aux_");

// The count of an item and the rest after it; the whole item and 1 without one.
std::pair<int32_t, QString> SplitCount(const QString& item)
{
    // The marks are tried by kind, not by position: "2 *200" is cut at the asterisk, and the trim
    // then leaves "2" for the conversion.
    for (const QChar mark : {QChar(u'*'), QChar(u' '), QChar(0x00A0)}) {
        const qsizetype at = item.indexOf(mark);
        if (at >= 0)
            return {platform::StrToInt(item.left(at).trimmed()), item.mid(at + 1)};
    }
    return {1, item};
}

// A stored (Windows) folder as a local one, with a trailing separator.
QString LocalFolder(const QString& folder)
{
    // An empty folder stays empty instead of becoming "/", which would point at the root; Graphic
    // also tests for that empty value.
    QString local = platform::normaliseSeparators(folder);
    if (!local.isEmpty() && !local.endsWith(u'/'))
        local += u'/';
    return local;
}

// The file of a data folder, found whatever its letter case; the name as it
// stands when there is none.
QString FileIn(const QString& folder, const QString& name)
{
    const QString path = LocalFolder(folder) + name;
    const QString found = platform::findPathIgnoringCase(path);
    // The unmatched path is still returned so that callers can test it with isFile and quote it in
    // their message.
    return found.isEmpty() ? path : found;
}

} // namespace

QString GetPathBaseTarnel(uint8_t tkrVersion)
{
    QString folder = QStringLiteral("C:\\ProgramData\\Orvo\\TKR\\5.1\\");
    // Version 5 gives a key ending in "5.1", version 4 one ending in "4.0".
    const QString key = QStringLiteral("SOFTWARE\\Orvo\\TKR\\%1%2")
                            .arg(tkrVersion)
                            .arg(tkrVersion == 5 ? QStringLiteral(".1") : QStringLiteral(".0"));
    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    if (reg.KeyExists(key) && reg.OpenKeyReadOnly(key)) {
        folder = reg.ReadString(QStringLiteral("PathBDD"));
        if (!folder.endsWith(u'\\') && !folder.endsWith(u'/'))
            folder += u'\\';
        reg.CloseKey();
    }
    return folder;
}

QString ContactDatabaseFile(const QString& folder) { return FileIn(folder, QStringLiteral("ChxAppfr.dat")); }
QString ContactTemplateFile(const QString& folder) { return FileIn(folder, QStringLiteral("GabaritAuxiliaires.dwg")); }
QString ContactDrawingFile(const QString& folder, const QString& block)
{
    return FileIn(folder, QStringLiteral("base dessins/") + block + QStringLiteral(".dwg"));
}

std::vector<Type_Base> ParseAuxiliaries(const QString& text, const std::function<QString(const QString& code)>& label)
{
    std::vector<Type_Base> contacts;
    // One separator is chosen for the whole text: as soon as a "+" occurs, a ";" is left inside
    // its item.
    const QChar separator = text.contains(QLatin1Char('+')) ? QLatin1Char('+') : QLatin1Char(';');
    for (const QString& raw : text.split(separator)) {
        // A trailing or doubled separator adds no contact.
        if (raw.isEmpty())
            continue;
        Type_Base contact;
        QString rest;
        // "2*(A-B|200)" gives count 2, then "A-B|200" without brackets, then code "A-B" and kind
        // "200"; the dash is looked for only when there is no bar.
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
        // Right to left only reverses the reading order; x still grows from 0.
        const Type_Base& contact = contacts[size_t(leftToRight ? k : n - 1 - k)];
        if (contact.Code_Symbole.isEmpty())
            continue;
        const QString block = kBlockPrefix + contact.Code_Symbole;
        // A count of zero or less places nothing, yet the contact stays in the parsed list and so
        // in the legend.
        for (int copy = 0; copy < contact.Qte; ++copy) {
            const std::optional<double> width = blockWidth ? blockWidth(block) : std::nullopt;
            if (!width)
                continue;
            TContactInsert insert;
            insert.block = block;
            insert.x = x;
            // Only the block is lowered for this kind; its label below keeps the same height as
            // the others.
            insert.y = contact.Code_Symbole == QLatin1String("300") ? -4.2 : 0.0;
            insert.info1 = contact.Libelle;
            // The attributes that have a value: here the label alone.
            if (!contact.Libelle.isEmpty())
                insert.attributes.push_back({QStringLiteral("Info1"), contact.Libelle, x - 4, -18, 2.5, 0});
            inserts.push_back(insert);
            // With widths 10 and 6, the first block stands at 0, the second at 14, and a third
            // would start at 24.
            x += *width + 4;
        }
    }
    return inserts;
}

std::vector<QString> ContactBlockNames()
{
    // The order matters to LoadContactLibrary, which names the first drawing it finds: 1 to 7,
    // then 200 to 213, then 300.
    std::vector<QString> names;
    for (int k = 1; k <= 7; ++k)
        names.push_back(kBlockPrefix + QString::number(k));
    for (int k = 200; k <= 213; ++k)
        names.push_back(kBlockPrefix + QString::number(k));
    names.push_back(kBlockPrefix + QStringLiteral("300"));
    return names;
}

TControleur_Contacts::TControleur_Contacts() = default;

TControleur_Contacts::~TControleur_Contacts()
{
    if (FDatabase)
        FDatabase->close();
}

TControleur_Contacts& TControleur_Contacts::Instance()
{
    static TControleur_Contacts controller;
    static bool made = false;
    if (!made) {
        // Set before Create, so that a call arriving while Create shows a message gets this
        // controller and does not start a second setup. OnMessage cannot be set yet at this point,
        // so these first messages go to the message box.
        made = true;
        const TMainWindowServices* main = MainWindowServices();
        controller.Create(GetPathBaseTarnel(main ? main->GetTKRVersion() : 0),
                          main ? main->CatalogueToolPassword() : QString());
    }
    return controller;
}

void TControleur_Contacts::message(const QString& text) const
{
    if (OnMessage)
        OnMessage(text);
    else
        ShowMessageEx(text);
}

void TControleur_Contacts::Create(const QString& folder, const QString& password)
{
    // SQLite keeps no password: the tool's serves only a database that has one.
    Q_UNUSED(password);
    FPathBaseTarnel = LocalFolder(folder);
    List_Codification.clear();
    // Makes the next lookup read the codes of the new database.
    m_codesLoaded = false;
    ControleurOk = false;
    if (FDatabase)
        FDatabase->close();
    const QString file = ContactDatabaseFile(FPathBaseTarnel);
    FDatabase = std::make_unique<platform::SqlConnection>(file, platform::TConnectMode::cmRead);
    // A missing file leaves ControleurOk false without a log entry; only a failed opening is
    // logged.
    if (!QFileInfo(file).isFile())
        return;
    try {
        FDatabase->open();
        ControleurOk = true;
    } catch (const std::exception& e) {
        qCWarning(lcDiagrams).noquote() << file << e.what();
        return;
    }
    LoadContactLibrary();
}

void TControleur_Contacts::LoadContactLibrary()
{
    // Widths given through AddContactBlock are dropped here, so they must be added after Create.
    m_blocks.clear();
    const QString base = ContactTemplateFile(FPathBaseTarnel);
    if (!QFileInfo(base).isFile())
        message(QStringLiteral("Fichier gabarit des auxiliaires non trouvé : %1").arg(base));
    // The template and the contact drawings are DWG drawings, which the
    // program does not read: the first one there says so, none gives a block.
    QStringList refused;
    if (QFileInfo(base).isFile())
        refused << base;
    for (const QString& name : ContactBlockNames()) {
        const QString drawing = ContactDrawingFile(FPathBaseTarnel, name);
        if (QFileInfo(drawing).isFile())
            refused << drawing;
    }
    // One message at most, however many drawings are there; the template comes first when it
    // exists.
    if (!refused.isEmpty())
        message(platform::RefusedDrawingMessage(refused.first()));
}

void TControleur_Contacts::LoadCodifications()
{
    // Set before any test or query, so a failed or impossible load is not tried again for each
    // code.
    m_codesLoaded = true;
    if (!ControleurOk || !FDatabase)
        return;
    try {
        platform::SqlRecordset rows =
            FDatabase->select(QStringLiteral("SELECT Code, LibelleCode, Designation FROM d_Codes_ContactAux"));
        for (; !rows.eof(); rows.next()) {
            TCodification_Auxiliaire code;
            code.Code = rows.value(0).toString();
            QString label;
            if (Translate) {
                label = Translate(code.Code + u';', FCurrentLanguage);
            } else if (TControleurAuxiliaires* translator = ControleurAuxiliaires()) {
                label = translator->TraduitAuxiliaires(code.Code + u';', FCurrentLanguage);
            }
            // Takes off the ";" sent with the code: an answer "AB;" becomes "AB". An answer equal
            // to the code counts as untranslated, and the row's own label is used. Labels are
            // fixed at loading, so FCurrentLanguage must be set before the first lookup.
            label.chop(1);
            code.Libelle = label.isEmpty() || label == code.Code ? rows.value(1).toString() : label;
            code.Designation = rows.value(2).toString();
            // Added only once complete, so an exception part way leaves no half-filled record.
            List_Codification.push_back(code);
        }
    } catch (const std::exception& e) {
        qCWarning(lcDiagrams).noquote() << e.what();
    }
}

const std::vector<TContactInsert>& TControleur_Contacts::Graphic(const QString& text, bool leftToRight)
{
    FR11 = text;
    FLeftToRight = leftToRight;
    // Both results are emptied first, so the early return below, or a count that fails to convert,
    // leaves no drawing or legend of the previous text.
    m_drawing.clear();
    List_Base.clear();
    // 2. The template of a drawing of the tool's folder.
    if (!FPathBaseTarnel.isEmpty() && !QFileInfo(ContactTemplateFile(FPathBaseTarnel)).isFile()) {
        message(QStringLiteral("Fichier gabarit des auxiliaires non trouvé : %1").arg(ContactTemplateFile(FPathBaseTarnel)));
        return m_drawing;
    }
    List_Base = ParseAuxiliaries(text, [this](const QString& code) { return GetCodification(code).Libelle; });
    // A block without a known width is skipped by the layout, though its contact remains in
    // List_Base.
    m_drawing = LayoutContacts(List_Base, leftToRight, [this](const QString& block) -> std::optional<double> {
        for (const auto& [name, width] : m_blocks)
            if (name.compare(block, Qt::CaseInsensitive) == 0)
                return width;
        return std::nullopt;
    });
    // The reference is to the member itself: the next Graphic call or Purge changes what the
    // caller holds.
    return m_drawing;
}

TCodification_Auxiliaire TControleur_Contacts::GetCodification(const QString& code)
{
    // Records put in by AddCodification also make the list non-empty, and the database is then not
    // read.
    if (List_Codification.empty() && !m_codesLoaded)
        LoadCodifications();
    return codification(code);
}

TCodification_Auxiliaire TControleur_Contacts::codification(const QString& code) const
{
    // Codes match exactly, letter case included, unlike block names.
    for (const TCodification_Auxiliaire& c : List_Codification)
        if (c.Code == code)
            return c;
    return {};
}

void TControleur_Contacts::AddContactBlock(const QString& name, double width)
{
    // Replacing the width keeps one entry per name, whatever its case.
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
        // Padding never shortens: "AB" gets three spaces, a label of seven characters stays whole.
        // The lookup here does not load codes; it relies on Graphic having done so.
        text += contact.Libelle.leftJustified(5, QLatin1Char(' ')) + QStringLiteral("\t : ") +
                codification(contact.Code_Libelle).Designation + QStringLiteral("\r\n");
    }
    return text;
}

} // namespace fer

/*
 * Keeps the device chosen on the upstream and on the downstream side and turns the pair into the
 * result text. A change of maker, kind or rating refills that side's lists from the catalogue
 * files; ComputeResult() then copies the table numbers of the two chosen records and looks the
 * pair up in the table of the current function and voltage. The upstream side is filled first,
 * because the downstream makers are derived from it. The remembered ratings (m_cal1, m_cal2) and
 * references (m_ref1, m_ref2) outlive the lists, and the selection is found again through them.
 * The base folder must be set before ApplyStored(), which reads the catalogues.
 */
#include "selectivity_model.h"

#include "platform/paths/stored_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstring>

namespace gradimo {

namespace {

// A position in this list is the kind number itself: s.type goes unchanged to slotOf() and
// KindExtension(). The order is therefore fixed, and stored types are clamped to 0..6 to match
// these seven entries.
const char* const kTypes[] = {"Disj. boitier moulé", "Disj. ouvert", "modulaire C", "modulaire B",
                              "modulaire D",         "Disj. Moteur", "Disj. sans thermique"};
// Kept out of kTypes because it is offered downstream for coordination alone;
// UpdateDownstreamTypes() appends it after the seven others, which gives it position 7.
const char* const kSwitchType = "Interrupteur";
const char* const kMarkerFiles[] = {"GradimoDB.inf", "Ferlan5DB.inf", "FerlanDB.inf", "Venthor5DB.inf",
                                    "VenthorDB.inf", "praveloDB.inf", "TessavoDB.inf"};

QStringList baseTypes()
{
    QStringList types;
    for (const char* t : kTypes)
        types << QString::fromUtf8(t);
    return types;
}

// A file of the base folder, found whatever the letter case of its name.
QString baseFile(const QString& folder, const QString& name)
{
    // Plain concatenation: the folder must already end with a slash, which SetBaseFolder() sees
    // to.
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QString found = platform::findPathIgnoringCase(exact);
    // When nothing is found the exact path is returned rather than an empty one, so that a later
    // message can name the file that was expected.
    return found.isEmpty() ? exact : found;
}

// Copies the whole object, not just its text, so two references are equal only if all their bytes
// agree. takeSideNumbers() uses this to check that a list entry still belongs to the record at its
// number.
QByteArray refInterneBytes(const fer::ShortString<25>& text)
{
    return QByteArray(reinterpret_cast<const char*>(&text), sizeof text);
}

} // namespace

TSelectivityModel::TSelectivityModel()
    : m_locale(QLocale::French, QLocale::France)
{
    // Without this the French locale would put a separator in large numbers; 1250 has to read
    // "1250" both in the lists and in the texts that are compared.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    m_up.types = baseTypes();
    m_down.types = baseTypes();
    std::memset(static_cast<void*>(&m_infoAmontDis), 0, sizeof m_infoAmontDis);
    std::memset(static_cast<void*>(&m_infoAvalDis), 0, sizeof m_infoAvalDis);
    std::memset(static_cast<void*>(&m_infoAvalInter), 0, sizeof m_infoAvalInter);
    m_enteteAmont = QByteArray(kHeaderSize, '\0');
    m_enteteAval = QByteArray(kHeaderSize, '\0');
}

// The positions here are the columns of the code table in CurrentFunctionCode(), and the number of
// texts is the bound for a voltage position. A voltage added here needs its code there.
QStringList TSelectivityModel::VoltageTexts(int function)
{
    switch (function) {
    case kAssociation: return {"240 V", "400 V", "440 V"};
    case kCoordination: return {"240 V", "400 V", "440 V", "500 V", "690 V"};
    case kSelectivity: return {"220 V", "400 V", "440 V"};
    default: return {"400 V"};
    }
}

QString TSelectivityModel::Number(double value) const
{
    return m_locale.toString(value, 'g', 15);
}

// This text is also the identity of a rating: FillSideLists() drops duplicates and finds the
// remembered rating by it. Fifteen significant digits hide the binary rounding of a value such as
// 2.5 or 0.1.
QString TSelectivityModel::ratingText(double value) const
{
    return m_locale.toString(value, 'g', 15);
}

void TSelectivityModel::SetBaseFolder(const QString& folder)
{
    m_repConstr = folder;
    // File names are appended directly to the folder. An empty folder stays empty, since a lone
    // slash would mean the root of the file system.
    if (!m_repConstr.isEmpty() && !m_repConstr.endsWith(QLatin1Char('/')))
        m_repConstr += QLatin1Char('/');
    // Rebuilds the list of makers only; the sides' own lists are filled later, by
    // RestoreSelections() or by an event.
    Init();
}

// One marker file is enough, in any letter case.
bool TSelectivityModel::IsValidBaseFolder(const QString& folder)
{
    for (const char* marker : kMarkerFiles) {
        const QString path = QDir(folder).filePath(QLatin1String(marker));
        if (QFileInfo(path).isFile() || !platform::findPathIgnoringCase(path).isEmpty())
            return true;
    }
    return false;
}

// The stored values must all be in place before Init(), because chooseStoredMaker() reads the
// maker, the kind, the rating and the reference from them. RestoreSelections() then overwrites
// several of them with what was really found.
void TSelectivityModel::ApplyStored(const TStoredChoices& stored)
{
    m_up.type = std::clamp(stored.typeAmont, 0, 6);
    m_down.type = std::clamp(stored.typeAval, 0, 6);
    m_up.norme = std::clamp(stored.normeAmont, 0, 1);
    m_down.norme = std::clamp(stored.normeAval, 0, 1);
    m_curConstr = stored.constructeur;
    m_curConstrAval = stored.constructeurAval;
    m_cal1 = stored.cal1;
    m_cal2 = stored.cal2;
    m_refAmontIndex = stored.refAmontIndex;
    m_refAvalIndex = stored.refAvalIndex;
    m_refAmontValue = stored.refAmontValue;
    m_refAvalValue = stored.refAvalValue;
    m_ficheModale = stored.ficheModale;
    // The function itself is not restored: the window opens on the first one.
    m_function = kAssociation;
    m_voltage[kAssociation] = 0;
    m_curSel = CurrentFunctionCode();
    Init();
    RestoreSelections();
    // Set last: until then a click on a function or a voltage changes the state without loading a
    // table or computing a result.
    m_initialized = true;
}

TStoredChoices TSelectivityModel::Stored() const
{
    TStoredChoices s;
    s.typeAmont = m_up.type;
    // During coordination the downstream type is the switch, which ApplyStored() could not
    // restore. The breaker type put aside by UpdateDownstreamTypes() is stored in its place.
    s.typeAval = m_saveSelAval ? m_sTypeAval : std::min(m_down.type, 6);
    s.normeAmont = m_up.norme;
    s.normeAval = m_down.norme;
    s.constructeur = m_curConstr;
    s.constructeurAval = m_curConstrAval;
    s.cal1 = m_cal1;
    s.cal2 = m_cal2;
    s.refAmontIndex = m_refAmontIndex;
    s.refAvalIndex = m_refAvalIndex;
    s.refAmontValue = m_refAmontValue;
    s.refAvalValue = m_refAvalValue;
    s.selectedFunction = m_curSel;
    s.ficheModale = m_ficheModale;
    return s;
}

// --- events ---

void TSelectivityModel::FunctionClicked(int function)
{
    m_function = std::clamp(function, 0, 3);
    // Each function remembers its own voltage position, so going back to a function brings its
    // last voltage back. The rest of the work is the same as for a voltage click.
    VoltageClicked(m_voltage[m_function]);
}

void TSelectivityModel::VoltageClicked(int position)
{
    m_voltage[m_function] = std::clamp(position, 0, int(VoltageTexts(m_function).size()) - 1);
    m_curSel = CurrentFunctionCode();
    UpdateDownstreamTypes();
    // Only now may the saved downstream choice be dropped: UpdateDownstreamTypes(), called just
    // above, needs it to put the breaker back. Codes above 100 are those of coordination, during
    // which the choice stays saved.
    if (m_curSel < 100)
        m_saveSelAval = false;
    if (m_initialized) {
        LoadFunctionTable();
        ComputeResult();
    }
}

void TSelectivityModel::MakerChanged(int index)
{
    m_up.maker = index;
    ReadSideKinds(true);
    // Zero makes the next FillSideLists() take the maker code from the new catalogue's header.
    // Left as it was, the former maker's code would decide which downstream makers are offered.
    m_curCodeConst = 0;
    m_cal1 = FillSideLists(true);
    takeRef(true);
    // Has to come between the two sides: it needs the new upstream maker and its code, and it
    // replaces the list that the downstream filling reads.
    FillDownstreamMakers();
    ReadSideKinds(false);
    m_cal2 = FillSideLists(false);
    takeRef(false);
    LoadFunctionTable();
    ComputeResult();
}

void TSelectivityModel::TypeChanged(bool upstream, int index)
{
    TSideState& s = side(upstream);
    if (!upstream && m_curSel > 100)
        index = int(s.types.size()) - 1; // coordination keeps the switch
    s.type = std::clamp(index, 0, int(s.types.size()) - 1);
    // A maker whose catalogues are split by kind (its moulded-case breakers in
    // one, its modular ones in another): the kind's own catalogue of that maker.
    if (const int other = makerOfKind(s, s.type); other >= 0 && other != s.maker) {
        // s.type is already set, so the maker's own event refills the lists for the new kind and
        // computes the result; nothing is left to do here.
        if (upstream)
            MakerChanged(other);
        else
            MakerAvalChanged(other);
        return;
    }
    ReadSideKinds(upstream);
    // FillSideLists() reads the remembered rating from m_cal1 or m_cal2 and returns the one now
    // selected, which then becomes the remembered one.
    const double cal = FillSideLists(upstream);
    (upstream ? m_cal1 : m_cal2) = cal;
    if (!upstream && m_saveSelAval && m_sRefAval >= 0 && m_sRefAval < s.refs.size())
        s.ref = m_sRefAval;
    takeRef(upstream);
    ComputeResult();
}

// Returns the position of a catalogue of the same maker that has a file for this kind, the current
// one first. With -1 the caller keeps the current maker.
int TSelectivityModel::makerOfKind(const TSideState& s, int kind) const
{
    const QString extension = KindExtension(kind);
    if (extension.isEmpty() || s.maker < 0 || s.maker >= s.makers.size())
        return -1;
    const auto holds = [&](const TMakerEntry& e) {
        return QFileInfo::exists(baseFile(m_repConstr, QFileInfo(e.file).completeBaseName() + extension));
    };
    if (holds(s.makers[s.maker]))
        return s.maker;
    const QString maker = MakerNameKey(s.makers[s.maker].text);
    for (int i = 0; i < s.makers.size(); ++i)
        if (MakerNameKey(s.makers[i].text) == maker && holds(s.makers[i]))
            return i;
    return -1;
}

void TSelectivityModel::NormeChanged(bool upstream, int index)
{
    side(upstream).norme = std::clamp(index, 0, 1);
    // The lists are read by kind, not by standard, so the devices stay the same. The upstream
    // standard matters in indicativeLimit(), which picks its catalogue by it.
    TypeChanged(upstream, side(upstream).type);
}

void TSelectivityModel::RatingChanged(bool upstream, int index)
{
    TSideState& s = side(upstream);
    if (index < 0 || index >= s.ratingValues.size())
        return;
    if (upstream && s.ref < 0)
        return;
    ReadSideKinds(upstream);
    // This position does not survive: FillSideLists() resets it and finds the rating again by its
    // text. What carries the choice is the value put in m_cal1 or m_cal2 next. Choosing 160 stores
    // 160, the list is rebuilt, and the entry "160" is selected.
    s.rating = index;
    (upstream ? m_cal1 : m_cal2) = s.ratingValues[index];
    const double cal = FillSideLists(upstream);
    (upstream ? m_cal1 : m_cal2) = cal;
    takeRef(upstream);
    ComputeResult();
}

void TSelectivityModel::RefChanged(bool upstream, int index)
{
    TSideState& s = side(upstream);
    if (index < 0 || index >= s.refs.size())
        return;
    s.ref = index;
    // Position and text are both remembered below, for Stored(). At the next start a position of 0
    // or more is used as it is; the text is searched for only when the position is negative.
    takeRef(upstream);
    (upstream ? m_refAmontIndex : m_refAvalIndex) = index;
    (upstream ? m_refAmontValue : m_refAvalValue) = s.refs[index].text;
    ComputeResult();
}

void TSelectivityModel::MakerAvalChanged(int index)
{
    if (index < 0 || index >= m_down.makers.size())
        return;
    m_down.maker = index;
    // The upstream side is left alone, and FillDownstreamMakers() is not called, so the downstream
    // makers offered stay the same.
    m_cal2 = FillSideLists(false);
    takeRef(false);
    ComputeResult();
}

void TSelectivityModel::IInstClicked(bool on)
{
    // The choice may not last: takeSideNumbers() sets it back to true when the upstream breaker is
    // not InstOnOffable.
    m_iinst = on;
    if (m_initialized) {
        LoadFunctionTable();
        ComputeResult();
    }
}

// --- operations ---

void TSelectivityModel::Init()
{
    // Motor catalogues with maker code 4 are kept apart from the visible makers. Their text is the
    // display text, a blank and the file name, and FillDownstreamMakers() cuts it again at the
    // file name.
    m_motorCatalogues.clear();
    QByteArray header;
    QString why;
    for (const QString& name : CatalogueFiles(m_repConstr, {QStringLiteral("*.dmt")})) {
        if (!ReadCatalogueHeader(m_repConstr + name, header, &why)) {
            // A file that cannot be read is reported and passed over; the others are still listed.
            noteUnread(m_repConstr + name, why);
            continue;
        }
        const THeaderTexts h = ReadHeaderTexts(header);
        if (h.codeConstr == 4)
            m_motorCatalogues << TMakerEntry{CatalogueDisplayText(h) + QLatin1Char(' ') + name, name};
    }
    m_up.makers.clear();
    const QStringList masks{QStringLiteral("*.dug"), QStringLiteral("*.dmi"), QStringLiteral("*.dmd")};
    for (const QString& name : CatalogueFiles(m_repConstr, masks)) {
        if (!ReadCatalogueHeader(m_repConstr + name, header, &why)) {
            noteUnread(m_repConstr + name, why);
            continue;
        }
        QString text = CatalogueDisplayText(ReadHeaderTexts(header));
        const QString stem = QFileInfo(name).completeBaseName();
        // The files of one catalogue (X.dug, X.dmi ...) make one entry, the
        // first by name; another catalogue of the same maker and year keeps
        // its own entry, told apart by its file name.
        bool sameCatalogue = false, sameText = false;
        for (const TMakerEntry& e : std::as_const(m_up.makers)) {
            if (e.text != text)
                continue;
            sameText = true;
            sameCatalogue = sameCatalogue || QFileInfo(e.file).completeBaseName().compare(stem, Qt::CaseInsensitive) == 0;
        }
        if (sameCatalogue)
            continue;
        if (sameText)
            text += QStringLiteral(" [") + stem + QLatin1Char(']');
        m_up.makers << TMakerEntry{text, name};
    }
    std::sort(m_up.makers.begin(), m_up.makers.end(), [](const TMakerEntry& a, const TMakerEntry& b) {
        return QString::localeAwareCompare(a.text, b.text) < 0;
    });
    // Chosen after the sort, since it is a position in the sorted list. -1 stands for an empty
    // list.
    m_up.maker = m_up.makers.isEmpty() ? -1 : 0;
    // Replaces the first entry by the stored maker when the list has it.
    chooseStoredMaker();
}

// Makes names from the two programs comparable. "DIZI 2026/IEC (Tarnel)" loses the four characters
// from the slash up to " (" and gives "dizi 2026 (tarnel)"; without a " (" everything from the
// slash on goes.
QString MakerNameKey(const QString& text)
{
    // The main program's name carries the standard ("DIZI 2026/IEC (Tarnel)"),
    // the list's name may carry the catalogue's file name: both left out.
    QString key = text;
    // ("... [Beta]" here, "...[1]" for the main program's second catalogue of a name).
    const int bracket = int(key.lastIndexOf(QLatin1Char('[')));
    // Only a bracket that closes the text is a suffix; one in the middle belongs to the name and
    // stays.
    if (bracket >= 0 && key.endsWith(QLatin1Char(']')))
        key.truncate(bracket);
    const int slash = int(key.indexOf(QLatin1Char('/')));
    if (slash >= 0) {
        int end = int(key.indexOf(QStringLiteral(" ("), slash));
        key.remove(slash, (end < 0 ? int(key.size()) : end) - slash);
    }
    // simplified() also removes the blank left in front of a bracket that was cut off.
    return key.simplified().toLower();
}

void TSelectivityModel::chooseStoredMaker()
{
    QList<int> candidates;
    const QString wanted = MakerNameKey(m_curConstr);
    for (int i = 0; i < m_up.makers.size(); ++i)
        if (m_up.makers[i].text == m_curConstr || MakerNameKey(m_up.makers[i].text) == wanted)
            candidates << i;
    // With no match the first maker of the list, set by Init(), stays selected.
    if (candidates.isEmpty())
        return;
    m_up.maker = candidates.first();
    if (candidates.size() == 1)
        return;
    // Several catalogues of that maker: the one that holds the stored device.
    const QString ref = m_refAmontValue.section(QLatin1Char(';'), 0, 0).section(QStringLiteral("  "), 0, 0).trimmed();
    const QString extension = KindExtension(std::clamp(m_up.type, 0, 6));
    // The reference searched for is the stored text up to its first ";" or double blank, which in
    // the layout built by FillSideLists() is RefCoupure: "A160  B160  3P3D" gives "A160". Without
    // it the first candidate stays.
    if (ref.isEmpty() || extension.isEmpty())
        return;
    for (int i : std::as_const(candidates)) {
        QByteArray header;
        std::vector<fer::TTypDIS> records;
        const QString file = baseFile(m_repConstr, QFileInfo(m_up.makers[i].file).completeBaseName() + extension);
        QString why;
        ReadDeviceFile(file, header, records, kMaxBreakerRecords, &why);
        noteUnread(file, why);
        // Reference and rating must both agree. If no candidate holds such a record, the first
        // candidate stays selected.
        for (const fer::TTypDIS& r : records)
            if (r.RefCoupure.text().compare(ref, Qt::CaseInsensitive) == 0 && r.Calibre == m_cal1) {
                m_up.maker = i;
                return;
            }
    }
}

void TSelectivityModel::RestoreSelections()
{
    if (m_up.maker < 0 && !m_up.makers.isEmpty())
        m_up.maker = 0;
    ReadSideKinds(true);
    m_cal1 = FillSideLists(true);
    chooseReference(true, m_refAmontIndex, m_refAmontValue);
    // Must run before the downstream FillSideLists(), which overwrites m_curConstrAval, the name
    // by which the stored downstream maker is found here.
    FillDownstreamMakers();
    ReadSideKinds(false);
    m_cal2 = FillSideLists(false);
    chooseReference(false, m_refAvalIndex, m_refAvalValue);
    LoadFunctionTable();
    ComputeResult();
}

// Runs after FillSideLists() and replaces the reference that it selected. An index outside the
// list changes nothing, so the earlier selection remains.
void TSelectivityModel::chooseReference(bool upstream, int storedIndex, const QString& storedValue)
{
    TSideState& s = side(upstream);
    int index = storedIndex;
    if (index < 0 && !storedValue.isEmpty()) {
        QStringList parts = storedValue.split(QLatin1Char(';'));
        if (parts.size() > 256)
            parts = parts.mid(0, 256);
        // A reference matches when its text contains all the parts between semicolons: "A160;3P3D"
        // finds "A160  B160  3P3D". The first match is taken, and position 0 if there is none.
        index = 0;
        for (int i = 0; i < s.refs.size(); ++i) {
            const QString text = s.refs[i].text.trimmed();
            bool all = true;
            for (const QString& part : std::as_const(parts))
                all = all && text.contains(part.trimmed());
            if (all) {
                index = i;
                break;
            }
        }
    }
    if (index >= 0 && index < s.refs.size())
        s.ref = index;
    // The remembered text is brought in line with what was really selected. If the list is empty
    // the text is kept, and only the short reference is cleared.
    QString& value = upstream ? m_refAmontValue : m_refAvalValue;
    QString& ref = upstream ? m_ref1 : m_ref2;
    if (s.ref >= 0 && s.ref < s.refs.size()) {
        value = s.refs[s.ref].text;
        ref = s.refs[s.ref].refCoupure;
    } else {
        ref.clear();
    }
}

void TSelectivityModel::takeRef(bool upstream)
{
    const TSideState& s = side(upstream);
    // With nothing selected the former reference is left in place, so that FillSideLists() can
    // look for it again when the lists are next filled.
    if (s.ref >= 0 && s.ref < s.refs.size() && !s.refs[s.ref].text.isEmpty())
        (upstream ? m_ref1 : m_ref2) = s.refs[s.ref].refCoupure;
}

void TSelectivityModel::ReadSideKinds(bool upstream)
{
    TSideState& s = side(upstream);
    if (s.type < 0 || s.type >= s.types.size())
        s.type = 0;
    if (s.norme < 0 || s.norme > 1)
        s.norme = 0;
    // One pair of members serves both sides and holds the kind and standard of the side read last.
    // That is why this is called just before a side is worked on.
    m_typeProt = s.type;
    m_normeProt = s.norme;
}

void TSelectivityModel::EnableStandardChoice(bool upstream)
{
    TSideState& s = side(upstream);
    s.normeEnabled = s.type >= 1 && s.type <= 3;
}

// Slots go by kind, not by side: two sides of the same kind share one, and the later load replaces
// the earlier. The three modular kinds share kDJD; TechnologyFitsKind() tells their records apart.
int TSelectivityModel::slotOf(int kind, bool subscriber)
{
    switch (kind) {
    case kMoulded:
    case kOpen: return subscriber ? kDIS1Ab : kDIS1;
    case kModularC:
    case kModularB:
    case kModularD: return kDJD;
    case kMotor: return kDJM;
    case kNoThermal: return kDMA;
    case kSwitch: return kITR;
    default: return -1;
    }
}

void TSelectivityModel::loadSlot(int slot, int kind, const QString& file, QByteArray& header)
{
    TSlot& s = m_slots[slot];
    s.file = QFileInfo(file).fileName();
    // Both lists are emptied whichever is read, so a slot does not keep records from the file it
    // held before.
    s.breakers.clear();
    s.switches.clear();
    QString why;
    if (kind == kSwitch)
        ReadDeviceFile(file, header, s.switches, kMaxSwitchRecords, &why);
    else
        ReadDeviceFile(file, header, s.breakers, kMaxBreakerRecords, &why);
    noteUnread(file, why);
}

// Refills the ratings and references of one side and selects again, as far as possible, what was
// selected before. It returns the selected rating, or the remembered one when nothing could be
// listed; the callers store it in m_cal1 or m_cal2.
double TSelectivityModel::FillSideLists(bool upstream)
{
    TSideState& s = side(upstream);
    const double remembered = upstream ? m_cal1 : m_cal2;
    const QString rememberedText = ratingText(remembered);
    QByteArray& header = upstream ? m_enteteAmont : m_enteteAval;

    QString catalogue = s.MakerFile();
    if (upstream) {
        m_curConstr = s.maker >= 0 ? s.makers[s.maker].text : QString();
        m_ficConstAmont = catalogue;
    } else if (!catalogue.isEmpty() && IsSubscriberCatalogue(catalogue)) {
        // The downstream device of a subscriber catalogue comes from the ordinary one.
        const QString stem = CatalogueStem(catalogue);
        for (const TMakerEntry& e : std::as_const(m_up.makers)) {
            if (QFileInfo(e.file).completeBaseName().compare(stem, Qt::CaseInsensitive) != 0)
                continue;
            catalogue = e.file;
            m_curConstrAval = e.text;
            // The ordinary catalogue may be missing from the downstream list, so it is added if
            // needed and then selected; the window thus shows the catalogue that is really read.
            int at = -1;
            for (int i = 0; i < s.makers.size(); ++i)
                if (s.makers[i].text == e.text)
                    at = i;
            if (at < 0) {
                s.makers << e;
                at = int(s.makers.size()) - 1;
            }
            s.maker = at;
            break;
        }
        m_ficConstAval = catalogue;
    } else {
        m_curConstrAval = s.maker >= 0 ? s.makers[s.maker].text : QString();
        m_ficConstAval = catalogue;
    }

    // Copied now, because the lists are about to be emptied and this text is the first means of
    // finding the reference again.
    const QString rememberedRef = s.ref >= 0 && s.ref < s.refs.size() ? s.refs[s.ref].text : QString();
    s.ratings.clear();
    s.ratingValues.clear();
    s.refs.clear();
    s.rating = -1;
    s.ref = -1;

    const int kind = s.type;
    // Tested on the catalogue after the replacement above: once the ordinary one is in, downstream
    // records go to kDIS1 and do not overwrite the upstream subscriber records in kDIS1Ab.
    const int slot = slotOf(kind, IsSubscriberCatalogue(catalogue));
    // Giving back the remembered rating keeps it through a kind that has no devices, so it can be
    // selected again when a later kind offers it.
    if (slot < 0 || catalogue.isEmpty())
        return remembered;
    const QString file = baseFile(m_repConstr, QFileInfo(catalogue).completeBaseName() + KindExtension(kind));
    loadSlot(slot, kind, file, header);
    // Read once after MakerChanged() has zeroed it. As the upstream side is filled first, it is
    // the upstream maker's code.
    if (m_curCodeConst == 0)
        m_curCodeConst = ReadHeaderTexts(header).codeConstr;
    const TSlot& records = m_slots[slot];

    // ratings and ratingValues grow together and must stay parallel, since RatingChanged() uses
    // one position for both. Ratings above m_ratingLimit are not offered; the order is that of the
    // file.
    auto addRating = [&](double calibre) {
        if (calibre > m_ratingLimit)
            return;
        const QString text = ratingText(calibre);
        if (!s.ratings.contains(text)) {
            s.ratings << text;
            s.ratingValues << calibre;
        }
    };
    if (kind == kSwitch) {
        for (const fer::TTypInter& r : records.switches)
            if (r.Fonction == 1 || r.Fonction == 2)
                addRating(r.Calibre);
    } else {
        for (const fer::TTypDIS& r : records.breakers)
            if (TechnologyFitsKind(kind, r.Technologie))
                addRating(r.Calibre);
    }
    if (s.ratings.isEmpty())
        return remembered;
    // The first rating is the default when the remembered one is 0 or no longer offered.
    s.rating = 0;
    if (remembered != 0)
        for (int i = 0; i < s.ratings.size(); ++i)
            if (s.ratings[i].compare(rememberedText, Qt::CaseInsensitive) == 0) {
                s.rating = i;
                break;
            }
    const double rating = s.ratingValues[s.rating];

    // The double blank is also what chooseStoredMaker() cuts a stored text at, so the two must
    // change together.
    const QString sep = QStringLiteral("  ");
    // Records that give the same text make one entry, and the first of them supplies the record
    // number.
    auto addRef = [&](const TRefEntry& entry) {
        for (const TRefEntry& e : std::as_const(s.refs))
            if (e.text == entry.text)
                return;
        s.refs << entry;
    };
    // "RefCoupure  RefDecl  RefDR  poles", the empty references left out.
    auto addRecord = [&](const auto& r, std::size_t i, const QString& poles) {
        QString text = r.RefCoupure.text() + sep;
        if (!r.RefDecl.text().isEmpty())
            text += r.RefDecl.text() + sep;
        if (!r.RefDR.text().isEmpty())
            text += r.RefDR.text() + sep;
        // Record numbers count from 1; takeSideNumbers() subtracts 1 to get back to the position
        // in the slot.
        addRef({text + poles, int(i) + 1, refInterneBytes(r.RefInterne), r.RefCoupure.text()});
    };
    if (kind == kSwitch) {
        for (std::size_t i = 0; i < records.switches.size(); ++i) {
            const fer::TTypInter& r = records.switches[i];
            if (r.Calibre == rating && (r.Fonction == 1 || r.Fonction == 2))
                addRecord(r, i, SwitchPoleText(r.NbPole));
        }
    } else {
        for (std::size_t i = 0; i < records.breakers.size(); ++i) {
            const fer::TTypDIS& r = records.breakers[i];
            // An exact comparison of the two values is enough, because the rating was itself
            // copied from one of these records.
            if (r.Calibre == rating && TechnologyFitsKind(kind, r.Technologie))
                addRecord(r, i, BreakerPoleText(r));
        }
    }
    // The selection is sought by full text, then by RefCoupure alone, then falls to the first
    // entry. When the rating goes from 160 to 250 the full text may differ while RefCoupure is the
    // same, and the second pass keeps the device family.
    const QString& previous = upstream ? m_ref1 : m_ref2;
    for (int i = 0; i < s.refs.size() && s.ref < 0; ++i)
        if (s.refs[i].text == rememberedRef && !rememberedRef.isEmpty())
            s.ref = i;
    for (int i = 0; i < s.refs.size() && s.ref < 0; ++i)
        if (!previous.isEmpty() && s.refs[i].refCoupure.compare(previous, Qt::CaseInsensitive) == 0)
            s.ref = i;
    if (s.ref < 0 && !s.refs.isEmpty())
        s.ref = 0;
    return rating;
}

void TSelectivityModel::FillDownstreamMakers()
{
    m_down.makers.clear();
    if (m_up.maker >= 0)
        m_down.makers << m_up.makers[m_up.maker];
    if (m_curCodeConst == 3 && m_up.maker >= 0) {
        // The motor-breaker catalogue that goes with the upstream one: "tl"
        // and the upstream file name from its first digit.
        const QString upFile = m_up.makers[m_up.maker].file;
        int digit = -1;
        for (int i = 0; i < upFile.size() && digit < 0; ++i)
            if (upFile.at(i).isDigit())
                digit = i;
        // An upstream file "ab140.dug" has its first digit at position 2, so the tail is "140.dug"
        // and the name sought is "tl140". Without a digit the last character of the file name
        // serves as the tail.
        const QString tail = digit >= 0 ? upFile.mid(digit) : upFile.right(1);
        const QString name = QStringLiteral("tl") + QFileInfo(tail).completeBaseName();
        for (const TMakerEntry& hidden : std::as_const(m_motorCatalogues)) {
            const int at = int(hidden.text.indexOf(name));
            if (at < 0)
                continue;
            // Init() joined the text and the file name; here they are separated: "Maker tl140.dmt"
            // gives "Maker " and "tl140.dmt".
            const TMakerEntry entry{hidden.text.left(at), hidden.text.mid(at)};
            bool held = false;
            for (const TMakerEntry& e : std::as_const(m_down.makers))
                held = held || e.text == entry.text;
            if (!held)
                m_down.makers << entry;
            break;
        }
        // The choice is open only when there is something to choose between.
        m_down.makersEnabled = m_down.makers.size() > 1;
    } else {
        m_down.makersEnabled = false;
    }
    m_down.maker = m_down.makers.isEmpty() ? -1 : 0;
    // The former downstream maker is sought by name; if it is gone, the first entry, the upstream
    // maker, remains.
    if (m_down.makersEnabled)
        for (int i = 0; i < m_down.makers.size(); ++i)
            if (m_down.makers[i].text == m_curConstrAval)
                m_down.maker = i;
}

void TSelectivityModel::UpdateDownstreamTypes()
{
    const QString switchType = QString::fromUtf8(kSwitchType);
    if (m_curSel > 100) {
        // A change of voltage within coordination finds the switch already in the list and must
        // not save again, or the switch would take the place of the saved breaker.
        if (!m_down.types.contains(switchType)) {
            if (!m_saveSelAval) {
                m_sTypeAval = m_down.type;
                m_sRefAval = m_down.ref;
                m_saveSelAval = true;
            }
            m_down.types << switchType;
        }
        m_down.type = int(m_down.types.size()) - 1;
        ReadSideKinds(false);
        m_cal2 = FillSideLists(false);
        takeRef(false);
        m_down.typesEnabled = false;
        return;
    }
    if (m_down.types.contains(switchType)) {
        m_down.types.removeAll(switchType);
        // Comes after the switch is removed, so that the range check below is made against the
        // list of breakers alone.
        m_down.type = m_saveSelAval ? m_sTypeAval : 0;
        if (m_down.type >= m_down.types.size())
            m_down.type = 0;
        ReadSideKinds(false);
        m_cal2 = FillSideLists(false);
        // FillSideLists() selects a reference by its own rules, so the saved position goes in
        // after it, and takeRef() after that. The range is checked because the refilled list may
        // be shorter.
        if (m_saveSelAval && m_sRefAval >= 0 && m_sRefAval < m_down.refs.size())
            m_down.ref = m_sRefAval;
        takeRef(false);
    }
    m_down.typesEnabled = true;
}

// Rows are functions and columns are voltage positions: coordination at 400 V is row 1, column 1,
// code 102. The zeros only fill the rows; the clamp keeps the column within the voltages offered.
int TSelectivityModel::CurrentFunctionCode()
{
    static const int codes[4][5] = {{1, 2, 3, 0, 0}, {101, 102, 103, 104, 105}, {11, 12, 14, 0, 0}, {13, 0, 0, 0, 0}};
    const int v = std::clamp(m_voltage[m_function], 0, int(VoltageTexts(m_function).size()) - 1);
    return codes[m_function][v];
}

void TSelectivityModel::LoadFunctionTable()
{
    if (m_up.makers.isEmpty() || m_up.maker < 0)
        return;
    QString suffix, extension;
    int itemSize = 12;
    // The suffix is that of the file, not the voltage shown: code 1 is shown as 240 V and code 11
    // as 220 V, yet both read "220", and 400 V reads "380".
    switch (m_curSel) {
    case 1: case 11: case 101: suffix = QStringLiteral("220"); break;
    case 2: case 12: case 13: case 102: suffix = QStringLiteral("380"); break;
    case 3: case 14: case 103: suffix = QStringLiteral("440"); break;
    case 104: suffix = QStringLiteral("500"); break;
    case 105: suffix = QStringLiteral("690"); break;
    default: return;
    }
    // The order of these tests matters: 13 has to be taken out before the test for codes below
    // 100, or it would be read as a ".sel" table with items of 12 bytes.
    if (m_curSel <= 3)
        extension = QStringLiteral(".cor");
    else if (m_curSel == 13) {
        extension = QStringLiteral(".csr");
        itemSize = 20;
    } else if (m_curSel < 100)
        extension = QStringLiteral(".sel");
    else {
        extension = QStringLiteral(".cdi");
        itemSize = 20;
    }
    const QString name = CatalogueStem(m_up.MakerFile()) + suffix + extension;
    TFunctionTable& table = m_tables[m_function];
    // The table in memory is the right one, so repeated calls are cheap. The name is kept even if
    // reading fails, and the same missing file is not tried again for each result.
    if (name == table.name)
        return;
    table.name = name;
    QString why;
    table.count = ReadTableFile(baseFile(m_repConstr, name), itemSize, table.stream, &why);
    noteUnread(baseFile(m_repConstr, name), why);
    // A table without items counts as missing, and ComputeResult() then says that it does not
    // exist.
    table.found = table.count >= 1;
}

// Changes the record in place and must be applied once to a fresh copy. With SurclassCrCC 2, an
// IrmgMin of 100 becomes 200; a second call would make it 400.
void NormaliseBreakerRecord(fer::TTypDIS& r, int kind)
{
    if (kind == kMoulded || kind == kOpen) {
        if (r.TypeDecl == 3)
            r.TypeDecl = 4;
        if (r.Technologie == 7)
            r.Technologie = 17;
    }
    // Zero means that no factor is given; multiplying by it would wipe out both limits.
    if (r.SurclassCrCC == 0)
        r.SurclassCrCC = 1;
    r.IrmgMin *= r.SurclassCrCC;
    r.IrmgMax *= r.SurclassCrCC;
    if (r.TDeclench == 0)
        r.TDeclench = 30;
}

// Copies the chosen record of a side and its table numbers. Each early return leaves the zeros
// that ComputeResult() has just set, so nothing of the previous device remains.
void TSelectivityModel::takeSideNumbers(bool upstream)
{
    TSideState& s = side(upstream);
    if (s.ref < 0 || s.ref >= s.refs.size())
        return;
    const int kind = s.type;
    if (kind > kSwitch)
        return;
    const bool subscriber = upstream && IsSubscriberCatalogue(m_ficConstAmont);
    const TSlot& slot = m_slots[slotOf(kind, (kind == kMoulded || kind == kOpen) && subscriber)];
    const TRefEntry& entry = s.refs[s.ref];
    const int at = entry.recordNo - 1;
    if (kind == kSwitch) {
        if (upstream || at < 0 || at >= int(slot.switches.size()) ||
            refInterneBytes(slot.switches[std::size_t(at)].RefInterne) != entry.refInterne)
            return;
        m_infoAvalInter = slot.switches[std::size_t(at)];
        // This is the number ComputeResult() looks up on the downstream side for coordination.
        m_numAssAval = m_infoAvalInter.NoAsIcwDisj;
        s.refExterne = QString::number(m_infoAvalInter.NoAsIcmDisj);
        return;
    }
    // The slot may have been reloaded since the list was made, so the record must still carry the
    // reference noted in the entry.
    if (at < 0 || at >= int(slot.breakers.size()) ||
        refInterneBytes(slot.breakers[std::size_t(at)].RefInterne) != entry.refInterne)
        return;
    fer::TTypDIS& info = upstream ? m_infoAmontDis : m_infoAvalDis;
    // A copy, because NormaliseBreakerRecord() alters it and the slot must keep the values as they
    // were read.
    info = slot.breakers[std::size_t(at)];
    NormaliseBreakerRecord(info, kind);
    if (upstream) {
        m_iinstVisible = info.InstOnOffable;
        // When the device offers no such choice, an "off" left from an earlier one must not select
        // NoSelectIInstOff.
        if (!info.InstOnOffable)
            m_iinst = true;
        m_numAssAmont = info.NoAsso;
        m_numSelAmont = m_iinst ? info.NoSelect : int(info.NoSelectIInstOff);
        m_numCoorSelAmont = info.NoAssoSelRenf;
    } else {
        m_numAssAval = info.NoAsso;
        m_numSelAval = info.NoSelect;
        m_numCoorSelAval = info.NoAssoSelRenf;
    }
    // One member for both sides. In coordination the downstream device is a switch, which has
    // returned above, so the upstream number stands.
    m_numCoordCDI = info.NoCDI;
    int shown = 0;
    switch (m_function) {
    case kAssociation: shown = info.NoAsso; break;
    case kCoordination: shown = info.NoCDI; break;
    case kSelectivity: shown = info.NoSelect; break;
    default: shown = info.NoAssoSelRenf; break;
    }
    s.refExterne = QString::number(shown);
}

QString TSelectivityModel::indicativeLimit() const
{
    // The zero test comes before the division. The ratio must reach 1.5: 63 over 40 gives 1.575
    // and passes, 50 over 40 gives 1.25 and does not. Moulded-case breakers, type 0, are excluded
    // on both sides.
    if (m_up.rating < 0 || m_down.rating < 0 || m_cal2 == 0 || m_cal1 / m_cal2 < 1.5 || m_up.type == 0 ||
        m_down.type == 0)
        return QString();
    double factor = 0;
    switch (m_up.type) {
    case kModularC: factor = 5; break;
    case kModularB: factor = 3; break;
    case kModularD: factor = 10; break;
    default: return QString();
    }
    // The catalogue of the upstream standard; the modular list's own file
    // when the catalogue has no file of that standard.
    const QString stem = QFileInfo(m_ficConstAmont).completeBaseName();
    QString file = baseFile(m_repConstr, stem + (m_up.norme == 1 ? QStringLiteral(".dmd") : QStringLiteral(".dmi")));
    if (!QFileInfo::exists(file))
        file = baseFile(m_repConstr, stem + (m_up.norme == 1 ? QStringLiteral(".dmi") : QStringLiteral(".dmd")));
    QByteArray header;
    std::vector<fer::TTypDIS> records;
    QString why;
    ReadDeviceFile(file, header, records, kMaxBreakerRecords, &why);
    noteUnread(file, why);
    for (const fer::TTypDIS& r : records) {
        if (r.RefCoupure.text() != m_ref1 || r.Calibre != m_cal1)
            continue;
        // For a modular C breaker with IrThMin 25 the limit is 25 times 5, shown as 125 A.
        const double limit = std::nearbyint(r.IrThMin * factor);
        return QStringLiteral("Pour information, limite calculée: ") + Number(limit) + QStringLiteral(" A");
    }
    // An empty text means no indication; ComputeResult() removes it from the lines.
    return QString();
}

void TSelectivityModel::ComputeResult()
{
    m_result.clear();
    LoadFunctionTable();
    // Zeroed first because takeSideNumbers() may return without setting anything.
    m_numAssAmont = m_numAssAval = m_numSelAmont = m_numSelAval = 0;
    m_numCoorSelAmont = m_numCoorSelAval = m_numCoordCDI = 0;
    std::memset(static_cast<void*>(&m_infoAmontDis), 0, sizeof m_infoAmontDis);
    std::memset(static_cast<void*>(&m_infoAvalDis), 0, sizeof m_infoAvalDis);
    std::memset(static_cast<void*>(&m_infoAvalInter), 0, sizeof m_infoAvalInter);
    m_up.refExterne.clear();
    m_down.refExterne.clear();
    EnableStandardChoice(true);
    EnableStandardChoice(false);
    ReadSideKinds(true);
    // Upstream first, each side right after its ReadSideKinds() call; a downstream breaker would
    // otherwise have its NoCDI overwritten by the upstream one.
    takeSideNumbers(true);
    ReadSideKinds(false);
    takeSideNumbers(false);

    const TFunctionTable& table = m_tables[m_function];
    // Must agree with the item size LoadFunctionTable() read the file with, or the search would
    // step through the table at wrong offsets.
    const int itemSize = (m_function == kReinforced || m_function == kCoordination) ? 20 : 12;
    int up = 0, down = 0;
    switch (m_function) {
    case kAssociation: up = m_numAssAmont; down = m_numAssAval; break;
    case kSelectivity: up = m_numSelAmont; down = m_numSelAval; break;
    case kReinforced: up = m_numCoorSelAmont; down = m_numCoorSelAval; break;
    // Coordination pairs the upstream NoCDI with the number takeSideNumbers() took from the
    // switch.
    default: up = m_numCoordCDI; down = m_numAssAval; break;
    }
    TTableItem item;
    const bool found = table.found && FindTableItem(table.stream, itemSize, up, down, item);
    const QString notStudied = QStringLiteral("Non étudié dans les tables");
    QStringList lines;
    // A negative value gives an empty text instead of a figure.
    auto kA = [&](double v) { return v >= 0 ? m_locale.toString(v, 'f', 2) + QStringLiteral(" kA") : QString(); };
    switch (m_function) {
    case kAssociation:
        if (!table.found)
            lines << QStringLiteral("Table d'association inexistante");
        else if (!found)
            lines << notStudied;
        else
            lines << QStringLiteral("Association :") + Number(item.value) + QStringLiteral(" kA");
        break;
    case kCoordination:
        if (!table.found)
            lines << QStringLiteral("Table d'association inexistante");
        else if (!found)
            lines << notStudied;
        else
            lines << QStringLiteral("Coordination : icm = %1; icw = %2").arg(kA(item.value2), kA(item.value));
        break;
    case kSelectivity:
    default: {
        const bool reinforced = m_function == kReinforced;
        // Reinforced selectivity has its limit in value2 and the association in value. Below, 1, 2
        // and -2 are codes and are tested before the limit is printed as a current: 4500 reads
        // "4500 A" for plain selectivity and "4,5 kA" for reinforced.
        const double limit = reinforced ? item.value2 : item.value;
        if (!table.found)
            lines << (reinforced ? QStringLiteral("Table de sélectivité avec association inexistante.")
                                 : QStringLiteral("Table de sélectivité inexistante"))
                  << indicativeLimit();
        else if (!found)
            lines << notStudied << indicativeLimit();
        else if (limit == 1 || limit == 2)
            lines << QStringLiteral("Sélectivité totale");
        else if (limit == -2)
            lines << QStringLiteral("Sélectivité nulle");
        else if (!reinforced)
            lines << QStringLiteral("Limite de sélectivité :") + Number(limit) + QStringLiteral(" A");
        else
            lines << QStringLiteral("Association : ") + m_locale.toString(item.value, 'g', 4) + QStringLiteral(" kA")
                  << QStringLiteral("Limite de sélectivité :") + Number(limit / 1000) + QStringLiteral(" kA");
        break;
    }
    }
    // indicativeLimit() may have added an empty text, which would show as a blank line.
    lines.removeAll(QString());
    m_result = lines.join(QLatin1Char('\n'));
}

QString BreakerPoleText(const fer::TTypDIS& record)
{
    static const char* const names[] = {"1P1D", "2P1D", "2P2D", "3P3D", "4P3D", "4P4D", "4P3D+N"};
    QStringList offered;
    // The flags count from 1 and the names from 0: flags 4 and 6 give "3P3D, 4P4D".
    for (int i = 1; i <= 7; ++i)
        if (record.Poles.at(i))
            offered << QLatin1String(names[i - 1]);
    return offered.join(QStringLiteral(", "));
}

QString SwitchPoleText(int nbPole)
{
    switch (nbPole) {
    case 7: return QStringLiteral("1P");
    case 8: return QStringLiteral("2P");
    case 9: return QStringLiteral("3P");
    case 10: return QStringLiteral("4P");
    // An unknown code adds no poles, and the reference is still listed.
    default: return QString();
    }
}

void TSelectivityModel::noteUnread(const QString& file, const QString& why) const
{
    // An empty reason means the file was read. Each file is reported once, however often it is
    // tried again.
    if (why.isEmpty() || m_unreadTold.contains(file))
        return;
    m_unreadTold.insert(file);
    m_unread << QStringLiteral("Le fichier « %1 » ne peut pas être lu (%2) : il compte pour vide.")
                    .arg(QDir::toNativeSeparators(file), why);
}

// Hands the messages over and empties the list. The files already told stay in m_unreadTold, so
// they do not come back.
QStringList TSelectivityModel::TakeUnreadFiles() { return std::exchange(m_unread, {}); }

} // namespace gradimo

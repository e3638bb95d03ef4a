/*
 * Keeps the name list, the style shown and the file of user styles in step for the style dialog.
 * Styles are numbered over the whole list while the file counts user styles from 1, so a file
 * position is the number less kBuiltInStyleCount. A creation takes two calls: PrepareNew reserves
 * a name, then CommitNew or CancelNew ends it. CommitNew, CommitModify and Swap finish through
 * Changed, whereas Delete resets the service itself.
 */
#include "circuits/style_manager_model.h"

#include "circuits/style_description.h"
#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "circuits/style_service.h"
#include "document/auto_names.h"

#include <QFileInfo>
#include <cstring>

namespace fer {

// The service is held by reference and must outlive the model; its file path is read once, here.
TStylesFormModel::TStylesFormModel(TStyleDef& styles)
    : m_styles(styles), m_fileSty(styles.FileStyle()), m_leStyle(std::make_unique<TStyle>())
{
    styles.DefaultValuesInitialized = false;
    styles.StyleSet();
    RebuildNames();
    SetCurStNo(1);
}

void TStylesFormModel::RebuildNames()
{
    m_styles.ListeStyles(m_lstStyles, true, 39);
}

int TStylesFormModel::NumberOf(const QString& fullName) const { return StName2NoAbs(fullName, m_lstStyles, true); }

bool TStylesFormModel::CanCreate() const { return !m_styles.CreationStyleInterdite() && m_curStNo > 0; }

void TStylesFormModel::SetCurStNo(int number)
{
    m_curStNo = number;
    // The record is blanked first, so number 0 shows an empty style and not the previous one.
    std::memset(static_cast<void*>(m_leStyle.get()), 0, sizeof(TStyle));
    if (number > 0)
        m_styles.GetStylePrim(number, *m_leStyle, true, false);
}

int TStylesFormModel::UserStyleCount() const
{
    return StyleRecordCount(QFileInfo(m_fileSty).size());
}

void TStylesFormModel::Changed()
{
    RebuildNames();
    m_styles.ResetStyleLists();
}

std::unique_ptr<TStyle> TStylesFormModel::PrepareNew(int number, const QString& baseName)
{
    auto style = std::make_unique<TStyle>();
    std::memset(style.get(), 0, sizeof(TStyle));
    m_styles.GetStylePrim(number, *style, true, false);
    // Only one proposed name is remembered, so a creation must be ended before the next one is
    // prepared.
    m_proposedName = m_styles.StyleSet().GetUniqueName();
    style->StyleName.setText(m_proposedName.left(36));
    style->StyleIdent.setText(m_proposedName.left(25));
    style->StyleBase.setText(baseName.left(36));
    return style;
}

void TStylesFormModel::CancelNew()
{
    if (!m_proposedName.isEmpty())
        m_styles.StyleSet().SetUniqueName(m_proposedName, false);
    m_proposedName.clear();
}

bool TStylesFormModel::CommitNew(TStyle& style, bool defaultOpts)
{
    // The user may have changed the proposed name, so it is released before the names really used
    // are taken.
    CancelNew();
    TAutoName& set = m_styles.StyleSet();
    set.SetUniqueName(style.StyleName.text(), true);
    set.SetUniqueName(style.StyleIdent.text(), true);
    const bool ok = WriteStyleRecord(0, m_fileSty, style, m_styles.CurDoc());
    // The library receives a copy only when this service belongs to a project and is not the
    // library itself; the result returned covers the first write alone.
    if (ok && defaultOpts && m_styles.CurDoc() && TStyleDef::Global() && TStyleDef::Global() != &m_styles) {
        auto copy = std::make_unique<TStyle>(style);
        TStyleDef::AjouteStyleBiblio(*copy, *TStyleDef::Global());
    }
    Changed();
    return ok;
}

bool TStylesFormModel::CommitModify(const TStyle& edited)
{
    if (!CanModify())
        return false;
    TAutoName& set = m_styles.StyleSet();
    // The old names are released before the new ones are taken: in the reverse order, an unchanged
    // name would end up free.
    set.SetUniqueName(m_leStyle->StyleName.text(), false);
    set.SetUniqueName(m_leStyle->StyleIdent.text(), false);
    set.SetUniqueName(edited.StyleName.text(), true);
    set.SetUniqueName(edited.StyleIdent.text(), true);
    // With 15 built-in styles, style 16 is written at position 1.
    const bool ok = WriteStyleRecord(m_curStNo - kBuiltInStyleCount, m_fileSty, edited, m_styles.CurDoc());
    Changed();
    SetCurStNo(m_curStNo);
    return ok;
}

bool TStylesFormModel::Delete(int number)
{
    const int position = number - kBuiltInStyleCount;
    if (!IsUserStyle(number) || position < 1)
        return false;
    // The record is read before the deletion because its names are needed to release them in the
    // register.
    auto rec = std::make_unique<TStyle>();
    if (ReadStyleRecord(position, m_fileSty, *rec)) {
        m_styles.StyleSet().SetUniqueName(rec->StyleName.text(), false);
        m_styles.StyleSet().SetUniqueName(rec->StyleIdent.text(), false);
    }
    const bool ok = SupprimeStyleFichier(position, m_fileSty);
    if (ok) {
        RebuildNames();
        m_curStNo = 1;
    }
    m_styles.InitFileStyle();
    m_styles.ResetStyleLists();
    return ok;
}

bool TStylesFormModel::Swap(int positionA, int positionB)
{
    const int count = UserStyleCount();
    if (positionA < 1 || positionB < 1 || positionA > count || positionB > count || positionA == positionB)
        return false;
    // Both records are loaded before either is written, since the first write replaces the one at
    // positionA.
    auto a = std::make_unique<TStyle>();
    auto b = std::make_unique<TStyle>();
    if (!ReadStyleRecord(positionA, m_fileSty, *a) || !ReadStyleRecord(positionB, m_fileSty, *b))
        return false;
    const bool ok = WriteStyleRecord(positionA, m_fileSty, *b, m_styles.CurDoc()) &&
                    WriteStyleRecord(positionB, m_fileSty, *a, m_styles.CurDoc());
    Changed();
    return ok;
}

} // namespace fer

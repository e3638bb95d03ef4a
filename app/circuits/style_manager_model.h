#pragma once
// The style manager's rules, without widgets: the styles of a style service
// (a project's, or the program's library), the style shown, and the changes
// of the style file: a new style appended, a user style rewritten at its
// place, deleted or moved; the built-in styles 1 to 15 are never changed.
// Every change empties the service's caches and rebuilds the name list, so
// that the list, the service and the file agree.
#include "records/style_record.h"

#include <QString>
#include <memory>

namespace fer {

class TStyleDef;
class TAutoName;

class TStylesFormModel {
public:
    explicit TStylesFormModel(TStyleDef& styles);

    TStyleDef& Styles() { return m_styles; }
    const QString& FileSty() const { return m_fileSty; }
    // The full names of the listed styles, tab-separated (mask 39).
    const QString& LstStyles() const { return m_lstStyles; }
    void RebuildNames();
    // The number of a style by its full name (0 when not listed).
    int NumberOf(const QString& fullName) const;
    static bool IsUserStyle(int number) { return number >= kFirstUserStyle; }

    // The style shown.
    int CurStNo() const { return m_curStNo; }
    void SetCurStNo(int number);
    const TStyle& LeStyle() const { return *m_leStyle; }
    bool CanCreate() const;
    bool CanModify() const { return IsUserStyle(m_curStNo); }

    // A new style: a copy of the style of `number` with a new unique name of
    // the register and `baseName` as its base; the name stays taken until
    // CommitNew or CancelNew.
    std::unique_ptr<TStyle> PrepareNew(int number, const QString& baseName);
    // Appends the new style to the file (and, for a project with
    // `defaultOpts`, to the program's library); false when it cannot be written.
    bool CommitNew(TStyle& style, bool defaultOpts);
    void CancelNew();

    // Rewrites the style shown (a user style) with its edited record.
    bool CommitModify(const TStyle& edited);
    // Deletes a user style; false (nothing changed) for a built-in style or a failure.
    bool Delete(int number);
    // The file positions of two user styles swapped.
    bool Swap(int positionA, int positionB);
    // The number of user styles in the file.
    int UserStyleCount() const;

private:
    void Changed();
    TStyleDef& m_styles;
    QString m_fileSty;
    QString m_lstStyles;
    int m_curStNo = 1;
    std::unique_ptr<TStyle> m_leStyle;
    QString m_proposedName;
};

} // namespace fer

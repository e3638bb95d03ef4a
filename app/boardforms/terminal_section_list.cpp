/*
 * Fills the list of maximum terminal sections and converts both ways between a stored section and
 * a list index. Index 0 and section 0 both mean no limit on the section.
 */
#include "boardforms/terminal_section_list.h"

#include "catalogues/fer_cables.h"
#include "catalogues/field_labels.h"
#include "catalogues/field_text_handlers.h"
#include "document/project_document.h"
#include "platform/rtl/float_text.h"

#include <exception>

namespace fer {

QStringList ListeSectionsBornes(const TProjectDocument& doc)
{
    QStringList sections;
    try {
        if (doc.FerCables)
            sections = PickListLines(doc.FerCables->GetListeSectNorme());
    } catch (const std::exception&) {
        // no readable cable catalogue: the entry for all sections alone
    }
    return AllSectionsPickList(sections);
}

int IndexSectionBornes(const QStringList& items, float section)
{
    // The trailing blank makes the number match whole: "16 " finds "16 mm²" but not "160 mm²".
    const QString prefix = platform::FloatToStr(section) + QLatin1Char(' ');
    for (int i = 0; i < items.size(); ++i)
        if (items.at(i).startsWith(prefix))
            return i;
    return 0;
}

std::optional<float> SectionBornesChoisie(const TProjectDocument& doc, const QStringList& items, int index)
{
    // A negative index, as a combo without a selection gives, also counts as all sections.
    if (index <= 0)
        return 0.0f;
    if (index >= items.size())
        return std::nullopt;
    try {
        const double real = TFerCables::GetSecReelNorme(&doc, QStringLiteral("DIZI"), items.at(index));
        // A result of 0 would read as all sections, so an unknown section is returned as no value.
        return real > 0 ? std::optional<float>(float(real)) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace fer

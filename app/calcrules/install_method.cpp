#include "calcrules/install_method.h"

#include "catalogues/fer_cables.h"
#include "document/project_document.h"

#include <QStringView>

namespace fer {

uint8_t ColonneTableIz(const TProjectDocument& doc, TContenu contenu)
{
    const TRecCan& can = doc.FRecCan;
    const int row = can.NumPoseCol;
    const auto c = uint8_t(contenu);
    if (row < 1 || row > can.DtaCons2.nbTypPose || c == 0 || c > 11 || can.CabPol > TSEPAREE)
        return 0;
    const TTypPos& p = can.DtaCons2.PoseCol[std::size_t(row - 1)];
    const bool trois = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT || contenu == TContenu::tc3P ||
                       contenu == TContenu::tc3PN || contenu == TContenu::tc3PPEN;
    // Without a cable family the insulation is taken as PR.
    const int temp = doc.FerCables ? doc.FerCables->TempMaxPose() : 90;
    if (temp != 70 && temp != 90)
        return 0;
    const bool pvc = temp == 70;
    if (can.CabPol == UNIPOL)
        return pvc ? (trois ? p.UPVC3 : p.UPVC2) : (trois ? p.UPR3 : p.UPR2);
    return pvc ? (trois ? p.MPVC3 : p.MPVC2) : (trois ? p.MPR3 : p.MPR2);
}

namespace {

// The stored code is `key` but for letter case (a code page 1252 byte is one
// character): plain ASCII compared from the bytes, any other text as Qt
// compares it.
template <std::size_t N>
bool SameCode(const ShortString<N>& code, QStringView key)
{
    const std::size_t n = code.length();
    if (qsizetype(n) != key.size())
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(code.bytes[i]);
        const char16_t u = key[qsizetype(i)].unicode();
        if (b >= 0x80 || u >= 0x80)
            return code.text().compare(key, Qt::CaseInsensitive) == 0;
        const char16_t lb = (b >= 'A' && b <= 'Z') ? char16_t(b + 32) : char16_t(b);
        const char16_t lu = (u >= 'A' && u <= 'Z') ? char16_t(u + 32) : u;
        if (lb != lu)
            return false;
    }
    return true;
}

} // namespace

bool MemeCodePose(const ShortString<3>& code, QStringView key) { return SameCode(code, key); }

int ChercheModePose(TProjectDocument& doc, const QString& pose, std::bitset<256>& reported, const QString& repCir,
                    TContenu contenu)
{
    TRecCan& can = doc.FRecCan;
    const TDtaCons2& t = can.DtaCons2;
    const int count = std::min<int>(t.nbTypPose, int(t.PoseCol.size()));
    // The method's code without its surrounding blanks, read in place (a
    // code without any, the usual case, as it stands).
    QStringView key(pose);
    if (!key.isEmpty() && (key.front().isSpace() || key.back().isSpace()))
        key = key.trimmed();
    // A row without a code takes any method.
    const auto matches = [&](int row) {
        const auto& code = t.PoseCol[std::size_t(row - 1)].Pose;
        return code.length() == 0 || MemeCodePose(code, key);
    };
    int row = 0;
    bool found = false;
    while (row < count) {
        ++row;
        if (matches(row)) {
            found = true;
            break;
        }
    }
    can.NumPoseCol = row;
    if (!found) {
        can.NumPoseCol = 0;
        can.IErrDon = 1;
        if (!reported.test(23)) {
            doc.Warning(repCir, QStringLiteral("Mode de pose incorrect (C80)"), 280, mtError);
            reported.set(23);
        }
        return 0;
    }
    return ColonneTableIz(doc, contenu);
}

} // namespace fer

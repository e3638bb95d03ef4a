#pragma once
// The version block of the suite's programs (the build's constants), in the
// form of a Windows version block: ten named strings under one translation.
#include <QString>
#include <array>

namespace platform {

inline constexpr int kVersionKeyCount = 10;

// Keys by index: CompanyName, FileDescription, FileVersion, InternalName,
// LegalCopyright, LegalTradeMarks, OriginalFilename, ProductName,
// ProductVersion, Comments.
const std::array<const char*, kVersionKeyCount>& versionKeyNames();

struct TVersionBlock {
    QString language = QStringLiteral("040C"); // French
    QString codePage = QStringLiteral("04E4"); // 1252
    std::array<QString, kVersionKeyCount> values;
};

// The block of a program of the suite built with this tree.
TVersionBlock programVersionBlock(const QString& programFileName);

} // namespace platform

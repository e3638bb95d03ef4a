#pragma once
// The standards (CODE_NORME) that show fire-safety data: the fire-safety
// option of a cable link and the factors it sets.
namespace fer {

bool IsFireSafetyVisible(int codeNorme);

} // namespace fer

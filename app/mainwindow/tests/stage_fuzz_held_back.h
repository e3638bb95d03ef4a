// The cells of the stage's fuzz test held back while the fault they meet is
// mended, one line a program, a path and a kind, each with what it meets; a
// line goes with the fix. None is held back now.
const std::vector<THeldBack> kHeldBack = {};

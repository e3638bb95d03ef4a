// The cells of the stage's fuzz test held back while the fault they meet is
// mended (each reported in /work/notes/stagefuzz-to-paths.md under its letter);
// a line goes with the fix. None is held back now.
const std::vector<THeldBack> kHeldBack = {};

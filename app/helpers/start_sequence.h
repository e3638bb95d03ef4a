#pragma once
// The start-up steps that run before the program's main block creates any
// window, in this order:
//  1. the single-instance objects: no instance block yet, the instance
//     message ready;
//  2. the grid library's start call (four zero arguments), made once more
//     when it answers 0;
//  3. the initial set of allowed style kinds;
//  4. the start check: the program's identity, then the single-instance test.
#include <QStringList>
#include <cstdint>
#include <functional>

namespace fer {

struct TStartSteps {
    std::function<void()> instanceObjects;
    std::function<intptr_t()> gridLibraryStart;
    std::function<void()> styleKinds;
    // True in a second start (its command line has been handed over).
    std::function<bool()> startCheck;
};

// The program's own steps; `arguments` is the command line, program path first.
// A run of its own (a batch run) neither hands its command line to a running
// instance nor takes another start's: it does its own work.
TStartSteps DefaultStartSteps(const QStringList& arguments, bool runOfItsOwn = false);

// Runs the steps in order and returns the start check's answer, also kept in
// OtherInstanceRunning: true when this process must end at once.
bool RunStartSequence(const TStartSteps& steps);

} // namespace fer

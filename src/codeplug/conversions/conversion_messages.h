#pragma once

#include <string>
#include <utility>
#include <vector>

#include "codeplug/conversions/diagnostic.h"

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::codeplug {

// The message of a diagnostic in the current language.
std::string DiagnosticText(Diagnostic diagnostic, const base::AppState& app);

// The message box of a diagnostic: text 2001 with the warning icon for a frequency outside the
// band, "Not IsNumeric" without an icon for a record frequency that is not a number; OK only.
void ShowDiagnostic(Diagnostic diagnostic, const base::AppState& app, base::Prompts& prompts);

// One box each, in order.
void ShowDiagnostics(const std::vector<Diagnostic>& diagnostics, const base::AppState& app, base::Prompts& prompts);

// How a window uses a check: it tells what the check found, then goes on with the value.
template <typename T>
T ShowAndTake(Checked<T> checked, const base::AppState& app, base::Prompts& prompts) {
    ShowDiagnostics(checked.Diagnostics, app, prompts);
    return std::move(checked.Value);
}

}  // namespace mv38::codeplug

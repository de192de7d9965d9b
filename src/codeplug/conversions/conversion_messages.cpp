/*
 * Maps each Diagnostic to its message text and shows it in an OK-only box under the program title.
 * ShowDiagnostics shows a list one box at a time, in list order. The out-of-band text is looked up
 * in the current language by its text number, while the not-numeric text is fixed.
 */
#include "codeplug/conversions/conversion_messages.h"

#include "base/language_texts.h"
#include "base/prompts.h"

namespace mv38::codeplug {

std::string DiagnosticText(Diagnostic diagnostic, const base::AppState& app) {
    switch (diagnostic) {
        case Diagnostic::OutOfBand: return base::GetLangText(app, 2001);
        case Diagnostic::NotNumeric: return "Not IsNumeric";
    }
    // Reached only for a value outside the enumerators, which gets an empty text.
    return {};
}

void ShowDiagnostic(Diagnostic diagnostic, const base::AppState& app, base::Prompts& prompts) {
    // Only OutOfBand gets the warning icon; every other diagnostic has none.
    const base::MessageIcon icon =
        diagnostic == Diagnostic::OutOfBand ? base::MessageIcon::Warning : base::MessageIcon::None;
    prompts.ShowMessage(DiagnosticText(diagnostic, app), base::kProgramTitle, icon, base::MessageButtons::Ok);
}

void ShowDiagnostics(const std::vector<Diagnostic>& diagnostics, const base::AppState& app, base::Prompts& prompts) {
    for (const Diagnostic diagnostic : diagnostics) ShowDiagnostic(diagnostic, app, prompts);
}

}  // namespace mv38::codeplug

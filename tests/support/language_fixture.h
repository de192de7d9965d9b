#pragma once

#include "base/app_state.h"
#include "base/language_texts.h"

namespace mv38::testing {

// Application state that reads the language files of the source tree.
inline base::AppState AppStateWithLanguage(std::int16_t language = 1) {
    base::AppState state;
    state.ProgramFolder = MV38_SOURCE_DIR;
    base::SetAppLanguage(state, language);
    return state;
}

}  // namespace mv38::testing

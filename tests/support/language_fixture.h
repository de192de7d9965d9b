#pragma once

#include "base/app_state.h"

namespace mv38::testing {

// Application state that reads the language files of the source tree.
inline base::AppState AppStateWithLanguage(std::int16_t language = 1) {
    base::AppState state;
    state.ProgramFolder = MV38_SOURCE_DIR;
    state.AppLanguage = language;
    state.LanguageFileName = language == 2 ? "chinese.ini" : "english.ini";
    state.LanguageFilePath = "/language/" + state.LanguageFileName;
    return state;
}

}  // namespace mv38::testing

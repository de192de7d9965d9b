// Any file content, of any length, read as a communication book file: the book that comes out
// saves again and reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/app_state.h"
#include "files/comm_book_file.h"
#include "support/scripted_prompts.h"

namespace {

const std::string& WorkFile() {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("mv38-fuzz-book-" + std::to_string(getpid()) + ".cb")).string();
    return path;
}

// Removes the work file whichever way an input ends.
struct RemoveWorkFile {
    ~RemoveWorkFile() {
        std::error_code ignored;
        std::filesystem::remove(WorkFile(), ignored);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RemoveWorkFile removeAtEnd;
    {
        std::ofstream out(WorkFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    mv38::base::AppState app;
    mv38::testing::ScriptedPrompts prompts;
    mv38::codeplug::CommBookList book;
    if (!mv38::files::FreLoadBookFile(WorkFile(), book, app, prompts)) __builtin_trap();
    if (!mv38::files::FreSaveBookFile(WorkFile(), book, app, prompts)) __builtin_trap();
    mv38::codeplug::CommBookList again;
    if (!mv38::files::FreLoadBookFile(WorkFile(), again, app, prompts)) __builtin_trap();
    if (!(again == book)) __builtin_trap();
    return 0;
}

/*
 * Checks the communication book file: 128 entries of 14 bytes each, 1792 bytes in all.
 * FreSaveBookFile writes the whole book. FreLoadBookFile reads as many whole entries as the file
 * holds and fills the rest with empty entries. A failed read or write leaves the book unchanged
 * and shows one file-error prompt in the app's language.
 */
#include "files/comm_book_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/app_state.h"
#include "codeplug/dtmf/comm_book_defaults.h"
#include "support/file_bytes.h"
#include "support/scripted_prompts.h"
#include "support/temp_folder.h"

namespace mv38::files {
namespace {

using codeplug::CommBookList;
using testing::ReadBytes;
using testing::ScriptedPrompts;
using testing::TempFolder;
using testing::WriteBytes;

// Gives each entry identity 100 + i and name N + i, so every entry differs and misplaced bytes
// show.
CommBookList SampleBook() {
    CommBookList book = codeplug::DefaultCommBookList();
    for (std::size_t i = 0; i < book.Entries.size(); ++i) {
        book.Entries[i].CallId = std::to_string(100 + i);
        book.Entries[i].CallName = "N" + std::to_string(i);
    }
    return book;
}

TEST(CommBookFile, WritesTheWholeBookAndReadsItBack) {
    TempFolder folder;
    const std::string path = (folder.Path() / "book.cb").string();
    base::AppState app;
    ScriptedPrompts prompts;
    ASSERT_TRUE(FreSaveBookFile(path, codeplug::DefaultCommBookList(), app, prompts));
    EXPECT_EQ(ReadBytes(path).size(), 1792U);

    ASSERT_TRUE(FreSaveBookFile(path, SampleBook(), app, prompts));
    // Each entry is 2 + 5 + 7 = 14 bytes: the leading value stored low byte first, then the
    // identity and the name, both padded with blanks.
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 1792U);
    // Entry 3 at 14 x 3: its leading value, then the identity and the name.
    EXPECT_EQ(std::string(bytes.begin() + 42, bytes.begin() + 56), std::string("\x03\x00" "103  N3     ", 14));

    CommBookList read;
    ASSERT_TRUE(FreLoadBookFile(path, read, app, prompts));
    EXPECT_EQ(read, SampleBook());
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(CommBookFile, ShortFilesLeaveTheRestEmptyAndLongFilesGiveTheirStart) {
    TempFolder folder;
    const std::string path = (folder.Path() / "book.cb").string();
    base::AppState app;
    ScriptedPrompts prompts;
    ASSERT_TRUE(FreSaveBookFile(path, SampleBook(), app, prompts));
    const std::vector<std::uint8_t> whole = ReadBytes(path);

    struct Case {
        std::size_t length;
        std::size_t entriesRead;
    };
    // 33 bytes hold two whole entries plus five bytes of a third, which is dropped. A 1791-byte
    // file lacks the last byte, so entry 127 comes back empty. A 4000-byte file is read only up to
    // 1792 bytes. The 0x5A filler lies only past the copied bytes.
    for (const Case c : {Case{0, 0}, Case{14 * 2 + 5, 2}, Case{1791, 127}, Case{4000, 128}}) {
        std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(std::min(c.length, whole.size())));
        bytes.resize(c.length, 0x5A);
        WriteBytes(path, bytes);

        CommBookList read = SampleBook();
        // A stale last entry shows that entries the file lacks are reset to EmptyCommBookEntry
        // rather than left as they were.
        read.Entries[127].CallName = "STALE";
        ASSERT_TRUE(FreLoadBookFile(path, read, app, prompts)) << c.length;
        for (std::size_t i = 0; i < read.Entries.size(); ++i) {
            const codeplug::CommBookEntry expected =
                i < c.entriesRead ? SampleBook().Entries[i] : codeplug::EmptyCommBookEntry(i);
            EXPECT_EQ(read.Entries[i], expected) << c.length << " bytes, entry " << i;
        }
    }
    EXPECT_TRUE(prompts.messages.empty());
}

TEST(CommBookFile, UnreadableOrUnwritableFileChangesNothing) {
    TempFolder folder;
    base::AppState app;
    app.AppLanguage = 2;
    ScriptedPrompts prompts;
    CommBookList book = SampleBook();
    EXPECT_FALSE(FreLoadBookFile((folder.Path() / "missing.cb").string(), book, app, prompts));
    EXPECT_EQ(book, SampleBook());
    EXPECT_FALSE(FreSaveBookFile((folder.Path() / "no-folder" / "book.cb").string(), book, app, prompts));
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"文件错误。", "文件错误。"}));
}

}  // namespace
}  // namespace mv38::files

// The commands that work on files only: new, encode, decode, show and export-epm.
#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/language_texts.h"
#include "cli/command_line.h"
#include "cli/text_table.h"
#include "codeplug/channels/channel_row_texts.h"
#include "codeplug/codeplug_passes.h"
#include "codeplug/conversions/band_versions.h"
#include "codeplug/conversions/conversion_messages.h"
#include "factory/export_file.h"
#include "files/data_file.h"
#include "program/new_configuration.h"

namespace mv38::cli {
namespace {

// Shows the built-in file-fault text in the current language.
void ShowFileFault(Session& session) {
    session.Prompts.ShowMessage(std::string(base::BuiltIn(base::BuiltInText::FileFault, session.State.App)),
                                base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
}

// The loader receives the terminal prompts, so any message it shows goes to stderr and counts in
// MessagesShown; these two helpers add none of their own.
bool Load(Session& session, const std::string& path) {
    return files::LoadDataFile(path, session.State.DataFile(), session.Prompts);
}

bool SaveAs(Session& session, const std::string& path) {
    return files::SaveDataFile(path, session.State.DataFile(), session.Prompts);
}

// The band is stored in the state before the new configuration is built from that state; the
// option check keeps it to 0..2.
int New(Session& session, const std::string& out, int band) {
    codeplug::SetModelType(session.State.App, static_cast<std::int16_t>(band));
    program::NewConfiguration(session.State);
    return SaveAs(session, out) ? kExitSuccess : kExitFailure;
}

// Loads the data file, encodes it into a cleared image and writes all image bytes; when the encode
// fails, no output file is written.
int Encode(Session& session, const std::string& in, const std::string& out) {
    if (!Load(session, in)) return kExitFailure;
    program::ProgramState& state = session.State;
    // The image is cleared, with the state's recorder, before the pass, so the encode starts from
    // an empty image rather than from earlier bytes.
    codeplug::ClearImage(state.Image, &state.Recorder);
    codeplug::CodecContext context = state.Codecs();
    const codeplug::EncodeResult encoded = codeplug::EncodeAll(context);
    if (!encoded.Ok) {
        session.Prompts.ShowEncodeFailure(encoded);
        return kExitFailure;
    }
    if (!base::WriteFileReplacing(out, state.Image.All())) {
        ShowFileFault(session);
        return kExitFailure;
    }
    return kExitSuccess;
}

int Decode(Session& session, const std::string& in, const std::string& out) {
    // The image size is passed as the read limit; the size check below rejects any file whose read
    // gives a different byte count.
    const auto bytes = base::ReadFileBytes(in, codeplug::address::kImageSize);
    if (!bytes) {
        ShowFileFault(session);
        return kExitFailure;
    }
    if (bytes->size() != codeplug::address::kImageSize) {
        session.Prompts.ShowMessage(in + ": an image has " + std::to_string(codeplug::address::kImageSize) + " bytes",
                                    base::kProgramTitle, base::MessageIcon::None, base::MessageButtons::Ok);
        return kExitFailure;
    }
    // A read from the radio replaces everything the image holds; the rest keeps what a new
    // configuration of band version 1 without templates has.
    program::ProgramState& state = session.State;
    // The configuration is emptied and set to band version 1 with built-in defaults; the image
    // bytes then go in, are decoded, and AdoptRead takes them over as if read from the radio.
    state.Config = {};
    codeplug::SetModelType(state.App, 1);
    program::ResetToBuiltInDefaults(state);
    // The bytes are copied only after the reset.
    std::copy(bytes->begin(), bytes->end(), state.Image.All().begin());
    codeplug::CodecContext context = state.Codecs();
    codeplug::DecodeAll(context);
    program::AdoptRead(state);
    return SaveAs(session, out) ? kExitSuccess : kExitFailure;
}

// Any text but "zh" gives English; the --lang check lets only "en" and "zh" through.
void UseLanguage(base::AppState& app, const std::string& language) {
    base::SetAppLanguage(app, language == "zh" ? 2 : 1);
}

// Drops LF and turns CR into a space, so "A\r\nB" becomes "A B", one space where CliPrompts leaves
// two.
std::string OneLine(std::string text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') continue;
        line += c == '\r' ? ' ' : c;
    }
    return line;
}

// The language is set after loading, so the headings and row texts use the language given on the
// command line.
int Show(Session& session, const std::string& in, const std::string& language) {
    if (!Load(session, in)) return kExitFailure;
    program::ProgramState& state = session.State;
    UseLanguage(state.App, language);

    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> heading;
    const auto headings = codeplug::ChannelColumnHeadings(state.App);
    // Column 0 is the number column and the loop includes kChannelRecordColumns. The step column
    // is skipped here and in every row, so the headings stay lined up with the cells.
    for (int column = 0; column <= codeplug::kChannelRecordColumns; ++column) {
        if (column != codeplug::kChannelStepColumn) heading.push_back(OneLine(headings[static_cast<std::size_t>(column)]));
    }
    rows.push_back(heading);

    // The rows of the main window's list: one per record in use, in number order.
    const auto& list = state.Config.Channels;
    std::vector<const codeplug::ChannelRecord*> records;
    // Only the first ChannelCount records are looked at, and only those with InUse equal to 1 are
    // listed.
    for (int position = 0; position < list.ChannelCount; ++position) {
        const codeplug::ChannelRecord& record = list.Records[static_cast<std::size_t>(position)];
        if (record.InUse == 1) records.push_back(&record);
    }
    // A stable sort keeps list order among records with the same channel number.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto* a, const auto* b) { return a->ChannelNumber < b->ChannelNumber; });
    for (const codeplug::ChannelRecord* record : records) {
        std::vector<std::string> row{codeplug::ChannelRowLabel(record->ChannelNumber)};
        // A frequency the row cannot show is told on stderr as it is met.
        const auto texts = codeplug::ShowAndTake(codeplug::ChannelColumnTexts(*record, state.App), state.App,
                                                 session.Prompts);
        // The column texts hold no label, so data column n is at index n-1.
        for (int column = 1; column <= codeplug::kChannelRecordColumns; ++column) {
            if (column != codeplug::kChannelStepColumn) row.push_back(texts[static_cast<std::size_t>(column - 1)]);
        }
        rows.push_back(std::move(row));
    }
    std::cout << FormatTable(rows);
    return kExitSuccess;
}

// Loads the data file, marks the chosen groups on the recorder, encodes and writes the export
// file. Channels are marked whatever the groups say.
int ExportEpm(Session& session, const std::string& in, const std::string& out, const std::set<std::string>& groups) {
    if (!Load(session, in)) return kExitFailure;
    program::ProgramState& state = session.State;
    factory::TestRecorder& recorder = state.Recorder;
    recorder.SelectChannels = 1;
    recorder.SelectOptions = groups.contains("options") ? 1 : 0;
    recorder.SelectDtmf = groups.contains("dtmf") ? 1 : 0;
    recorder.SelectFiveTone = groups.contains("fivetone") ? 1 : 0;
    recorder.SelectCommBook = groups.contains("commbook") ? 1 : 0;
    // The flag is on only for the encode and the write; a load failure returns before it is set.
    recorder.AutoTestActive = true;
    codeplug::ClearImage(state.Image, &recorder);
    codeplug::CodecContext context = state.Codecs();
    // As in the automatic-test window, a failing step is reported and the export still written
    // with what the pass got to.
    const codeplug::EncodeResult encoded = codeplug::EncodeAll(context);
    // Diagnostics are shown first, then the encode failure if there is one; the export file is
    // written in either case.
    codeplug::ShowDiagnostics(recorder.Reports, state.App, session.Prompts);
    if (!encoded.Ok) codeplug::ShowEncodeFailure(encoded, session.Prompts);
    const bool written = factory::WriteExportFile(out, recorder, state.Image, session.Prompts);
    recorder.AutoTestActive = false;
    // Failure when either the encode or the write failed, even if an export file was written.
    return written && encoded.Ok ? kExitSuccess : kExitFailure;
}

}  // namespace

// Each block keeps its parsed values in a shared Options that both the parser and the callback
// hold, so the values outlive the block. The callback only chooses the run, which takes place
// after the whole line is parsed; line is captured by reference and must outlive parsing.
void RegisterFileCommands(CommandLine& line) {
    {
        struct Options {
            std::string out;
            int band = 1;
        };
        auto options = std::make_shared<Options>();
        CLI::App* command = line.AddCommand("new", "Write a new configuration for a band version as a data file");
        command->add_option("OUT", options->out, "data file to write (.dat)")->required();
        // The band defaults to 1 when --band is absent.
        command->add_option("--band", options->band, "band version 0, 1 or 2")->check(CLI::Range(0, 2));
        command->callback([&line, options] {
            line.Select([options](Session& session) { return New(session, options->out, options->band); });
        });
    }
    {
        struct Options {
            std::string in;
            std::string out;
        };
        auto options = std::make_shared<Options>();
        CLI::App* command = line.AddCommand("encode", "Encode a data file into the 12960-byte radio image");
        command->add_option("IN", options->in, "data file to read (.dat)")->required();
        command->add_option("OUT", options->out, "image file to write")->required();
        command->callback([&line, options] {
            line.Select([options](Session& session) { return Encode(session, options->in, options->out); });
        });
    }
    {
        struct Options {
            std::string in;
            std::string out;
        };
        auto options = std::make_shared<Options>();
        CLI::App* command = line.AddCommand("decode", "Decode a 12960-byte radio image into a data file");
        command->add_option("IN", options->in, "image file to read")->required();
        command->add_option("OUT", options->out, "data file to write (.dat)")->required();
        command->callback([&line, options] {
            line.Select([options](Session& session) { return Decode(session, options->in, options->out); });
        });
    }
    {
        struct Options {
            std::string in;
            std::string language = "en";
        };
        auto options = std::make_shared<Options>();
        CLI::App* command = line.AddCommand("show", "Print the channel list of a data file");
        command->add_option("IN", options->in, "data file to read (.dat)")->required();
        command->add_option("--lang", options->language, "language of the headings and texts: en or zh")
            ->check(CLI::IsMember({"en", "zh"}));
        command->callback([&line, options] {
            line.Select([options](Session& session) { return Show(session, options->in, options->language); });
        });
    }
    {
        struct Options {
            std::string in;
            std::string out;
            std::vector<std::string> groups;
        };
        auto options = std::make_shared<Options>();
        CLI::App* command = line.AddCommand("export-epm", "Write the production export of a data file");
        command->add_option("IN", options->in, "data file to read (.dat)")->required();
        command->add_option("OUT", options->out, "export file to write (.EPM)")->required();
        // The delimiter splits "options,dtmf" into separate values, and each is checked on its
        // own. "channels" is accepted, but ExportEpm marks channels anyway.
        command
            ->add_option("--groups", options->groups,
                         "comma-separated groups to mark: channels,options,dtmf,fivetone,commbook (channels always)")
            ->delimiter(',')
            ->check(CLI::IsMember({"channels", "options", "dtmf", "fivetone", "commbook"}));
        command->callback([&line, options] {
            line.Select([options](Session& session) {
                // Converting to a set collapses groups that were named twice.
                return ExportEpm(session, options->in, options->out,
                                 std::set<std::string>(options->groups.begin(), options->groups.end()));
            });
        });
    }
}

}  // namespace mv38::cli

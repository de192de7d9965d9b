/*
 * Gives transfers the state's parts and a callback that stores each decoded read, then adopts it
 * as an untitled data file.
 */
#include "program/program_state.h"

#include "codeplug/channels/tone_texts.h"

namespace mv38::program {

link::TransferData ProgramState::ForTransfers() {
    return {App, Image, Config, DeviceBlock, Device, &Recorder, [this](const codeplug::Configuration& decoded) {
                Config = decoded;
                AdoptRead(*this);
            }};
}

void AdoptRead(ProgramState& state) {
    codeplug::NormalizeToneCodes(state.Config.Channels);
    state.File.Untitled = true;
    state.File.DataFileName = state.App.DefaultDataFileName;
    // The snapshot comes last, after the tone codes and the file name have changed, so the adopted
    // read counts as unmodified.
    files::TakeSnapshot(state.DataFile());
}

}  // namespace mv38::program
